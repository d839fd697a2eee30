#pragma once

#include "platform/object/Component.h"
#include "platform/object/Weak.h"

class UIWindow;

// The controller of the login scene: opens the login panel and, under the anchored parent,
// the login background when the scene is built; starts the login music on its first frame.
class LoginScene : public platform::Component {
public:
    void Awake() override;
    void Start() override;

    platform::Weak<UIWindow> mUIPanelLogin;
};
