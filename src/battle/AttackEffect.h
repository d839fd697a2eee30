#pragma once

#include "platform/object/Component.h"

// A unit's attack effect, kept for reuse: each unit builds its effect from its template once and
// shows it again at every blow (Replay), so fighting frames build no objects. The effect hides
// itself when its clip ends; it goes with whatever it is attached to.
class AttackEffect : public platform::Component {
public:
    void Start() override;
    // Shows the effect again from its first frame.
    void Replay();

private:
    void Hide();
};
