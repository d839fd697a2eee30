#include "app/Starter.h"

#include "app/GameStatusManager.h"
#include "app/Globals.h"

void Starter::Awake() {
    Globals::Instance().Awake(GetEngine());
    GetGameObject().DontDestroyOnLoad();
}

void Starter::Start() {
    GameStatusManager::Instance().Initialize();
    GameStatusManager::Instance().SetGameState(GameState::GAME_STATE_INITIAL);
}

void Starter::OnApplicationQuit() {
    Globals::Instance().QuitGame();
}
