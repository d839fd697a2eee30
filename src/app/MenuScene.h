#pragma once

#include "platform/object/Component.h"
#include "platform/object/Weak.h"

class UIWindow;

// The controller of the menu scene: opens the menu panel, makes sure a hidden achievement
// panel exists for the achievement checks, and closes a leftover stage briefing.
class MenuScene : public platform::Component {
public:
    void Awake() override;

    platform::Weak<UIWindow> mUIPanelMenu;
};
