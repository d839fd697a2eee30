/*
 * Reads the touches of each frame and moves or zooms the main camera. Update tries its cases in
 * order and stops at the first that fits: two fingers in battle go to Pinch, a moving first finger
 * goes to CameraController, and outside battle an earlier drag may glide on. The drag case leaves
 * its direction, speed and duration in normalize, speed and moveTime, which the glide case uses in
 * later frames. Pinch compares the fingers with the positions it stored the last time one of them
 * moved.
 */
#include "frame/InputManager.h"

#include <algorithm>

#include "core/GameStatusManager.h"
#include "core/Globals.h"
#include "frame/CameraController.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace {

constexpr float MaxDragSpeed = 28.0f;
constexpr float ZoomStep = 0.02f;

bool Moving(const platform::Touch& t) {
    return t.phase == platform::TouchPhase::Moved;
}

} // namespace

bool InputManager::isEnlarge(const glm::vec2& oP1, const glm::vec2& oP2, const glm::vec2& nP1,
                             const glm::vec2& nP2) {
    return glm::distance(nP1, nP2) > glm::distance(oP1, oP2);
}

void InputManager::Update() {
    platform::Engine& engine = GetEngine();
    const platform::Input& input = engine.GetInput();
    GameState state = GameStatusManager::Instance().MGameState();
    CameraController* controller = Globals::Resolve(Globals::Instance().MCameraController, *this);

    if (input.TouchCount() >= 2 && state == GameState::GAME_STATE_BATTLE) {
        Pinch();
        return;
    }
    if (input.TouchCount() >= 1 && Moving(input.GetTouch(0))) {
        glm::vec2 delta = input.GetTouch(0).deltaPosition;
        if (controller) {
            controller->CameraMovement(delta);
        }
        // The cap applies to the glide only; the drag above has already used the full delta.
        speed = std::min(glm::length(delta), MaxDragSpeed);
        // Normalizing a zero vector would divide by zero, so the last real direction is kept.
        if (delta != glm::vec2(0.0f)) {
            normalize = glm::vec3(glm::normalize(delta), 0.0f);
        }
        // A move of 5 pixels does not glide, 10 glides for 0.3 seconds and 20 for a full second.
        // Each moving frame sets this anew, so the last one before the finger lifts decides.
        moveTime = speed < 8.0f ? 0.0f : speed < 15.0f ? 0.3f : 1.0f;
        return;
    }
    if (state == GameState::GAME_STATE_BATTLE) {
        return;
    }
    // moveTime starts at 1, so before the first drag it is the zero direction that keeps the
    // camera still.
    if (normalize != glm::vec3(0.0f) && moveTime > 0.0f) {
        if (controller) {
            controller->CameraMovement(glm::vec2(normalize) * speed);
        }
        moveTime -= engine.GetTime().DeltaTime();
    }
}

void InputManager::Pinch() {
    const platform::Input& input = GetEngine().GetInput();
    const platform::Touch& t0 = input.GetTouch(0);
    const platform::Touch& t1 = input.GetTouch(1);
    if (!Moving(t0) && !Moving(t1)) {
        return;
    }
    platform::Camera* camera = GetEngine().GetMainCamera();
    if (camera) {
        float size = camera->GetOrthographicSize();
        // A wider gap lowers the size by one step, which zooms in. From 2 down to 1.5 takes about
        // 25 such frames, however fast the fingers move.
        if (isEnlarge(oldPosition1, oldPosition2, t0.position, t1.position)) {
            size -= ZoomStep;
            if (size <= CameraController::MinSize) {
                size = CameraController::MinSize;
            }
        } else {
            size += ZoomStep;
            if (size >= CameraController::MaxSize) {
                size = CameraController::MaxSize;
            }
        }
        camera->SetOrthographicSize(size);
        // The same range as in CameraController::CalculateBoundary, so the two must change
        // together. At size 1.8, d is 0.36 and x must lie within -0.54 to 0.54; zooming out can
        // leave the camera outside, so it is pulled back at once.
        float d = (size - CameraController::MinSize) * 6.0f / 5.0f;
        platform::Transform& t = camera->GetTransform();
        glm::vec3 p = t.GetPosition();
        if (p.x < d - 0.9f) {
            p.x = d - 0.9f;
        } else if (p.x > 0.9f - d) {
            p.x = 0.9f - d;
        }
        t.SetPosition(p);
    }
    // Stored last, because the comparison above needs the previous positions.
    oldPosition1 = t0.position;
    oldPosition2 = t1.position;
}
