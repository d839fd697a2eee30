/*
 * Checks how the game status keeps its current, last and next state through changes,
 * initialization and release.
 */
#include "core/GameStatusManager.h"

#include <gtest/gtest.h>

namespace {

// After login and then battle, battle is current and login is last. The next state is not touched
// by SetGameState.
TEST(GameStatusManager, SetGameStateKeepsThePreviousStateAsTheLast) {
    GameStatusManager status;
    status.SetGameState(GameState::GAME_STATE_LOGIN);
    status.SetGameState(GameState::GAME_STATE_BATTLE);
    EXPECT_EQ(status.MGameState(), GameState::GAME_STATE_BATTLE);
    EXPECT_EQ(status.MGameLastState(), GameState::GAME_STATE_LOGIN);
    EXPECT_EQ(status.MGameNextState(), GameState::GAME_STATE_INVALID);
}

// The last state stays at login and does not become the battle map, so neither call goes through
// the usual shift of current to last.
TEST(GameStatusManager, InitializeAndReleaseChangeOnlyTheCurrentState) {
    GameStatusManager status;
    status.SetGameState(GameState::GAME_STATE_LOGIN);
    status.SetGameState(GameState::GAME_STATE_BATTLEMAP);
    status.Initialize();
    EXPECT_EQ(status.MGameState(), GameState::GAME_STATE_INITIAL);
    EXPECT_EQ(status.MGameLastState(), GameState::GAME_STATE_LOGIN);
    status.Release();
    EXPECT_EQ(status.MGameState(), GameState::GAME_STATE_INVALID);
    EXPECT_EQ(status.MGameLastState(), GameState::GAME_STATE_LOGIN);
}

// The state set here remains in the shared instance after the test.
TEST(GameStatusManager, InstanceIsOneObjectForTheProcess) {
    GameStatusManager& a = GameStatusManager::Instance();
    a.SetGameState(GameState::GAME_STATE_SELECTSCENE);
    EXPECT_EQ(&GameStatusManager::Instance(), &a);
    EXPECT_EQ(GameStatusManager::Instance().MGameState(), GameState::GAME_STATE_SELECTSCENE);
}

} // namespace
