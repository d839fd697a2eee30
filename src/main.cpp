// The game's entry point: reads the command line, opens the save store and the backend (a window,
// or none with --headless), boots the first scene of the build's scene list and runs the frame
// loop, or plays a scenario script against it.

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <system_error>
#include <vector>

#include <CLI/CLI.hpp>

#ifdef CD_WEB_PAGE
#include <emscripten.h>
#endif

#include "app/FrameStateReporters.h"
#include "app/GameComponents.h"
#include "app/GameScenarioSteps.h"
#include "app/GameStateReporters.h"
#include "app/GlobalsBoot.h"
#include "platform/Engine.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/log/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/script/ScenarioRunner.h"
#include "platform/script/ScenarioScript.h"
#include "platform/services/DateTime.h"
#include "tables/DataTableManager.h"
#include "tables/GameLanguage.h"
#include "ui/panels/UIPanelBattle.h"

namespace fs = std::filesystem;
using platform::Log;

namespace {

constexpr int ExitCannotStart = 1;
constexpr int ExitRefused = 2;

// The folder of the running program, for the installed layout (bin/ beside share/).
fs::path ProgramFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

// Installed resources beside the program, else the source tree's.
fs::path DefaultResources() {
    fs::path installed = ProgramFolder() / ".." / "share" / "castle-defence" / "resources";
    std::error_code ec;
    if (fs::exists(installed / "Scenes" / "BuildList", ec)) {
        return fs::weakly_canonical(installed, ec);
    }
    return CD_SOURCE_RESOURCES;
}

std::vector<fs::path> AtlasFolders() {
    return {ProgramFolder() / ".." / "share" / "castle-defence" / "atlas", CD_BUILD_ATLAS};
}

#ifdef CD_WEB_PAGE
// One frame of the game in the page, called by the browser before each repaint. The page is told
// the exit code when the game quits (the runtime stays, so that the page can show it).
void BrowserFrame(void* arg) {
    auto& engine = *static_cast<platform::Engine*>(arg);
    engine.RunFrame();
    // The page hears of the drawn frames' scene (the first one takes the loading cover away)
    // and of each finger the game got.
    static std::string shownScene;
    if (engine.GetScenes().ActiveSceneName() != shownScene) {
        shownScene = engine.GetScenes().ActiveSceneName();
        EM_ASM(
            {
                if (Module.onGameScene)
                    Module.onGameScene(UTF8ToString($0));
            },
            shownScene.c_str());
    }
    for (const platform::Touch& t : engine.GetInput().Touches()) {
        if (t.phase == platform::TouchPhase::Began) {
            EM_ASM(
                {
                    if (Module.onGameTouch)
                        Module.onGameTouch($0, $1);
                },
                t.position.x, t.position.y);
        }
    }
    if (engine.IsQuitting()) {
        engine.NotifyQuit();
        emscripten_cancel_main_loop();
        EM_ASM(
            {
                if (Module.onGameExit)
                    Module.onGameExit($0);
            },
            engine.ExitCode());
    }
}
#endif

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Castle Defence: a 2D castle-defence game."};
    app.set_version_flag("--version", std::string("castle-defence ") + CD_VERSION);

    bool headless = false;
    std::string scriptFile;
    uint64_t seed = 1;
    std::string saveDir;
    std::string resourcesDir;
    std::optional<int> stage;
    std::string language;
    std::string window;
    bool fullscreen = false;
    bool autoplay = false;
    int fps = 60;
    std::string vsync = "on";
    std::optional<platform::DateTime> clock;
    app.add_flag("--headless", headless, "Run without a window or sound");
    app.add_option("--script", scriptFile, "Play a scenario script (see README)")
        ->check(CLI::ExistingFile);
    app.add_option("--seed", seed, "Seed of the random numbers")->capture_default_str();
    app.add_option("--save-dir", saveDir,
                   "Folder of the saved progress (default $XDG_DATA_HOME/castle-defence/)");
    app.add_option("--resources", resourcesDir, "Folder of the game's resources")
        ->check(CLI::ExistingDirectory);
    app.add_option("--stage", stage, "Start straight into the battle of this stage")
        ->check(CLI::Range(0, 127));
    app.add_option("--language", language, "Language of the texts instead of the table's")
        ->check(CLI::IsMember({"cn", "en", "jp"}));
    app.add_option("--window", window, "Window size, WIDTHxHEIGHT (default: the last size)")
        ->check(CLI::Validator(
            [](std::string& s) {
                return std::regex_match(s, std::regex("[1-9][0-9]{1,4}x[1-9][0-9]{1,4}"))
                           ? std::string()
                           : std::string("expected WIDTHxHEIGHT, e.g. 1280x720");
            },
            "WxH"));
    app.add_flag("--fullscreen", fullscreen, "Start in fullscreen (F11 switches)");
    app.add_flag(
        "--autoplay", autoplay,
        "Battles play themselves: each frame summons the first ready slot the money covers");
    app.add_option("--fps", fps, "Frames per second at most")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    app.add_option("--vsync", vsync, "Wait for the display's refresh")
        ->check(CLI::IsMember({"on", "off"}))
        ->capture_default_str();
    app.add_option_function<std::string>(
           "--clock", [&clock](const std::string& s) { clock = platform::DateTime::Parse(s); },
           "Set the wall clock (energy, sign-in) to \"yyyy-MM-dd HH:mm:ss\"; it stands still")
        ->check(CLI::Validator(
            [](std::string& s) {
                return platform::DateTime::Parse(s)
                           ? std::string()
                           : std::string("expected \"yyyy-MM-dd HH:mm:ss\", e.g. \"2026-03-01 "
                                         "08:00:00\"");
            },
            "DATETIME"));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 prints the message (or the help); every refusal is one exit code.
        return app.exit(e) == 0 ? 0 : ExitRefused;
    }

    std::optional<glm::ivec2> windowSize;
    if (!window.empty()) {
        size_t x = window.find('x');
        windowSize = glm::ivec2(std::stoi(window.substr(0, x)), std::stoi(window.substr(x + 1)));
    }

    // The script is read first, so that a mistake in it costs no start-up.
    std::optional<platform::ScenarioScript> script;
    if (!scriptFile.empty()) {
        std::string error;
        script = platform::ScenarioScript::Load(scriptFile, error, GameScenarioSteps::Steps());
        if (!script) {
            Log::Error(error);
            return platform::ScenarioRunner::ScriptErrorExitCode;
        }
    }

