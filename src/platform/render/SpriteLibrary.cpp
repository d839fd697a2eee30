/*
 * Reads sprite definitions from XML sheets and keeps them by name. Load hands each sheet's text to
 * LoadText, which checks the attributes, settles the pixel size and passes the result to Add; Find
 * then looks sprites up. A faulty entry is logged and either left out or given a fallback value,
 * and the sheet's remaining entries are still read.
 */
#include "platform/render/SpriteLibrary.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "platform/log/Log.h"
#include "platform/object/Settings.h"
#include "platform/resources/Resources.h"
#include "platform/text/FloatChars.h"

namespace platform {

namespace {

// NaN fails both comparisons, so a value that passes can be cast to int.
bool IsSpriteSide(float v) {
    return v >= 1.0f && v <= static_cast<float>(SpriteLibrary::MaxSide);
}

// The leading number of an SVG length ("64", "12.5px"), read with "." whatever the process's
// locale says (pugixml's as_float follows LC_NUMERIC); 0 when there is none.
float SvgLength(const pugi::xml_attribute& attribute) {
    std::string_view text = attribute.as_string();
    float value = 0.0f;
    FloatFromChars(text.data(), text.data() + text.size(), value);
    return value;
}

// An SVG's own width and height, read from its root element.
std::optional<glm::ivec2> SvgSize(const std::filesystem::path& file) {
    pugi::xml_document doc;
    if (!doc.load_file(file.c_str(), pugi::parse_minimal)) {
        return std::nullopt;
    }
    pugi::xml_node svg = doc.child("svg");
    float w = SvgLength(svg.attribute("width"));
    float h = SvgLength(svg.attribute("height"));
    // Written as negations so that NaN also falls through to the viewBox. Its four numbers are
    // min-x, min-y, width and height, so "0 0 64 32" gives 64 by 32; both sides are replaced even
    // if only one was missing.
    if (!(w > 0.0f) || !(h > 0.0f)) {
        auto vb = Settings::ParseFloats(svg.attribute("viewBox").as_string());
        if (vb && vb->size() == 4) {
            w = (*vb)[2];
            h = (*vb)[3];
        }
    }
    if (!IsSpriteSide(w) || !IsSpriteSide(h)) {
        return std::nullopt;
    }
    // Adding 0.5 before the cast rounds to the nearest pixel: 12.5 becomes 13, and a side of
    // MaxSide stays MaxSide.
    return glm::ivec2(static_cast<int>(w + 0.5f), static_cast<int>(h + 0.5f));
}

// A PNG's size from its header.
std::optional<glm::ivec2> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // The first 24 bytes reach just far enough: an 8-byte signature, the IHDR chunk's length and
    // type, then width at offset 16 and height at 20, both big-endian.
    unsigned char h[24];
    if (!in.read(reinterpret_cast<char*>(h), 24)) {
        return std::nullopt;
    }
    if (h[0] != 0x89 || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') {
        return std::nullopt;
    }
    auto be32 = [&](int at) {
        // Each byte is widened to unsigned before the shift, so a high top byte cannot land in an
        // int's sign bit. Bytes 0, 0, 1, 0 give 256.
        return (uint32_t{h[at]} << 24) | (uint32_t{h[at + 1]} << 16) | (uint32_t{h[at + 2]} << 8) |
               uint32_t{h[at + 3]};
    };
    uint32_t w = be32(16);
    uint32_t ht = be32(20);
    // Compared while still unsigned, so huge values are rejected before the casts to int.
    if (w < 1 || ht < 1 || w > SpriteLibrary::MaxSide || ht > SpriteLibrary::MaxSide) {
        return std::nullopt;
    }
    return glm::ivec2(static_cast<int>(w), static_cast<int>(ht));
}

} // namespace

void SpriteLibrary::Load(const Resources& resources) {
    // Add keeps the first definition of a name, so the order of this list decides which sheet wins
    // a duplicate.
    for (const auto& file : resources.ListFiles("Sprites", ".sprites.xml")) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            Log::Error("Sprite library " + file.string() + ": cannot be read");
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        LoadText(text.str(), file.string(), resources);
    }
}

