#pragma once

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Weak.h"

namespace platform {
class UIWidget;
}

// The battle's screen flash, a manager on "GlobalScripts" reached as Globals.MBattleManager: the
// kill-all strike whitens the screen, holds it white for half a second and clears it at once.
// WhiteEffect is a full-screen white interface sprite, found at the path the setting
// "whiteEffect" names (none: no flash to show, the strike works all the same).
class BattleManager : public platform::Component {
public:
    void Configure(const platform::Settings& settings) override;
    void Start() override;
    void Update() override;

    // Starts the flash.
    void WhiteEffectStart() { isStart = true; }
    bool IsFlashing() const { return isStart; }

    platform::Weak<platform::UIWidget> WhiteEffect;
    // Alpha gained per second, and how long the screen stays white.
    float speed = 1.5f;
    float mTime = 0.5f;
    // Kept for the panels; the game does not read it.
    int SceneID() const { return sceneID; }

private:
    bool isStart = false;
    int sceneID = -1;
    std::string mWhiteEffectPath;
};
