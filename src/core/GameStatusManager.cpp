/*
 * Records game state changes without checks; setting one state twice leaves last and current state
 * equal.
 */
#include "core/GameStatusManager.h"

void GameStatusManager::Initialize() {
    mGameState = GameState::GAME_STATE_INITIAL;
}

void GameStatusManager::SetGameState(GameState state) {
    mGameLastState = mGameState;
    mGameState = state;
}

void GameStatusManager::Release() {
    mGameState = GameState::GAME_STATE_INVALID;
}