void SpriteLibrary::LoadText(std::string_view xml, const std::string& source,
                             const Resources& resources) {
    pugi::xml_document doc;
    auto r = doc.load_buffer(xml.data(), xml.size());
    if (!r) {
        Log::Error("Sprite library " + source + ": " + r.description());
        return;
    }
    std::string fileName = std::filesystem::path(source).filename().string();
    for (pugi::xml_node n : doc.child("sprites").children("sprite")) {
        SpriteInfo info;
        std::vector<std::pair<std::string, std::string>> attrs;
        for (auto a : n.attributes()) {
            attrs.emplace_back(a.name(), a.value());
        }
        std::string where = fileName + " sprite " + n.attribute("name").as_string();
        Settings s(where, attrs);
        info.name = s.GetString("name");
        info.file = s.GetString("file");
        if (info.name.empty() || info.file.empty()) {
            Log::Error("Sprite library " + source + ": a sprite needs a name and a file");
            continue;
        }
        // Must come before the file name is joined to the resource root further down.
        if (!Resources::IsSafePath(info.file)) {
            Log::Error(where + ": file \"" + info.file + "\" is outside Sprites/; left out");
            continue;
        }
        if (s.Has("rect")) {
            // The default of -1 fails the side test, so falling back to it leaves the sprite out.
            // x and y may be 0, but w and h must be at least 1.
            glm::vec4 r4 = s.GetVec4("rect", glm::vec4(-1.0f));
            auto side = [](float v) { return v >= 0.0f && v <= static_cast<float>(MaxSide); };
            if (!side(r4.x) || !side(r4.y) || !IsSpriteSide(r4.z) || !IsSpriteSide(r4.w)) {
                Log::Error(where + ": rect \"" + s.GetString("rect") +
                           "\" is not x y w h within a sheet of at most " +
                           std::to_string(MaxSide) + " pixels; left out");
                continue;
            }
            info.rect = glm::ivec4(r4);
        }
        // Unlike a bad rect, a bad size does not drop the sprite; info.size stays unset and the
        // size is sought in the file below.
        if (s.Has("size")) {
            glm::vec2 sz = s.GetVec2("size", glm::vec2(0.0f));
            if (IsSpriteSide(sz.x) && IsSpriteSide(sz.y)) {
                info.size = glm::ivec2(sz);
            } else {
                Log::Error(where + ": size \"" + s.GetString("size") + "\" is not w h from 1 to " +
                           std::to_string(MaxSide) + " pixels; the file's own size is used");
            }
        }
        info.ppu = s.GetFloat("ppu", 200.0f);
        // The negated test also catches NaN.
        if (!(info.ppu > 0.0f)) {
            Log::Error(where + ": ppu must be above 0; 200 is used");
            info.ppu = 200.0f;
        }
        info.pivot = s.GetVec2("pivot", glm::vec2(0.5f));
        info.border = s.GetVec4("border", glm::vec4(0.0f));
        if (glm::any(glm::lessThan(info.border, glm::vec4(0.0f)))) {
            Log::Error(where + ": negative border \"" + s.GetString("border") +
                       "\"; no slicing is used");
            info.border = glm::vec4(0.0f);
        }
        // A rect wins over a size, and the image file is opened only when neither is given: rect
        // "10 20 32 48" gives 32 by 48. If the file yields no size, or there is no root folder,
        // pixelSize keeps its initial value and the sprite is still added.
        if (info.rect) {
            info.pixelSize = {info.rect->z, info.rect->w};
        } else if (info.size) {
            info.pixelSize = *info.size;
        } else if (!resources.Root().empty()) {
            auto path = resources.Root() / "Sprites" / info.file;
            // Anything not ending in exactly ".svg" is tried as a PNG, where the signature check
            // turns other formats away.
            auto sz = path.extension() == ".svg" ? SvgSize(path) : PngSize(path);
            if (sz) {
                info.pixelSize = *sz;
            }
        }
        Add(std::move(info));
    }
}

void SpriteLibrary::Add(SpriteInfo info) {
    if (mSprites.count(info.name)) {
        Log::Warning("Sprite " + info.name + " is defined twice; the first definition is kept");
        return;
    }
    // The key is its own copy because info, name included, is moved into the value by the same
    // call.
    std::string name = info.name;
    mSprites.emplace(std::move(name), std::move(info));
}

// Returns a pointer into the library's own map, or null for an unknown name, so callers must check
// it.
const SpriteInfo* SpriteLibrary::Find(std::string_view name) const {
    auto it = mSprites.find(name);
    return it == mSprites.end() ? nullptr : &it->second;
}

} // namespace platform
