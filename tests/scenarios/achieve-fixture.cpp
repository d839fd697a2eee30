// The achievement panel in the shipped game, before the battles and the menu panel that will
// lead to it exist: boots the game on the saved progress of --save-dir, does what the login
// button does (the change to the menu scene, which builds the hidden achievement panel),
// publishes the battle wins that a won battle publishes (--wins N), shows the panel as the
// menu's achievement button will, and then plays the scenario script on it.
//
//   achieve-fixture --save-dir DIR --script FILE [--wins N] [--window] [--resources DIR]
// Headless unless --window (1280x720); the script's screenshots land in the working directory.

#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "app/FrameStateReporters.h"
#include "app/GameComponents.h"
#include "app/GameStateReporters.h"
#include "core/AchieveEventPublisher.h"
#include "core/Globals.h"
#include "frame/ScenesManager.h"
#include "platform/Engine.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/log/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/script/ScenarioRunner.h"
#include "support/RunUntil.h"
#include "ui/UIManager.h"

namespace {

int Fail(const std::string& why) {
    platform::Log::Error("achieve-fixture: " + why);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string resources = CD_SOURCE_RESOURCES;
    std::string saveDir;
    std::string scriptFile;
    int wins = 0;
    bool windowed = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--window") {
            windowed = true;
        } else if (i + 1 < argc && arg == "--resources") {
            resources = argv[++i];
        } else if (i + 1 < argc && arg == "--save-dir") {
            saveDir = argv[++i];
        } else if (i + 1 < argc && arg == "--script") {
            scriptFile = argv[++i];
        } else if (i + 1 < argc && arg == "--wins") {
            wins = std::atoi(argv[++i]);
        } else {
            return Fail("unknown argument " + arg);
        }
    }
    std::string error;
    auto script = platform::ScenarioScript::Load(scriptFile, error);
    if (!script) {
        return Fail(error);
    }
    auto prefs = platform::SqlitePreferenceStore::Open(std::filesystem::path(saveDir) /
                                                       platform::SqlitePreferenceStore::FileName);
    if (!prefs) {
        return Fail("the store in " + saveDir + " cannot be opened");
    }

    platform::EngineOptions options;
    options.resourceRoot = resources;
    options.prefs = std::move(prefs);
    if (windowed) {
        platform::SdlBackendOptions window;
        window.windowSize = glm::ivec2(1280, 720);
        window.atlasFolders = {CD_BUILD_ATLAS};
        options.backend = platform::SdlBackend::Create(window, error);
        if (!options.backend) {
            return Fail(error);
        }
    }
    platform::Engine engine(std::move(options));
    if (!windowed) {
        engine.GetScreen().width = 1280;
        engine.GetScreen().height = 720;
    }
    RegisterGameComponents(engine.GetFactory());
    platform::ScenarioRunner runner(engine, std::move(*script), std::cout);
    AddFrameReporters(runner, engine);
    AddGameReporters(runner, engine);

    if (!engine.GetScenes().LoadScene(engine.GetScenes().BuildList().at(0))) {
        return Fail("no start scene");
    }
    ScenesManager* scenes = Globals::Instance().MScenesManager.Get();
    if (!scenes || !RunUntil(engine, [&] { return scenes->GetCurrentSceneName() == "Login"; })) {
        return Fail("the boot did not reach the login scene");
    }
    UIManager* ui = Globals::Instance().MUIManager.Get();
    for (const char* name : {"UIPanelLogin", "UIPanelLoginBackground"}) {
        if (UIWindow* panel = ui->FindUIPanel(name)) {
            panel->CloseWithNoAnimation();
        }
    }
    scenes->ChangeScene("MenuScene", GameState::GAME_STATE_SELECTSCENE);
    if (!RunUntil(engine, [&] {
            return scenes->GetCurrentSceneName() == "MenuScene" && ui->HasUIPanel("UIPanelAchieve");
        })) {
        return Fail("the menu scene built no achievement panel");
    }
    engine.RunFrame(); // the entries read their tiers
    AchieveEventPublisher battles;
    for (int i = 0; i < wins; ++i) {
        battles.NotifyAchieveFightTimes();
    }
    ui->FindUIPanel("UIPanelAchieve")->HideWindow(true);
    return runner.Run();
}
