#pragma once

// A headless engine with the interface root and a "GlobalScripts" object carrying the frame's
// managers, on small fixture tables laid over the resources, with the registry filled by hand
// (no boot). Tests add their own panel templates as overlays.

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "core/GameStatusManager.h"
#include "core/Globals.h"
#include "frame/AudioManager.h"
#include "frame/CameraController.h"
#include "frame/InputManager.h"
#include "frame/ScenesManager.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneManager.h"
#include "profile/DataCenter.h"
#include "tables/DataTableManager.h"
#include "tables/MathEvaluate.h"
#include "ui/UIManager.h"

namespace frame_test {

inline constexpr const char* AllTables[] = {"WordConfig",           "UIAnimationConfig",
                                            "GameGlobalConfig",     "MonsterConfig",
                                            "MonsterUpgradeConfig", "SkillConfig",
                                            "StageConfig",          "ArmorTypeConfig",
                                            "ItemConfig",           "CurrencyConversionConfig",
                                            "WishConfig",           "CastleUpgradeConfig",
                                            "AchieveConfig",        "DropOutConfig",
                                            "SignInConfig",         "TipsConfig"};

inline std::string Row(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) {
        line += (i ? "\t" : "") + cells[i];
    }
    return line + "\n";
}

inline std::string Header(size_t width) {
    return Row(std::vector<std::string>(width, "h"));
}

// The interface root of the start scene, as the shipped one is laid out.
inline constexpr const char* UIRootXml = R"(
  <object name="UIRoot">
    <UIRoot/>
    <object name="UIRootCamera"><Camera orthographicSize="1"/></object>
    <object name="UIContainer"/>
    <object name="UIRootAnchor"/>
  </object>)";

inline constexpr const char* DefaultManagers = R"(
    <DataTableManager/>
    <DataCenter/>
    <UIManager/>
    <ScenesManager/>
    <InputManager/>
    <CameraController/>
    <AudioManager/>
    <object name="SceneAudio"><AudioSource/></object>)";

// A resource folder of its own for one test (sound files, say), removed afterwards.
class TempResources {
public:
    TempResources() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "frame-test-XXXXXX").string();
        if (::mkdtemp(pattern.data())) {
            root = pattern;
        }
    }
    ~TempResources() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    // A silent 16-bit mono WAV of the given length at 8000 Hz.
    void WriteWav(const std::string& path, float seconds) const {
        std::filesystem::path file = root / (path + ".wav");
        std::filesystem::create_directories(file.parent_path());
        const uint32_t rate = 8000;
        const uint32_t bytes = static_cast<uint32_t>(seconds * rate) * 2;
        std::ofstream out(file, std::ios::binary);
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i) {
                out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
            }
        };
        auto u16 = [&](uint16_t v) {
            out.put(static_cast<char>(v & 0xFF));
            out.put(static_cast<char>(v >> 8));
        };
        out.write("RIFF", 4);
        u32(36 + bytes);
        out.write("WAVEfmt ", 8);
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        out.write("data", 4);
        u32(bytes);
        std::string silence(bytes, '\0');
        out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
    }

    std::filesystem::path root;
};

struct Options {
    std::filesystem::path resourceRoot = "/nonexistent-resource-root";
    std::string managers = DefaultManagers;
    // Extra root objects of the start scene (a main camera, say).
    std::string extraObjects = R"(<object name="Main Camera" tag="MainCamera" position="0 0 -10">
                                    <Camera orthographicSize="2"/></object>)";
    std::vector<std::string> buildList = {"SceneStart", "Login", "MenuScene", "BattleMap",
                                          "Battle"};
    // Makes the preference store (an in-memory one when none is given).
    std::function<std::unique_ptr<platform::PreferenceStore>()> prefs;
};

