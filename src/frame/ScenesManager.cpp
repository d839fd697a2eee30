/*
 * Carries out a scene change as a coroutine that spans several frames. ChangeScene does the
 * immediate part, showing the loading panel and setting the loading state, then starts
 * DoChangeScene for the rest. That routine closes panels, awaits the load and ends in the
 * requested state, or in the previous one if the load fails. mSceneName links one change to the
 * next: it is written after a successful load and tells the next change which panels to close.
 */
#include "frame/ScenesManager.h"

#include <memory>

#include "core/GameStatusManager.h"
#include "core/Globals.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "tables/GameDefines.h"
#include "ui/UIManager.h"
#include "ui/UIPanelLoading.h"

void ScenesManager::Awake() {
    mSceneID = -1;
    mSceneName.clear();
}

void ScenesManager::ChangeScene(const std::string& levelName, GameState mGameState) {
    platform::Engine& engine = GetEngine();
    if (engine.GetScenes().ActiveSceneIndex() != 0) {
        UIManager* ui = Globals::Resolve(Globals::Instance().MUIManager, *this);
        if (UIPanelLoading* loading = ui ? ui->GetUIPanel<UIPanelLoading>(true) : nullptr) {
            loading->GetTipsData();
            loading->SetAnimation(true);
        }
    }
    // The failure path returns to MGameLastState, so it relies on this being the only state change
    // between the old state and the end of the load.
    GameStatusManager::Instance().SetGameState(GameState::GAME_STATE_LOADING);
    StartRoutine(DoChangeScene(levelName, mGameState));
}

// levelName is taken by value: the routine goes on after ChangeScene has returned, when a
// reference to the caller's string could dangle.
platform::Routine ScenesManager::DoChangeScene(std::string levelName, GameState mGameState) {
    platform::Engine& engine = GetEngine();
    if (engine.GetScenes().ActiveSceneName() != GameDefines::StartScene) {
        co_await platform::WaitForSeconds{1.0f};
    }
    // Has to run before mSceneName takes the new name, since it picks the panels by the scene
    // being left.
    DestoryUI();
    DestoryUIForMenuScene(levelName);
    std::shared_ptr<platform::AsyncOperation> load = engine.GetScenes().LoadSceneAsync(levelName);
    // A load that is already done skips the loop; otherwise IsDone is asked again after each
    // resume.
    while (!load->IsDone()) {
        co_await load;
    }
    // Looked up after the load, so that no panel pointer is held across a co_await.
    UIManager* ui = Globals::Resolve(Globals::Instance().MUIManager, *this);
    UIPanelLoading* loading = ui ? ui->GetUIPanel<UIPanelLoading>() : nullptr;
    if (load->Failed()) {
        // The old scene is still there; give the player back what they had.
        platform::Log::Error("ChangeScene: scene " + levelName + " could not be loaded");
        GameStatusManager::Instance().SetGameState(GameStatusManager::Instance().MGameLastState());
        if (loading) {
            loading->SetAnimation(false);
        }
        co_return;
    }
    engine.GetScenes().UnloadUnusedAssets();
    // Reached only on success, so after a failed load the name still matches the scene that
    // stayed.
    mSceneName = levelName;
    GameStatusManager::Instance().SetGameState(mGameState);
    if (loading) {
        loading->SetAnimation(false);
    }
}

void ScenesManager::DestoryUI() {
    if (mSceneName == GameDefines::BattleMapScene) {
        CloseIfRegistered("UIPanelShop");
        CloseIfRegistered("UIPanelMonsterUpgrade");
        CloseIfRegistered("UIPanelWish");
    } else if (mSceneName == GameDefines::BattleScene) {
        CloseIfRegistered("UIPanelBattle");
    }
}

void ScenesManager::DestoryUIForMenuScene(std::string_view levelName) {
    if (levelName == GameDefines::MenuScene) {
        CloseIfRegistered("UIPanelAchieve");
    }
}

void ScenesManager::CloseIfRegistered(std::string_view panelName) {
    UIManager* ui = Globals::Resolve(Globals::Instance().MUIManager, *this);
    // A panel that is not found is passed over, so the callers above can name panels that may not
    // exist at the moment.
    if (UIWindow* w = ui ? ui->FindUIPanel(panelName) : nullptr) {
        w->CallWhenFinished();
    }
}
