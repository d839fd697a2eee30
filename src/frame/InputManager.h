#pragma once

#include <glm/glm.hpp>

#include "platform/object/Component.h"

// Turns the touches of each frame into camera moves: in battle two fingers zoom (orthographic
// size 1.5 to 2, the camera held inside the zoom's range) and one finger drags; on the map a
// quick drag glides on for up to a second after the finger lifts.
class InputManager : public platform::Component {
public:
    void Update() override;

    // The fingers move apart: the new points are further from each other than the old ones.
    static bool isEnlarge(const glm::vec2& oP1, const glm::vec2& oP2, const glm::vec2& nP1,
                          const glm::vec2& nP2);

    glm::vec2 initPosition{0.0f};
    glm::vec2 updatePosition{0.0f};
    glm::vec2 oldPosition1{0.0f};
    glm::vec2 oldPosition2{0.0f};
    glm::vec3 normalize{0.0f};
    float moveTime = 1.0f;
    float timing = 0.3f;
    float speed = 0.0f;

private:
    void Pinch();
};
