#pragma once

#include "core/GameState.h"
#include "core/Singleton.h"

// The holder of the current top-level game state and the one before it. Any code may set the
// state; there are no transition rules.
class GameStatusManager : public Singleton<GameStatusManager> {
public:
    GameState MGameState() const { return mGameState; }
    // Never assigned: always GAME_STATE_INVALID.
    GameState MGameNextState() const { return mGameNextState; }
    GameState MGameLastState() const { return mGameLastState; }

    // Current state := INITIAL; the last state is not touched.
    void Initialize();
    // Last state := current, current := state.
    void SetGameState(GameState state);
    // Current state := INVALID.
    void Release();

private:
    GameState mGameState = GameState::GAME_STATE_INVALID;
    GameState mGameNextState = GameState::GAME_STATE_INVALID;
    GameState mGameLastState = GameState::GAME_STATE_INVALID;
};
