#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace platform {

// Content by resource path ("Config/MonsterConfig", "Monster/Footman"), relative to the resource
// root. A path names a file without its extension. Tests can lay texts over the files with
// AddText, so fixtures need no files. Paths that climb out of the root are refused.
class Resources {
public:
    explicit Resources(std::filesystem::path root = {});

    const std::filesystem::path& Root() const { return mRoot; }
    void SetRoot(std::filesystem::path root);

    // The text of a resource: the overlay, else the file as given, with ".txt" or with ".xml".
    std::optional<std::string> LoadText(std::string_view path) const;
    // An XML resource (template, scene, layout), parsed once and kept. Parse errors are logged
    // with the file and the offset; the answer is then none.
    std::shared_ptr<const pugi::xml_document> LoadXml(std::string_view path) const;
    // The file behind a resource path with one of the given extensions, if it exists.
    std::optional<std::filesystem::path> FindFile(std::string_view path,
                                                  const std::vector<std::string>& extensions) const;
    // Every file under a folder of the root whose name ends with the suffix, sorted.
    std::vector<std::filesystem::path> ListFiles(std::string_view folder,
                                                 std::string_view suffix) const;

    void AddText(std::string path, std::string text);
    void RemoveText(std::string_view path);
    void ClearCache() const;

    static bool IsSafePath(std::string_view path);

private:
    std::filesystem::path mRoot;
    std::map<std::string, std::string, std::less<>> mOverlay;
    mutable std::map<std::string, std::shared_ptr<const pugi::xml_document>, std::less<>> mXmlCache;
};

} // namespace platform