class FrameEngine {
public:
    explicit FrameEngine(Options options = {})
        : engine(EngineOptions(options.resourceRoot, options.prefs ? options.prefs() : nullptr)) {
        RegisterGameComponents(engine.GetFactory());
        AddTables();
        engine.GetResources().AddText("Scenes/SceneStart", std::string("<scene>") + UIRootXml +
                                                               "<object name=\"GlobalScripts\">" +
                                                               options.managers + "</object>" +
                                                               options.extraObjects + "</scene>");
        engine.GetScenes().SetBuildList(options.buildList);
        ResetRegistry();
        GameStatusManager::Instance().SetGameState(GameState::GAME_STATE_INVALID);
        GameStatusManager::Instance().SetGameState(GameState::GAME_STATE_INVALID);
    }

    // Loads the start scene and fills the registry from its "GlobalScripts".
    void Boot() {
        engine.GetScenes().LoadScene("SceneStart");
        global = engine.FindObject("GlobalScripts");
        global->DontDestroyOnLoad(); // as the boot component does
        Globals& g = Globals::Instance();
        Fill(g.MUIManager);
        Fill(g.MScenesManager);
        Fill(g.MDataTableManager);
        Fill(g.MDataCenter);
        Fill(g.MAudioManager);
        Fill(g.MInputManager);
        Fill(g.MCameraController);
        // The managers' Awake ran before the registry was filled, as it may in a real boot.
        ui = g.MUIManager.Get();
    }

    // Empties the registry of an earlier test's managers; the debug flag stays as it is.
    static void ResetRegistry() {
        Globals& g = Globals::Instance();
        bool debug = g.MIsDebug;
        g = Globals();
        g.MIsDebug = debug;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.RunFrame();
        }
    }
    // Runs frames until the condition holds (at most `limit`); answers the frames run.
    template <class F> int FramesUntil(F&& condition, int limit = 600) {
        int n = 0;
        while (!condition() && n < limit) {
            engine.RunFrame();
            ++n;
        }
        return n;
    }

    void AddTemplate(const std::string& path, const std::string& xml) {
        engine.GetResources().AddText(path, xml);
    }
    void AddUIAnimation(const std::vector<std::string>& row) {
        uiAnimations += Row(row);
        engine.GetResources().AddText("Config/UIAnimationConfig", uiAnimations);
    }

    template <class T> T* Manager() const { return global ? global->GetComponent<T>() : nullptr; }

    platform::Engine engine;
    platform::GameObject* global = nullptr;
    UIManager* ui = nullptr;

private:
    static platform::EngineOptions EngineOptions(std::filesystem::path root,
                                                 std::unique_ptr<platform::PreferenceStore> prefs) {
        platform::EngineOptions o;
        o.resourceRoot = std::move(root);
        o.prefs = std::move(prefs);
        return o;
    }

    void AddTables() {
        auto& res = engine.GetResources();
        for (const char* name : AllTables) {
            res.AddText(std::string("Config/") + name, "header\n");
        }
        res.AddText("Config/GameGlobalConfig",
                    Header(10) + Row({"1", "1.5", "2", "1000", "2", "30", "1", "2", "4", "5"}));
        // Stages 1-42 with their drop-outs, so that the profile restores without complaint.
        std::string stages = Header(49);
        std::string drops = Header(5);
        for (int s = 1; s <= 42; ++s) {
            std::vector<std::string> cells(49, "1");
            cells[0] = std::to_string(s);
            cells[48] = std::to_string(100 + s);
            stages += Row(cells);
            drops += Row({std::to_string(100 + s), "drop",
                          MathEvaluate::FormatSkillPartsString(s, 1), "0.5", "1"});
        }
        res.AddText("Config/StageConfig", stages);
        res.AddText("Config/DropOutConfig", drops);
        res.AddText("Config/TipsConfig", Header(2) + Row({"1", "\"Build \"towers\" early\""}));
        res.AddText("Config/WordConfig", Header(4) + Row({"7", "CN7", "EN7", "JP7"}));
        uiAnimations = Header(13);
        res.AddText("Config/UIAnimationConfig", uiAnimations);
    }

    template <class T> void Fill(platform::Weak<T>& field) {
        T* c = global->GetComponent<T>();
        field = c ? c->template GetWeak<T>() : platform::Weak<T>();
    }

    std::string uiAnimations;
};

} // namespace frame_test
