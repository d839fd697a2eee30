/*
 * Connects the title screen's start button to the menu scene and its help button to the help
 * panel. OnCreate finds the buttons and Init then binds two of them, so the lookup must come
 * first. Both handlers also act on the login backdrop: starting closes it, while asking for help
 * only dims it.
 */
#include "ui/panels/UIPanelLogin.h"

#include <string>

#include "core/GameState.h"
#include "core/Globals.h"
#include "frame/AudioManager.h"
#include "frame/ScenesManager.h"
#include "tables/GameDefines.h"
#include "ui/UICommon.h"
#include "ui/UIManager.h"
#include "ui/UIPanelLoginBackground.h"
#include "ui/panels/UIPanelGameHelp.h"

void UIPanelLogin::OnCreate() {
    // A name the layout lacks leaves its field empty, which is why each later use tests Get()
    // first.
    auto bind = [this](platform::Weak<platform::UIButton>& field, std::string_view name) {
        if (auto* button = FindLayoutComponent<platform::UIButton>(name)) {
            field = button->GetWeak<platform::UIButton>();
        }
    };
    bind(mLoginButton, "mLoginButton");
    bind(mRateButton, "mRateButton");
    bind(mWeiboButton, "mWeiboButton");
    bind(mGameHelp, "mGameHelp");
    bind(mGetDiamondButton, "mGetDiamondButton");
}

void UIPanelLogin::Init() {
    // The captioned buttons hold word ids in their layout.
    for (auto* field : {&mLoginButton, &mGameHelp, &mGetDiamondButton}) {
        if (platform::UIButton* b = field->Get()) {
            UICommon::SetLabelLanguage(b->GetGameObject());
        }
    }
    if (platform::UIButton* b = mLoginButton.Get()) {
        b->AddClick([this] { OnLoginButton(); });
    }
    if (platform::UIButton* b = mGameHelp.Get()) {
        b->AddClick([this] { OnGameHelp(); });
    }
}

void UIPanelLogin::OnLoginButton() {
    Globals& g = Globals::Instance();
    UIManager* ui = Globals::Resolve(g.MUIManager, *this);
    // Each manager is checked on its own, so a missing one skips only its step: without audio the
    // scene still changes.
    if (ui) {
        if (UIWindow* background = ui->FindUIPanel(UIPanelLoginBackground::ClassWindowName)) {
            background->CloseWithNoAnimation();
        }
    }
    CloseWithNoAnimation();
    if (AudioManager* audio = Globals::Resolve(g.MAudioManager, *this)) {
        audio->HitSound("LogInStage");
    }
    if (ScenesManager* scenes = Globals::Resolve(g.MScenesManager, *this)) {
        scenes->ChangeScene(std::string(GameDefines::MenuScene), GameState::GAME_STATE_SELECTSCENE);
    }
}

void UIPanelLogin::OnGameHelp() {
    UIManager* ui = Globals::Resolve(Globals::Instance().MUIManager, *this);
    if (!ui) {
        return;
    }
    // The backdrop is dimmed before the help panel opens; the back button of UIPanelGameHelp
    // passes true to undo this. If no backdrop is found the cast gives null and help still opens.
    if (auto* background = dynamic_cast<UIPanelLoginBackground*>(
            ui->FindUIPanel(UIPanelLoginBackground::ClassWindowName))) {
        background->ChangeLoginBackgroundShader(false);
    }
    ui->GetUIPanel<UIPanelGameHelp>(true);
}
