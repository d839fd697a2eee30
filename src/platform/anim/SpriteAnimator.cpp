#include "platform/anim/SpriteAnimator.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/object/Settings.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

void SpriteAnimator::Configure(const Settings& s) {
    mDefaultClip = s.GetString("clip");
}

void SpriteAnimator::Start() {
    if (!mDefaultClip.empty() && !mClip) {
        Play(mDefaultClip);
    }
}

bool SpriteAnimator::IsPlaying(std::string_view clip) const {
    return IsPlaying() && mClip->name == clip;
}

bool SpriteAnimator::Play(std::string_view clip) {
    if (mClip && mPlaying && mClip->name == clip) {
        return true;
    }
    return PlayFromStart(clip);
}

bool SpriteAnimator::PlayFromStart(std::string_view clip) {
    const AnimationClip* c = GetEngine().GetClips().Find(clip);
    if (!c) {
        return false;
    }
    mClip = c;
    mClipTime = 0.0;
    mFrame = -1;
    mLastReached = -1;
    mPlaying = true;
    ++mPlayId;
    ShowFrame(0);
    return true;
}

void SpriteAnimator::Stop() {
    mPlaying = false;
}

void SpriteAnimator::ShowFrame(int frame) {
    if (!mClip || frame == mFrame) {
        return;
    }
    mFrame = frame;
    if (auto* r = GetGameObject().GetComponent<SpriteRenderer>()) {
        r->SetSprite(mClip->frames[static_cast<size_t>(frame)].spriteName);
    }
}

void SpriteAnimator::Animate() {
    if (!mClip || !mPlaying || mPaused) {
        return;
    }
    const AnimationClip* clip = mClip;
    uint64_t playId = mPlayId;
    long long count = static_cast<long long>(clip->frames.size());
    mClipTime += GetEngine().GetTime().DeltaTime();
    // A frame count past any real play time (a huge time scale) holds at the cap rather than
    // overflowing the conversion.
    double position = std::floor(mClipTime * clip->fps + 1e-6);
    long long reached = position < MaxFrameCount ? static_cast<long long>(position)
                                                 : static_cast<long long>(MaxFrameCount);
    bool once = clip->wrap == WrapMode::Once;
    long long last = once ? std::min(reached, count - 1) : reached;
    // Every frame reached since the last step is shown in turn, so no event frame is skipped;
    // a step that covers several passes of a loop shows the last whole pass only.
    long long first = std::max(mLastReached + 1, last - count + 1);
    for (long long a = first; a <= last; ++a) {
        int f = static_cast<int>(a % count);
        ShowFrame(f);
        mLastReached = a;
        if (!clip->frames[static_cast<size_t>(f)].event.empty() && AnimationEventTriggered) {
            AnimationEventTriggered.Invoke(*this, "AnimationEventTriggered", *this, *clip, f);
            if (mPlayId != playId) {
                return; // the callback started another clip
            }
        }
    }
    if (once && reached >= count) {
        mPlaying = false;
        if (AnimationCompleted) {
            AnimationCompleted.Invoke(*this, "AnimationCompleted", *this, *clip);
        }
    }
}

} // namespace platform
