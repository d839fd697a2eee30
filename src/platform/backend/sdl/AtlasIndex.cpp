/*
 * Converts a sprite atlas index between memory and its XML file. Read replaces the current
 * content, taking the pages first because each sprite is checked against the size of the page it
 * names; a bad page fails the whole read, while a bad sprite is just left out. Write emits the
 * same attributes, so an index that passes Read's checks comes back equal after a round trip.
 */
#include "platform/backend/sdl/AtlasIndex.h"

#include <charconv>
#include <cstdio>

#include <pugixml.hpp>

#include "platform/object/Settings.h"
#include "platform/resources/Resources.h"

namespace platform {

namespace {

// Sixteen digits padded with zeros, plus the terminator, fill the 17 bytes exactly.
std::string Hex(uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// The whole text must be hexadecimal: from_chars stops at the first other character, so "9f0cz"
// leaves end short of the text's end and is refused.
bool ParseHex(std::string_view s, uint64_t& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, 16);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

} // namespace

const AtlasIndex::Entry* AtlasIndex::Find(std::string_view name) const {
    auto it = mEntries.find(name);
    return it == mEntries.end() ? nullptr : &it->second;
}

bool AtlasIndex::Read(const std::filesystem::path& folder, std::string& error) {
    // Cleared before anything can fail, so a failed read leaves no entries of an earlier atlas
    // behind.
    mPages.clear();
    mEntries.clear();
    std::filesystem::path file = folder / FileName;
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_file(file.c_str());
    if (!r) {
        error = file.string() + ": " + r.description();
        return false;
    }
    pugi::xml_node atlas = doc.child("atlas");
    if (!atlas || atlas.attribute("version").as_int() != 1) {
        error = file.string() + ": not a version 1 atlas";
        return false;
    }
    for (pugi::xml_node p : atlas.children("page")) {
        Page page{p.attribute("file").as_string(),
                  {p.attribute("width").as_int(), p.attribute("height").as_int()}};
        // Sprites name a page by its position in this list, so skipping a bad page would shift the
        // number of every later one.
        if (page.file.empty() || !Resources::IsSafePath(page.file) || page.size.x <= 0 ||
            page.size.y <= 0) {
            error = file.string() + ": a page needs a file, a width and a height";
            mPages.clear();
            return false;
        }
        mPages.push_back(std::move(page));
    }
    for (pugi::xml_node s : atlas.children("sprite")) {
        Entry e;
        // The default of -1 makes a sprite without a page number fail the range check below
        // instead of landing on page 0.
        e.page = s.attribute("page").as_int(-1);
        auto rect = Settings::ParseFloats(s.attribute("rect").as_string());
        std::string name = s.attribute("name").as_string();
        if (name.empty() || e.page < 0 || e.page >= static_cast<int>(mPages.size()) || !rect ||
            rect->size() != 4 || !ParseHex(s.attribute("hash").as_string(), e.hash)) {
            continue;
        }
        // The conversion to int drops fractions, so the bounds are checked on the whole pixels
        // that are stored.
        e.rect = glm::ivec4((*rect)[0], (*rect)[1], (*rect)[2], (*rect)[3]);
        const glm::ivec2 page = mPages[static_cast<size_t>(e.page)].size;
        // On a page 2048 wide, a rect with x 2000 and width 96 would end at 2096 and is dropped.
        if (e.rect.x < 0 || e.rect.y < 0 || e.rect.z <= 0 || e.rect.w <= 0 ||
            e.rect.x + e.rect.z > page.x || e.rect.y + e.rect.w > page.y) {
            continue;
        }
        // A trim that is not exactly four numbers is ignored, and the sprite counts as untrimmed.
        if (auto trim = Settings::ParseFloats(s.attribute("trim").as_string());
            trim && trim->size() == 4) {
            e.trim = glm::ivec4((*trim)[0], (*trim)[1], (*trim)[2], (*trim)[3]);
            // The part on the page must fit inside the whole image: a 96x120 rect with trim "52 30
            // 200 160" ends at 148 and 150, within 200 and 160.
            if (e.trim.x < 0 || e.trim.y < 0 || e.trim.x + e.rect.z > e.trim.z ||
                e.trim.y + e.rect.w > e.trim.w) {
                continue;
            }
        }
        // Of two sprites with the same name, the later one stays.
        mEntries[std::move(name)] = e;
    }
    return true;
}

bool AtlasIndex::Write(const std::filesystem::path& folder, std::string& error) const {
    pugi::xml_document doc;
    pugi::xml_node atlas = doc.append_child("atlas");
    atlas.append_attribute("version") = 1;
    for (const Page& p : mPages) {
        pugi::xml_node n = atlas.append_child("page");
        n.append_attribute("file") = p.file.c_str();
        n.append_attribute("width") = p.size.x;
        n.append_attribute("height") = p.size.y;
    }
    for (const auto& [name, e] : mEntries) {
        pugi::xml_node n = atlas.append_child("sprite");
        n.append_attribute("name") = name.c_str();
        n.append_attribute("page") = e.page;
        std::string rect = std::to_string(e.rect.x) + " " + std::to_string(e.rect.y) + " " +
                           std::to_string(e.rect.z) + " " + std::to_string(e.rect.w);
        n.append_attribute("rect") = rect.c_str();
        // An untrimmed entry has a whole width of 0; leaving the attribute out makes Read restore
        // the same zeros.
        if (e.trim.z > 0) {
            std::string trim = std::to_string(e.trim.x) + " " + std::to_string(e.trim.y) + " " +
                               std::to_string(e.trim.z) + " " + std::to_string(e.trim.w);
            n.append_attribute("trim") = trim.c_str();
        }
        n.append_attribute("hash") = Hex(e.hash).c_str();
    }
    std::filesystem::path file = folder / FileName;
    if (!doc.save_file(file.c_str(), "  ")) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

} // namespace platform
