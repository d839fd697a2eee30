/*
 * Maps between screen pixels and world units: both conversions share the scale from PixelsPerUnit
 * and place the transform's position at the screen's centre, so they undo each other in x and y.
 */
#include "platform/render/Camera.h"

#include "platform/Engine.h"
#include "platform/object/Settings.h"

namespace platform {

void Camera::Configure(const Settings& s) {
    mSize = s.GetFloat("orthographicSize", mSize);
    mBackground = s.GetVec4("background", mBackground);
}

float Camera::PixelsPerUnit(const Screen& s) const {
    // Size 2 on a height of 800 gives 800 / 4 = 200; a size of zero or less gives 1, avoiding a
    // division by zero.
    return mSize > 0.0f ? static_cast<float>(s.height) / (2.0f * mSize) : 1.0f;
}

glm::vec3 Camera::ScreenToWorld(const glm::vec2& screen, const Screen& s) const {
    float ppu = PixelsPerUnit(s);
    glm::vec3 c = GetTransform().GetPosition();
    return {c.x + (screen.x - 0.5f * static_cast<float>(s.width)) / ppu,
            c.y + (screen.y - 0.5f * static_cast<float>(s.height)) / ppu, 0.0f};
}

glm::vec2 Camera::WorldToScreen(const glm::vec3& world, const Screen& s) const {
    float ppu = PixelsPerUnit(s);
    glm::vec3 c = GetTransform().GetPosition();
    return {(world.x - c.x) * ppu + 0.5f * static_cast<float>(s.width),
            (world.y - c.y) * ppu + 0.5f * static_cast<float>(s.height)};
}

} // namespace platform