#ifdef CD_WEB_PAGE
    // The page mounts the browser's store there and loads it before main.
    fs::path saves = saveDir.empty() ? fs::path(CD_WEB_SAVE_DIR) : fs::path(saveDir);
#else
    fs::path saves =
        saveDir.empty() ? platform::SqlitePreferenceStore::DefaultFolder() : fs::path(saveDir);
#endif
    if (saves.empty()) {
        Log::Error("No folder for saved progress: neither XDG_DATA_HOME nor HOME is set; "
                   "give one with --save-dir");
        return ExitCannotStart;
    }
    auto prefs =
        platform::SqlitePreferenceStore::Open(saves / platform::SqlitePreferenceStore::FileName);
    if (!prefs) {
        // Playing on without a store would lose every bit of progress without a word.
        Log::Error("The saved progress in " + saves.string() +
                   " cannot be opened (see above); the game does not start");
        return ExitCannotStart;
    }

    std::unique_ptr<platform::Backend> backend;
    if (!headless) {
        platform::SdlBackendOptions options;
        options.windowSize = windowSize;
        options.fullscreen = fullscreen;
#ifdef CD_WEB_PAGE
        options.fpsCap = 0;
#else
        options.fpsCap = fps;
#endif
        options.vsync = vsync == "on";
        options.atlasFolders = AtlasFolders();
        std::string error;
        backend = platform::SdlBackend::Create(options, error);
        if (!backend) {
            Log::Error(error + ". Run without a window: castle-defence --headless");
            return ExitCannotStart;
        }
    }

    platform::EngineOptions options;
    options.resourceRoot = resourcesDir.empty() ? DefaultResources() : fs::path(resourcesDir);
    options.seed = seed;
    options.prefs = std::move(prefs);
    options.backend = std::move(backend);
    platform::Engine engine(std::move(options));
    if (clock) {
        engine.GetClock().Set(*clock);
    }
    RegisterGameComponents(engine.GetFactory());
    GlobalsBoot::SetStartStage(stage);
    UIPanelBattle::SetAutoPlay(autoplay);
    if (headless && windowSize) {
        engine.GetScreen().width = windowSize->x;
        engine.GetScreen().height = windowSize->y;
    }

    // Made before the first scene loads, so that the script's log sees the boot.
    std::optional<platform::ScenarioRunner> runner;
    if (script) {
        runner.emplace(engine, std::move(*script), std::cout);
        AddFrameReporters(*runner, engine);
        AddGameReporters(*runner, engine);
        GameScenarioSteps::AddHandlers(*runner);
    }

    const auto& scenes = engine.GetScenes().BuildList();
    if (scenes.empty()) {
        Log::Error("No scenes in " + engine.GetResources().Root().string() +
                   " (Scenes/BuildList is missing or empty)");
        return ExitCannotStart;
    }
    if (!engine.GetScenes().LoadScene(scenes.front())) {
        return ExitCannotStart;
    }
    if (!language.empty()) {
        if (auto* tables = engine.FindComponent<DataTableManager>()) {
            tables->MCurrentLanguage = language == "cn"   ? LANGUAGE_CN
                                       : language == "en" ? LANGUAGE_EN
                                                          : LANGUAGE_JP;
        }
    }

#ifdef CD_WEB_PAGE
    if (!runner) {
        // The browser paces the frames; main's locals stay alive, as main never returns.
        emscripten_set_main_loop_arg(BrowserFrame, &engine, 0, 1);
    }
#endif
    return runner ? runner->Run() : engine.Run();
}
