#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace platform {

class Resources;

// Where one sprite's pixels come from and how it sits in the world.
struct SpriteInfo {
    std::string name;
    std::string file;               // relative to Sprites/
    std::optional<glm::ivec4> rect; // x y w h in the file, from the top left
    std::optional<glm::ivec2> size; // rasterisation size of an SVG
    float ppu = 200.0f;
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec4 border{0.0f};     // left bottom right top, pixels
    glm::ivec2 pixelSize{0, 0}; // known size in pixels (0 when unknown until loaded)
};

// Every sprite of every Sprites/*.sprites.xml file, by name. Names are global; a second
// definition of a name is logged and ignored. A sprite whose file lies outside Sprites/ or whose
// rect is not a rectangle of at most MaxSide pixels a side is logged and left out.
class SpriteLibrary {
public:
    static constexpr int MaxSide = 8192;

    void Load(const Resources& resources);
    // One library file's text; source names it in log lines. Sizes of files without a rect or
    // size are read from the files under the resources' Sprites/.
    void LoadText(std::string_view xml, const std::string& source, const Resources& resources);
    void Add(SpriteInfo info);
    const SpriteInfo* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    size_t Count() const { return mSprites.size(); }
    const std::map<std::string, SpriteInfo, std::less<>>& All() const { return mSprites; }

private:
    std::map<std::string, SpriteInfo, std::less<>> mSprites;
};

} // namespace platform
