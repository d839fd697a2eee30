/*
 * Registers four named callbacks that turn the current state of the interface into JSON. Each
 * looks its source up again when it is called, so registration may come before the managers, the
 * curtain or the camera exist.
 */
#include "app/FrameStateReporters.h"

#include "core/Globals.h"
#include "frame/AudioManager.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/script/ScenarioRunner.h"
#include "ui/UIManager.h"
#include "ui/UIPanelLoading.h"

using platform::JsonValue;

void AddFrameReporters(platform::ScenarioRunner& runner, platform::Engine& engine) {
    runner.AddReporter("panels", [] {
        // Without the UI manager this stays an empty object, where the other three reporters
        // answer null.
        JsonValue panels = JsonValue::Object();
        if (UIManager* ui = Globals::Instance().MUIManager.Get()) {
            for (const std::string& name : ui->RegisteredNames()) {
                panels.Set(name, ui->IsPanelShown(name) ? "shown" : "hidden");
            }
        }
        return panels;
    });
    runner.AddReporter("curtain", []() -> JsonValue {
        UIManager* ui = Globals::Instance().MUIManager.Get();
        // The cast also gives null when the panel found under that name is of another type.
        auto* curtain =
            ui ? dynamic_cast<UIPanelLoading*>(ui->FindUIPanel(UIPanelLoading::ClassWindowName))
               : nullptr;
        if (!curtain) {
            return nullptr;
        }
        return JsonValue::Object({{"state", curtain->GetState()},
                                  {"open", curtain->IsOpen()},
                                  {"pending", curtain->GetPendingState()},
                                  {"left", curtain->LeftOffset()},
                                  {"right", curtain->RightOffset()}});
    });
    // The engine is captured by reference, so it must outlive the runner's use of this callback.
    runner.AddReporter("camera", [&engine]() -> JsonValue {
        platform::Camera* camera = engine.GetMainCamera();
        if (!camera) {
            return nullptr;
        }
        glm::vec3 p = camera->GetTransform().GetPosition();
        return JsonValue::Object({{"x", p.x}, {"y", p.y}, {"size", camera->GetOrthographicSize()}});
    });
    runner.AddReporter("sounds", []() -> JsonValue {
        AudioManager* audio = Globals::Instance().MAudioManager.Get();
        // Both branches are wrapped in JsonValue because a conditional needs one common type.
        return audio ? JsonValue(audio->AudioCount()) : JsonValue(nullptr);
    });
}
