#include "platform/render/SpriteLibrary.h"

#include <fstream>

#include <pugixml.hpp>

#include "platform/log/Log.h"
#include "platform/object/Settings.h"
#include "platform/resources/Resources.h"

namespace platform {

namespace {

// An SVG's own width and height, read from its root element.
std::optional<glm::ivec2> SvgSize(const std::filesystem::path& file) {
    pugi::xml_document doc;
    if (!doc.load_file(file.c_str(), pugi::parse_minimal)) {
        return std::nullopt;
    }
    pugi::xml_node svg = doc.child("svg");
    float w = svg.attribute("width").as_float(0.0f);
    float h = svg.attribute("height").as_float(0.0f);
    if (w <= 0.0f || h <= 0.0f) {
        auto vb = Settings::ParseFloats(svg.attribute("viewBox").as_string());
        if (vb && vb->size() == 4) {
            w = (*vb)[2];
            h = (*vb)[3];
        }
    }
    if (w <= 0.0f || h <= 0.0f) {
        return std::nullopt;
    }
    return glm::ivec2(static_cast<int>(w + 0.5f), static_cast<int>(h + 0.5f));
}

// A PNG's size from its header.
std::optional<glm::ivec2> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), 24)) {
        return std::nullopt;
    }
    if (h[0] != 0x89 || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') {
        return std::nullopt;
    }
    int w = (h[16] << 24) | (h[17] << 16) | (h[18] << 8) | h[19];
    int ht = (h[20] << 24) | (h[21] << 16) | (h[22] << 8) | h[23];
    return glm::ivec2(w, ht);
}

} // namespace

void SpriteLibrary::Load(const Resources& resources) {
    for (const auto& file : resources.ListFiles("Sprites", ".sprites.xml")) {
        pugi::xml_document doc;
        auto r = doc.load_file(file.c_str());
        if (!r) {
            Log::Error("Sprite library " + file.string() + ": " + r.description());
            continue;
        }
        for (pugi::xml_node n : doc.child("sprites").children("sprite")) {
            SpriteInfo info;
            std::vector<std::pair<std::string, std::string>> attrs;
            for (auto a : n.attributes()) {
                attrs.emplace_back(a.name(), a.value());
            }
            Settings s(file.filename().string() + " sprite " + n.attribute("name").as_string(),
                       attrs);
            info.name = s.GetString("name");
            info.file = s.GetString("file");
            if (info.name.empty() || info.file.empty() || !Resources::IsSafePath(info.file)) {
                Log::Error("Sprite library " + file.string() +
                           ": a sprite needs a name and a file");
                continue;
            }
            if (s.Has("rect")) {
                glm::vec4 r4 = s.GetVec4("rect", glm::vec4(0.0f));
                info.rect = glm::ivec4(r4);
            }
            if (s.Has("size")) {
                info.size = glm::ivec2(s.GetVec2("size", glm::vec2(0.0f)));
            }
            info.ppu = s.GetFloat("ppu", 200.0f);
            if (!(info.ppu > 0.0f)) {
                info.ppu = 200.0f;
            }
            info.pivot = s.GetVec2("pivot", glm::vec2(0.5f));
            info.border = s.GetVec4("border", glm::vec4(0.0f));
            if (info.rect) {
                info.pixelSize = {info.rect->z, info.rect->w};
            } else if (info.size) {
                info.pixelSize = *info.size;
            } else {
                auto path = resources.Root() / "Sprites" / info.file;
                auto sz = path.extension() == ".svg" ? SvgSize(path) : PngSize(path);
                if (sz) {
                    info.pixelSize = *sz;
                }
            }
            Add(std::move(info));
        }
    }
}

void SpriteLibrary::Add(SpriteInfo info) {
    if (mSprites.count(info.name)) {
        Log::Warning("Sprite " + info.name + " is defined twice; the first definition is kept");
        return;
    }
    std::string name = info.name;
    mSprites.emplace(std::move(name), std::move(info));
}

const SpriteInfo* SpriteLibrary::Find(std::string_view name) const {
    auto it = mSprites.find(name);
    return it == mSprites.end() ? nullptr : &it->second;
}

} // namespace platform
