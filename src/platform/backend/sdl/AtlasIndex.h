#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

// The table of contents of a baked sprite atlas: its page images and where each sprite lies on
// them, with the fingerprint of the sources it was baked from (SpriteRasterizer::SourceHash).
// bake-atlas writes it as "atlas.xml" beside the pages:
//   <atlas version="1">
//     <page file="atlas-0.png" width="2048" height="1536"/>
//     <sprite name="Footman_Run_0" page="0" rect="0 0 96 120" trim="52 30 200 160"
//             hash="9f0c..."/>
//   </atlas>
// Rectangles are pixels from the page's top left. The page holds only the part of a sprite that
// is not transparent; trim gives that part's offset in the whole image and the whole image's
// size (absent: the page holds the whole image).
class AtlasIndex {
public:
    static constexpr const char* FileName = "atlas.xml";

    struct Page {
        std::string file; // relative to the atlas folder
        glm::ivec2 size{0};
    };
    struct Entry {
        int page = 0;
        glm::ivec4 rect{0}; // x y w h
        glm::ivec4 trim{0}; // offset x y, whole width and height; zero: not trimmed
        uint64_t hash = 0;
    };

    // Reads folder/atlas.xml. False, with the reason in error, when it is missing or malformed;
    // entries that name a page that does not exist are dropped.
    bool Read(const std::filesystem::path& folder, std::string& error);
    bool Write(const std::filesystem::path& folder, std::string& error) const;

    void AddPage(Page page) { mPages.push_back(std::move(page)); }
    void AddEntry(std::string name, Entry entry) { mEntries[std::move(name)] = entry; }
    const std::vector<Page>& Pages() const { return mPages; }
    const std::map<std::string, Entry, std::less<>>& Entries() const { return mEntries; }
    const Entry* Find(std::string_view name) const;

private:
    std::vector<Page> mPages;
    std::map<std::string, Entry, std::less<>> mEntries;
};

} // namespace platform
