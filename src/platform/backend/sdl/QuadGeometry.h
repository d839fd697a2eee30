#pragma once

#include <array>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/UISprite.h"

namespace platform {

// A piece of an image drawn over part of a rectangle. Both are in unit squares with the origin at
// the bottom left and y up: st is where in the target rectangle, uv where in the image.
struct QuadPiece {
    glm::vec4 st{0.0f, 0.0f, 1.0f, 1.0f}; // s0 t0 s1 t1
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f}; // u0 v0 u1 v1
};

// A triangle of an image; uv equals st (filled sprites keep the image where it is).
struct FanTriangle {
    std::array<glm::vec2, 3> st{};
};

// How the renderer cuts sprites into pieces: scrolling textures, nine-slice borders, fills.
// Pure arithmetic, shared by the world and interface drawing.
class QuadGeometry {
public:
    // The world corners (bottom-left, top-left, top-right, bottom-right of the image) of a sprite
    // of a size in world units with a pivot (fraction of its size from the bottom left) and a
    // sprite scale, placed by an object's local-to-world matrix.
    static std::array<glm::vec3, 4> WorldCorners(const glm::mat4& localToWorld, glm::vec2 size,
                                                 glm::vec2 pivot, glm::vec2 spriteScale);

    // A point of a rectangle given by its four corners (as above) at st.
    static glm::vec2 At(const std::array<glm::vec2, 4>& corners, glm::vec2 st);

    // A texture scrolled by an offset (fractions of its size, wrapping): up to four pieces whose
    // images together show the texture starting at the offset.
    static std::vector<QuadPiece> Scrolled(glm::vec2 offset);

    // Nine slices of a sprite with borders (left bottom right top, image pixels) over a target
    // of a size in screen pixels, the borders drawn at borderScale screen pixels per image
    // pixel. Borders that do not fit the target shrink in proportion; zero-area slices are left
    // out.
    static std::vector<QuadPiece> Sliced(glm::vec2 imageSize, glm::vec4 border, glm::vec2 target,
                                         glm::vec2 borderScale);

    // A filled sprite: the part of the image shown for a fill amount (see UISprite). Horizontal
    // and vertical fills are one piece; radial fills are triangles from the centre.
    static std::vector<QuadPiece> Filled(UIFillDirection direction, float amount, bool invert);
    static std::vector<FanTriangle> RadialFill(float amount, bool invert);

    // Images kept trimmed to their visible part (trim: s0 t0 s1 t1 of the whole image). A piece
    // of the whole image becomes the part of it that the trimmed image holds, with uv in the
    // trimmed image's own fractions; none when it lies wholly outside.
    static std::optional<QuadPiece> Trimmed(const QuadPiece& piece, const glm::vec4& trim);
    // A triangle of the whole image (uv = st) cut to the trim rectangle: a fan of triangles,
    // still in the whole image's fractions.
    static std::vector<FanTriangle> Clipped(const FanTriangle& triangle, const glm::vec4& trim);
    // A point of the whole image in the trimmed image's fractions.
    static glm::vec2 IntoTrim(glm::vec2 st, const glm::vec4& trim);
};

} // namespace platform
