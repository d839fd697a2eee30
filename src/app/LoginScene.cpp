/*
 * Opens the login panel before its background and keeps only a weak reference to the panel; panels
 * and music each depend on their own manager and are skipped without it.
 */
#include "app/LoginScene.h"

#include "core/Globals.h"
#include "frame/AudioManager.h"
#include "ui/UIManager.h"
#include "ui/UIPanelLoginBackground.h"

void LoginScene::Awake() {
    UIManager* ui = Globals::Instance().MUIManager.Get();
    if (!ui) {
        return;
    }
    UIWindow* login = ui->GetUIPanel("UIPanelLogin");
    mUIPanelLogin = login ? login->GetWeak<UIWindow>() : platform::Weak<UIWindow>();
    ui->GetUIPanel<UIPanelLoginBackground>(true);
}

void LoginScene::Start() {
    if (AudioManager* audio = Globals::Instance().MAudioManager.Get()) {
        audio->SceneMusic("NewMusic/VictoryIsLife");
    }
}
