#pragma once

#include "platform/object/Component.h"

// The boot component on "GlobalScripts": fills the registry when created (which starts the
// change to the login scene), keeps its object across scene loads, moves the game state to
// INITIAL on its first frame and quits the game with the application.
class Starter : public platform::Component {
public:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;
};
