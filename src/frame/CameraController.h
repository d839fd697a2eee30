#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/object/Component.h"

namespace platform {
class Camera;
}

// Moves the main camera by a drag delta (screen pixels): in battle along the lane only, within
// a range that narrows as the camera zooms out, and a mostly vertical swipe switches the battle
// panel's button page instead; on the battle map in both directions within fixed bounds, unless
// an exclusive panel is open. Any other game state moves nothing.
class CameraController : public platform::Component {
public:
    // Battle range at a zoom: leftB = (size - 1.5) * 6 / 5 - 0.9, rightB = its negative.
    static constexpr float MinSize = 1.5f;
    static constexpr float MaxSize = 2.0f;
    // Map bounds.
    static constexpr float MapMinX = -9.22f;
    static constexpr float MapMaxX = 93.08408f;
    static constexpr float MapMinY = -8.8f;
    static constexpr float MapMaxY = 11.56748f;

    void CameraMovement(const glm::vec2& deltaPosition);
    void CalculateBoundary();
    void BattleMove(const glm::vec2& deltaPosition);
    void BattleMapMove(const glm::vec2& deltaPosition);

    float leftB = 0.0f;
    float rightB = 0.0f;
    int moveSpeed = 10;
    std::string tempKKKK;

private:
    platform::Camera* MainCamera() const;
    bool ExclusivePanelOpen() const;
};
