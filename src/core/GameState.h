#pragma once

#include <cstdint>

// The top-level state of the game, held by GameStatusManager. The scene flow sets LOADING at
// the start of every scene change and the target state at its end.
enum class GameState : int32_t {
    GAME_STATE_INVALID = 0,
    GAME_STATE_INITIAL = 1,
    GAME_STATE_LOGIN = 2,
    GAME_STATE_LOADING = 3,
    GAME_STATE_ROLE_CREATE = 4,
    GAME_STATE_BATTLE = 5,
    GAME_STATE_BOSSBATTLE = 6,
    GAME_STATE_QUIT = 7,
    GAME_STATE_BATTLEMAP = 8,
    GAME_STATE_SELECTSCENE = 9,
};
