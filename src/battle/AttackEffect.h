#pragma once

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Weak.h"

namespace platform {
class SpriteAnimator;
class SpriteRenderer;
} // namespace platform

// A unit's attack effect, kept for reuse: each unit builds its effect from its template once and
// shows it again at every blow (Replay), so fighting frames build no objects. The effect hides
// when its clip ends (its pictures faded to nothing, the object left active, since waking an
// object again costs more than a blow should); it goes with whatever it is attached to.
class AttackEffect : public platform::Component {
public:
    void Start() override;
    // Shows the effect again from its first frame.
    void Replay();
    bool IsShowing() const { return mShowing; }

private:
    void Show(bool on);

    platform::Weak<platform::SpriteAnimator> mAnimator;
    // Each picture with the alpha its template gave it.
    struct Picture {
        platform::Weak<platform::SpriteRenderer> renderer;
        float alpha;
    };
    std::vector<Picture> mPictures;
    bool mShowing = true;
};
