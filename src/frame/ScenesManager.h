#pragma once

#include <string>
#include <string_view>

#include "core/GameState.h"
#include "platform/object/Component.h"
#include "platform/time/Routine.h"

// Every change of scene: shows the loading curtain (except when leaving the start scene), sets
// GAME_STATE_LOADING, waits one second of game time, closes the panels of the scene being left,
// loads the new scene asynchronously and finally sets the requested game state and opens the
// curtain. Lives on the global object, so SceneID (the stage to play) and a running change
// survive the load.
class ScenesManager : public platform::Component {
public:
    void Awake() override;

    void ChangeScene(const std::string& levelName, GameState mGameState);

    // The panels of the scene being left: the map's shop, upgrade and wish panels (the line-up
    // panel stays), or the battle panel.
    void DestoryUI();
    // The achievement panel, when the target is the menu scene (which builds a fresh one).
    void DestoryUIForMenuScene(std::string_view levelName);

    // 0 tutorial, 1-126 map stages, 127 endless; -1 until a caller sets it.
    int SceneID() const { return mSceneID; }
    void SetSceneID(int id) { mSceneID = id; }
    // The scene last loaded through ChangeScene; empty before the first.
    const std::string& GetCurrentSceneName() const { return mSceneName; }

private:
    platform::Routine DoChangeScene(std::string levelName, GameState mGameState);
    void CloseIfRegistered(std::string_view panelName);

    std::string mSceneName;
    int mSceneID = -1;
};
