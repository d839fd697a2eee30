#pragma once

#include <glm/glm.hpp>

#include "platform/object/Component.h"

namespace platform {

struct Screen;

// An orthographic camera looking along +z: its size is half the visible height in world units;
// the visible width follows the screen's aspect.
class Camera : public Component {
public:
    void Configure(const Settings& settings) override;

    float GetOrthographicSize() const { return mSize; }
    void SetOrthographicSize(float size) { mSize = size; }
    glm::vec4 GetBackgroundColor() const { return mBackground; }
    void SetBackgroundColor(const glm::vec4& c) { mBackground = c; }

    // Screen pixels (from the bottom left) to world and back, on the camera's z = 0 plane.
    glm::vec3 ScreenToWorld(const glm::vec2& screen, const Screen& s) const;
    glm::vec2 WorldToScreen(const glm::vec3& world, const Screen& s) const;
    float PixelsPerUnit(const Screen& s) const;

private:
    float mSize = 2.0f;
    glm::vec4 mBackground{0.2f, 0.3f, 0.45f, 1.0f};
};

} // namespace platform
