/*
 * Turns a drag delta into a new camera position, choosing the kind of move from the current game
 * state. InputManager calls CameraMovement for each finger move and again while a quick drag
 * glides. BattleMove refreshes leftB and rightB before it clamps, because they depend on the zoom,
 * while BattleMapMove clamps both axes to constants. Both subtract the delta, so the camera goes
 * against the finger and the scene appears to follow it.
 */
#include "frame/CameraController.h"

#include <cmath>

#include "core/GameStatusManager.h"
#include "core/Globals.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "profile/DataCenter.h"
#include "ui/IUIPanelBattle.h"
#include "ui/UIManager.h"

void CameraController::CameraMovement(const glm::vec2& deltaPosition) {
    switch (GameStatusManager::Instance().MGameState()) {
    case GameState::GAME_STATE_BATTLE:
        BattleMove(deltaPosition);
        break;
    case GameState::GAME_STATE_BATTLEMAP:
        BattleMapMove(deltaPosition);
        break;
    default:
        break;
    }
}

void CameraController::CalculateBoundary() {
    platform::Camera* camera = MainCamera();
    // Without a camera the widest zoom is assumed, which has the narrowest range. Size 2 gives d =
    // 0.6 and x from -0.3 to 0.3; size 1.5 gives d = 0 and x from -0.9 to 0.9.
    float size = camera ? camera->GetOrthographicSize() : MaxSize;
    float d = (size - MinSize) * 6.0f / 5.0f;
    leftB = d - 0.9f;
    rightB = 0.9f - d;
}

void CameraController::BattleMove(const glm::vec2& deltaPosition) {
    // The sideways part decides first: (3, 12) switches the page, (3, 8) does nothing, and (6, 20)
    // drags the camera in spite of its large vertical part.
    if (std::abs(deltaPosition.x) < 5.0f && std::abs(deltaPosition.y) > 11.0f) {
        UIManager* ui = Globals::Instance().MUIManager.Get();
        if (auto* panel =
                ui ? dynamic_cast<IUIPanelBattle*>(ui->FindUIPanel(IUIPanelBattle::ClassWindowName))
                   : nullptr) {
            panel->ChangePanel();
        }
        return;
    }
    if (std::abs(deltaPosition.x) < 5.0f) {
        return;
    }
    platform::Camera* camera = MainCamera();
    if (!camera) {
        return;
    }
    CalculateBoundary();
    platform::Transform& t = camera->GetTransform();
    glm::vec3 p = t.GetPosition();
    // A drag of 50 pixels in a frame of 0.02 seconds moves the camera by 0.1 units.
    float candidate = p.x - deltaPosition.x * GetEngine().GetTime().DeltaTime() * 0.1f;
    if (candidate <= leftB) {
        p.x = leftB;
    } else if (candidate >= rightB) {
        p.x = rightB;
    } else {
        p.x = candidate;
    }
    t.SetPosition(p);
}

void CameraController::BattleMapMove(const glm::vec2& deltaPosition) {
    if (ExclusivePanelOpen()) {
        return;
    }
    platform::Camera* camera = MainCamera();
    if (!camera) {
        return;
    }
    float dt = GetEngine().GetTime().DeltaTime();
    platform::Transform& t = camera->GetTransform();
    glm::vec3 p = t.GetPosition();
    // The bound tests use the step without moveSpeed while the move uses it, so a move may end
    // up to one step beyond a bound; the next one sets the camera on it.
    auto axis = [&](float value, float delta, float lo, float hi) {
        float step = delta * dt * 0.1f;
        if (value - step <= lo) {
            return lo;
        }
        if (value - step >= hi) {
            return hi;
        }
        // A delta of 20 in a frame of 0.02 seconds makes a step of 0.04 and, at moveSpeed 10, a
        // move of 0.4.
        return value - step * static_cast<float>(moveSpeed);
    };
    p.x = axis(p.x, deltaPosition.x, MapMinX, MapMaxX);
    p.y = axis(p.y, deltaPosition.y, MapMinY, MapMaxY);
    t.SetPosition(p);
}

platform::Camera* CameraController::MainCamera() const {
    return GetEngine().GetMainCamera();
}

bool CameraController::ExclusivePanelOpen() const {
    UIManager* ui = Globals::Resolve(Globals::Instance().MUIManager, *this);
    DataCenter* data = Globals::Resolve(Globals::Instance().MDataCenter, *this);
    // If either manager cannot be found, no panel counts as open and the map can still be dragged.
    if (!ui || !data) {
        return false;
    }
    for (const std::string& name : data->GetExclusiveList()) {
        if (ui->IsPanelShown(name)) {
            return true;
        }
    }
    return false;
}
