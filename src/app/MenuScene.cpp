/*
 * Opens the menu panel first, then creates the achievement panel only if there is none, so one
 * that already exists is not hidden again; without the UI manager nothing happens.
 */
#include "app/MenuScene.h"

#include "core/Globals.h"
#include "ui/UIManager.h"

void MenuScene::Awake() {
    UIManager* ui = Globals::Instance().MUIManager.Get();
    if (!ui) {
        return;
    }
    UIWindow* menu = ui->GetUIPanel("UIPanelMenu");
    mUIPanelMenu = menu ? menu->GetWeak<UIWindow>() : platform::Weak<UIWindow>();
    if (!ui->HasUIPanel("UIPanelAchieve")) {
        if (UIWindow* achieve = ui->GetUIPanel("UIPanelAchieve", true)) {
            achieve->HideWindow(false);
        }
    }
    if (UIWindow* story = ui->FindUIPanel("UIPanelStory")) {
        story->Close();
    }
}
