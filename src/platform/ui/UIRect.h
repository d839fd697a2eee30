#pragma once

#include <glm/glm.hpp>

namespace platform {

// An axis-aligned rectangle by its lower-left and upper-right corners. Interface code uses it in
// design pixels (origin at the screen centre, y up) and in screen pixels (origin at the bottom
// left, y up, as touches arrive).
struct UIRect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return 0.5f * (min + max); }
    // Edges count as inside.
    bool Contains(glm::vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

} // namespace platform
