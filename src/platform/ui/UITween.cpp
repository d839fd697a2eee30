/*
 * Advances a factor between 0 and 1 and hands its eased value to the subclass through Apply.
 * Animate uses up the delay first, then moves the factor by elapsed time over duration, and the
 * style decides what happens at the ends. The enabled flag doubles as the playing state: Play sets
 * it and a finished Once tween clears it. The stored factor is linear; easing is applied only on
 * the way to Apply.
 */
#include "platform/ui/UITween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/fx/EaseType.h"
#include "platform/log/Log.h"
#include "platform/object/Settings.h"

namespace platform {

void UITween::Configure(const Settings& settings) {
    mDuration = std::max(settings.GetFloat("duration", mDuration), 0.0f);
    SetDelay(settings.GetFloat("delay", mDelay));
    if (auto e = settings.Find("easing")) {
        if (*e == "linear") {
            mEasing = UIEasing::Linear;
        } else if (*e == "easeIn") {
            mEasing = UIEasing::EaseIn;
        } else if (*e == "easeOut") {
            mEasing = UIEasing::EaseOut;
        } else if (*e == "easeInOut") {
            mEasing = UIEasing::EaseInOut;
        } else if (*e == "bounce" || *e == "bounceIn") {
            mEasing = UIEasing::Bounce;
        } else if (*e == "bounceOut") {
            mEasing = UIEasing::BounceOut;
        } else {
            // An unknown name is logged and the easing set before stays in force; styles work the
            // same way.
            Log::Error(settings.Source() + ": tween easing \"" + *e +
                       "\" is not linear, easeIn, easeOut, easeInOut, bounce or bounceOut");
        }
    }
    if (auto s = settings.Find("style")) {
        if (*s == "once") {
            mStyle = UITweenStyle::Once;
        } else if (*s == "loop") {
            mStyle = UITweenStyle::Loop;
        } else if (*s == "pingPong") {
            mStyle = UITweenStyle::PingPong;
        } else {
            Log::Error(settings.Source() + ": tween style \"" + *s +
                       "\" is not once, loop or pingPong");
        }
    }
    mRealTime = settings.GetBool("realTime", mRealTime);
    SetEnabled(settings.GetBool("enabled", IsEnabled()));
}

void UITween::SetDelay(float seconds) {
    // NaN needs its own test because std::max(NaN, 0) returns NaN. The running delay restarts too,
    // so a call in mid-play makes the tween wait again.
    mDelay = std::isnan(seconds) ? 0.0f : std::max(seconds, 0.0f);
    mDelayLeft = mDelay;
}

// The ends are returned directly, which keeps them exact despite rounding in the curves. At t =
// 0.5 EaseIn gives about 0.29, EaseOut about 0.71 and EaseInOut 0.5.
float UITween::Ease(UIEasing easing, float t) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    constexpr float pi = std::numbers::pi_v<float>;
    switch (easing) {
    case UIEasing::Linear:
        return t;
    case UIEasing::EaseIn:
        return 1.0f - std::cos(0.5f * pi * t);
    case UIEasing::EaseOut:
        return std::sin(0.5f * pi * t);
    case UIEasing::EaseInOut:
        return 0.5f - 0.5f * std::cos(pi * t);
    case UIEasing::Bounce:
        return platform::Ease(EaseType::Bounce, t);
    case UIEasing::BounceOut:
        return 1.0f - platform::Ease(EaseType::Bounce, 1.0f - t);
    }
    return t;
}

void UITween::Play(bool forward) {
    mForward = forward;
    SetEnabled(true);
}

void UITween::ResetToBeginning() {
    mFactor = mForward ? 0.0f : 1.0f;
    mDelayLeft = mDelay;
    Apply(Ease(mEasing, mFactor), false);
}

void UITween::Sample(float factor) {
    mFactor = std::isnan(factor) ? 0.0f : std::clamp(factor, 0.0f, 1.0f);
    Apply(Ease(mEasing, mFactor), false);
}

bool UITween::IsPlaying() const {
    if (!IsEnabled()) {
        return false;
    }
    // Loop and PingPong have no end, so for them being enabled is enough.
    return mStyle != UITweenStyle::Once || (mForward ? mFactor < 1.0f : mFactor > 0.0f);
}

void UITween::AddFinished(FinishedEvent event) {
    if (event) {
        mFinished.push_back(std::move(event));
    }
}

void UITween::Animate() {
    if (mStyle == UITweenStyle::Once && !IsPlaying()) {
        SetEnabled(false); // finished earlier: enabling it again plays nothing
        return;
    }
    const Time& time = GetEngine().GetTime();
    float dt = mRealTime ? time.UnscaledDeltaTime() : time.DeltaTime();
    // Written as a negation so that a NaN step is turned away as well.
    if (!(dt > 0.0f)) {
        return; // paused
    }
    if (mDelayLeft > 0.0f) {
        mDelayLeft -= dt;
        if (mDelayLeft > 0.0f) {
            return;
        }
        // Time beyond the delay moves the tween in this same frame: with 0.1 s left and a 0.25 s
        // step, 0.15 s remains.
        dt = -mDelayLeft;
        mDelayLeft = 0.0f;
    }
    // A zero duration covers the whole range in one step.
    float step = mDuration > 0.0f ? dt / mDuration : 1.0f;
    float direction = mForward ? 1.0f : -1.0f;
    mFactor += direction * step;

    switch (mStyle) {
    case UITweenStyle::Once:
        if (mFactor >= 1.0f || mFactor <= 0.0f) {
            mFactor = std::clamp(mFactor, 0.0f, 1.0f);
            Apply(Ease(mEasing, mFactor), true);
            // Disabling comes before the events, so one that calls Play leaves the tween enabled.
            SetEnabled(false);
            auto events = mFinished; // an event may add events or start this tween again
            auto self = GetWeak<UITween>();
            for (auto& e : events) {
                e();
                if (!self) {
                    break;
                }
            }
            return;
        }
        break;
    case UITweenStyle::Loop:
        // Wraps in both directions: 1.3 becomes 0.3, and -0.2 in reverse becomes 0.8.
        mFactor -= std::floor(mFactor);
        break;
    case UITweenStyle::PingPong:
        // Reflect at either end; a long step may bounce more than once.
        for (int guard = 0; guard < 8 && (mFactor > 1.0f || mFactor < 0.0f); ++guard) {
            // 1.3 becomes 0.7 with the direction turned; 2.4 becomes -0.4, then 0.4, and turns
            // twice. The clamp below catches steps too long for eight reflections.
            mFactor = mFactor > 1.0f ? 2.0f - mFactor : -mFactor;
            mForward = !mForward;
        }
        mFactor = std::clamp(mFactor, 0.0f, 1.0f);
        break;
    }
    Apply(Ease(mEasing, mFactor), false);
}

} // namespace platform
