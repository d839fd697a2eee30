#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/anim/ClipLibrary.h"
#include "platform/object/Callback.h"
#include "platform/object/Component.h"

namespace platform {

// Plays named clips of the clip library on its object's sprite renderer, on game time. A loop
// clip keeps going; a once clip stops on its last frame and calls the completion callback once.
// Frames that carry an event call the event callback when they are shown.
class SpriteAnimator : public Component {
public:
    void Configure(const Settings& settings) override;
    void Start() override;
    void Animate() override;

    // Plays a clip from its first frame, unless it is already the clip playing. False (and
    // nothing changes) when the library has no such clip.
    bool Play(std::string_view clip);
    bool PlayFromStart(std::string_view clip);
    void Stop();
    void Pause(bool paused) { mPaused = paused; }

    bool IsPlaying() const { return mClip != nullptr && mPlaying; }
    bool IsPlaying(std::string_view clip) const;
    const AnimationClip* CurrentClip() const { return mClip; }
    int CurrentFrame() const { return mFrame; }

    // Set from a component's hook, a callback that throws is logged against that component and
    // the step goes on.
    Callback<void(SpriteAnimator&, const AnimationClip&)> AnimationCompleted;
    Callback<void(SpriteAnimator&, const AnimationClip&, int frame)> AnimationEventTriggered;

private:
    void ShowFrame(int frame);

    static constexpr double MaxFrameCount = 1e15;

    std::string mDefaultClip;
    const AnimationClip* mClip = nullptr;
    double mClipTime = 0.0;
    int mFrame = -1;
    long long mLastReached = -1; // frames counted from the clip's start, across loops
    bool mPlaying = false;
    bool mPaused = false;
    uint64_t mPlayId = 0; // changes whenever a clip starts, to notice callbacks that replay
};

} // namespace platform
