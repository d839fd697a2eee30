#include "app/Starter.h"

#include "app/GlobalsBoot.h"
#include "core/GameStatusManager.h"
#include "core/Globals.h"
#include "platform/Engine.h"

void Starter::Awake() {
    GetEngine().SetRunInBackground(true);
    GetEngine().SetScreenSleep(false);
    GlobalsBoot::Awake(GetEngine());
    GetGameObject().DontDestroyOnLoad();
}

void Starter::Start() {
    GameStatusManager::Instance().Initialize();
    GameStatusManager::Instance().SetGameState(GameState::GAME_STATE_INITIAL);
}

void Starter::OnApplicationQuit() {
    Globals::Instance().QuitGame();
}
