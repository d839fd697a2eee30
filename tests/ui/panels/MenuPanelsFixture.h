#pragma once

// The frame fixture with the shipped layouts of the login, help, menu and message panels, a
// few word rows (quoted as the shipped table stores them), the login backdrop and empty target
// scenes, so that the panels' buttons can be clicked and their scene changes carried out.

#include <fstream>
#include <sstream>
#include <string>

#include "../FrameFixture.h"
#include "core/GameStatusManager.h"
#include "core/Globals.h"
#include "frame/ScenesManager.h"
#include "platform/ui/UIButton.h"
#include "profile/DataCenter.h"
#include "tables/GameDefines.h"
#include "ui/UIManager.h"
#include "ui/UIPanelLabelTip.h"

namespace menu_test {

inline std::string ShippedLayout(const std::string& name) {
    std::ifstream in(std::string(CD_SOURCE_RESOURCES) + "/UIPanel/" + name + ".xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class MenuPanels {
public:
    MenuPanels() {
        for (const char* name : {"UIPanelLogin", "UIPanelGameHelp", "UIPanelMenu",
                                 "UIPanelLabelTip", "UIPanelLoginBackground"}) {
            fx.AddTemplate(std::string("UIPanel/") + name, ShippedLayout(name));
        }
        std::string words = frame_test::Header(4);
        for (int id : {100, 104, 106, 107, 108, 109, 110, 111, 112, 113, 125, 126, 127, 132, 149,
                       150, 151, 152, 279}) {
            std::string w = std::to_string(id);
            words += frame_test::Row({w, "CN" + w, "EN" + w, "JP" + w});
        }
        for (int id : {280, 281, 282, 283, 284, 285, 286, 287}) {
            std::string w = std::to_string(id);
            words += frame_test::Row(
                {w, "\"CN" + w + "\"", "\"Topic " + w + "\\r\\nline\"", "\"JP" + w + "\""});
        }
        // Refusals: quoted, with quotes inside that the strip must not show either.
        for (int id : {2537, 2538, 2810}) {
            std::string w = std::to_string(id);
            words += frame_test::Row(
                {w, "\"CN" + w + "\"", "\"Locked \"" + w + "\"\"", "\"JP" + w + "\""});
        }
        fx.engine.GetResources().AddText("Config/WordConfig", words);
        for (const char* scene : {"Login", "MenuScene", "BattleMap", "Battle"}) {
            fx.engine.GetResources().AddText(std::string("Scenes/") + scene, "<scene/>");
        }
        fx.Boot();
        Globals::Instance().MIsDebug = false;
        GameStatusManager::Instance().SetGameState(GameState::GAME_STATE_SELECTSCENE);
    }
    ~MenuPanels() { Globals::Instance().MIsDebug = false; }

    DataCenter& Data() { return *fx.Manager<DataCenter>(); }
    ScenesManager& Scenes() { return *fx.Manager<ScenesManager>(); }
    UIManager& UI() { return *fx.ui; }

    // Clicks a button by its layout field.
    static void Click(const platform::Weak<platform::UIButton>& button) {
        ASSERT_NE(button.Get(), nullptr);
        button->Click();
    }
    // The scene the change asked for once it is done, with the state it set ("" when none
    // was asked for).
    std::string FinishSceneChange() {
        if (GameStatusManager::Instance().MGameState() != GameState::GAME_STATE_LOADING) {
            return "";
        }
        fx.FramesUntil([] {
            return GameStatusManager::Instance().MGameState() != GameState::GAME_STATE_LOADING;
        });
        return Scenes().GetCurrentSceneName();
    }
    GameState State() const { return GameStatusManager::Instance().MGameState(); }
    // The message strip's text, "" when none shows.
    std::string Tip() {
        auto* tip = dynamic_cast<UIPanelLabelTip*>(UI().FindUIPanel("UIPanelLabelTip"));
        return tip ? tip->GetDescription() : "";
    }

    frame_test::FrameEngine fx;
};

} // namespace menu_test
