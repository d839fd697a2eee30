/*
 * Resolves resource names to overlay texts or to files under one root, and keeps parsed XML. Both
 * loaders look in the overlay by exact name before they go through FindFile, which applies
 * IsSafePath and tries the extensions in the order given. LoadXml puts its cache in front of both,
 * so a change of the root or of an overlay text must also drop the cached documents it affects.
 */
#include "platform/resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "platform/log/Log.h"

namespace platform {

namespace fs = std::filesystem;

Resources::Resources(fs::path root) : mRoot(std::move(root)) {}

void Resources::SetRoot(fs::path root) {
    mRoot = std::move(root);
    ClearCache();
}

// A leading '/' is refused because joining an absolute path to mRoot would replace the root.
bool Resources::IsSafePath(std::string_view path) {
    // A backslash is a separator elsewhere ("..\\x"), so no resource name has one.
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos ||
        path.find('\\') != std::string_view::npos) {
        return false;
    }
    fs::path p{std::string(path)};
    // Whole components are compared: "a..b/c" passes, while "a/../b" is refused even though it
    // would end inside the root.
    return std::none_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}

namespace {

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace

std::optional<fs::path> Resources::FindFile(std::string_view path,
                                            const std::vector<std::string>& extensions) const {
    // With an empty root the join below would give a path relative to the working directory, so
    // the answer is none instead.
    if (!IsSafePath(path) || mRoot.empty()) {
        return std::nullopt;
    }
    std::error_code ec;
    for (const auto& ext : extensions) {
        fs::path f = mRoot / (std::string(path) + ext);
        if (fs::is_regular_file(f, ec)) {
            return f;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    if (auto it = mOverlay.find(path); it != mOverlay.end()) {
        return it->second;
    }
    auto f = FindFile(path, {"", ".txt", ".xml"});
    if (!f) {
        return std::nullopt;
    }
    return ReadFile(*f);
}

std::shared_ptr<const pugi::xml_document> Resources::LoadXml(std::string_view path) const {
    if (auto it = mXmlCache.find(path); it != mXmlCache.end()) {
        return it->second;
    }
    std::optional<std::string> text;
    if (auto it = mOverlay.find(path); it != mOverlay.end()) {
        // ".xml" comes before the bare name here, the reverse of LoadText: with both "A" and
        // "A.xml" on disk, this reads "A.xml" and LoadText reads "A".
        text = it->second;
    } else if (auto f = FindFile(path, {".xml", ""})) {
        text = ReadFile(*f);
    }
    if (!text) {
        return nullptr;
    }
    auto doc = std::make_shared<pugi::xml_document>();
    // load_buffer copies the bytes, so the document does not need text once this function returns.
    // A failed parse is not cached, and the next call reads and parses again.
    pugi::xml_parse_result r = doc->load_buffer(text->data(), text->size());
    if (!r) {
        Log::Error("Resource " + std::string(path) + ": XML error at offset " +
                   std::to_string(r.offset) + ": " + r.description());
        return nullptr;
    }
    mXmlCache.emplace(std::string(path), doc);
    return doc;
}

std::vector<fs::path> Resources::ListFiles(std::string_view folder, std::string_view suffix) const {
    std::vector<fs::path> out;
    if (mRoot.empty() || (!folder.empty() && !IsSafePath(folder))) {
        return out;
    }
    std::error_code ec;
    fs::path dir = mRoot / std::string(folder);
    if (!fs::is_directory(dir, ec)) {
        return out;
    }
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            std::string name = it->path().filename().string();
            // The length test keeps the subtraction from wrapping, as it would for "a.xml" (5)
            // against ".sprites.xml" (12).
            if (name.size() >= suffix.size() &&
                name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
                out.push_back(it->path());
            }
        }
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

void Resources::AddText(std::string path, std::string text) {
    // Has to come first, since the next line moves path away.
    mXmlCache.erase(path);
    mOverlay[std::move(path)] = std::move(text);
}

void Resources::RemoveText(std::string_view path) {
    if (auto it = mOverlay.find(path); it != mOverlay.end()) {
        mOverlay.erase(it);
    }
    if (auto it = mXmlCache.find(path); it != mXmlCache.end()) {
        mXmlCache.erase(it);
    }
}

void Resources::ClearCache() const {
    // Documents already handed out live on through their shared_ptr.
    mXmlCache.clear();
}

} // namespace platform
