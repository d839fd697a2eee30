// The loading curtain in a real window: boots the shipped game, waits for the login scene,
// then closes the login panels and starts the change to the menu scene, as the login button
// does (its panel is not part of the frame), and takes
// screenshots of the curtain half closed, closed, and the scene after it, printing the state
// lines of the scenario scripts at each scene change.
//
//   frame-curtain-shot [--resources DIR] [--save-dir DIR]
// Screenshots land in the working directory: curtain-half.png, curtain-closed.png, after.png.

#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "app/FrameStateReporters.h"
#include "app/GameComponents.h"
#include "core/GameStatusManager.h"
#include "core/Globals.h"
#include "frame/ScenesManager.h"
#include "platform/Engine.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/script/ScenarioRunner.h"
#include "support/RunUntil.h"
#include "ui/UIManager.h"
#include "ui/UIPanelLoading.h"

namespace {

int Fail(const std::string& why) {
    platform::Log::Error("frame-curtain-shot: " + why);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string resources = CD_SOURCE_RESOURCES;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--resources") {
            resources = argv[i + 1];
        } // --save-dir: the store stays in memory, nothing is saved
    }

    platform::SdlBackendOptions window;
    window.windowSize = glm::ivec2(1280, 720);
    window.atlasFolders = {CD_BUILD_ATLAS};
    std::string error;
    auto backend = platform::SdlBackend::Create(window, error);
    if (!backend) {
        return Fail(error);
    }
    platform::EngineOptions options;
    options.resourceRoot = resources;
    options.prefs = std::make_unique<platform::MemoryPreferenceStore>();
    options.backend = std::move(backend);
    platform::Engine engine(std::move(options));
    RegisterGameComponents(engine.GetFactory());

    std::string scriptError;
    auto script = platform::ScenarioScript::Parse("", "frame-curtain-shot", scriptError);
    platform::ScenarioRunner printer(engine, std::move(*script), std::cout);
    AddFrameReporters(printer, engine);
    printer.AddReporter("gameState", [] {
        return platform::JsonValue(static_cast<int>(GameStatusManager::Instance().MGameState()));
    });
    auto state = [&] { std::cout << printer.State({}).Dump() << std::endl; };

    if (!engine.GetScenes().LoadScene(engine.GetScenes().BuildList().at(0))) {
        return Fail("no start scene");
    }
    state();
    ScenesManager* scenes = Globals::Instance().MScenesManager.Get();
    if (!scenes || !RunUntil(engine, [&] { return scenes->GetCurrentSceneName() == "Login"; })) {
        return Fail("the boot did not reach the login scene");
    }
    state();
    // The player taps the login button a while later: the curtain has long been idle.
    UIManager* ui = Globals::Instance().MUIManager.Get();
    auto* curtain = ui->GetUIPanel<UIPanelLoading>(true);
    if (!curtain) {
        return Fail("no loading curtain");
    }
    RunUntil(engine,
             [&] { return curtain->GetState() == -1 && engine.GetTime().GameTime() > 1.0; });

    // What the login button does: the login panels go, then the change to the menu.
    for (const char* name : {"UIPanelLogin", "UIPanelLoginBackground"}) {
        if (UIWindow* panel = ui->FindUIPanel(name)) {
            panel->CloseWithNoAnimation();
        }
    }
    scenes->ChangeScene("MenuScene", GameState::GAME_STATE_SELECTSCENE);
    // Half way: each wing has come half its way in.
    float half = -0.5f * (UIPanelLoading::OpenOffset + UIPanelLoading::ClosedOffset);
    RunUntil(engine, [&] { return curtain->LeftOffset() >= half; });
    state();
    engine.SaveScreenshot("curtain-half.png");
    RunUntil(engine, [&] { return curtain->IsOpen(); });
    state();
    engine.SaveScreenshot("curtain-closed.png");
    RunUntil(engine, [&] {
        return GameStatusManager::Instance().MGameState() != GameState::GAME_STATE_LOADING &&
               curtain->GetState() == -1;
    });
    state();
    engine.SaveScreenshot("after.png");
    engine.NotifyQuit();
    return 0;
}
