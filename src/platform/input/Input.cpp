/*
 * Collects raw touch, key and wheel events between frames and turns them into the state that game
 * code reads. Touch and key calls only change mFingers or queue in mKeyEvents; wheel notches go to
 * mWheel, which plays them back as injected touches. BeginFrame then works out each finger's phase
 * and movement, drops the fingers whose end it has just reported, and replays the queued keys in
 * order.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace platform {

void Input::InjectTouchDown(int fingerId, glm::vec2 position) {
    // A second down for a finger still on the screen only moves it. One whose lift is waiting to
    // be reported does not match, so the new press gets its own entry.
    for (auto& f : mFingers) {
        if (f.id == fingerId && !f.ended && !f.canceled) {
            f.position = position;
            return;
        }
    }
    mFingers.push_back({fingerId, position, position, true, false, false});
}

void Input::InjectTouchMove(int fingerId, glm::vec2 position) {
    for (auto& f : mFingers) {
        if (f.id == fingerId && !f.ended && !f.canceled) {
            f.position = position;
            return;
        }
    }
}

void Input::InjectTouchUp(int fingerId, glm::vec2 position) {
    for (auto& f : mFingers) {
        if (f.id == fingerId && !f.ended && !f.canceled) {
            f.position = position;
            f.ended = true;
            return;
        }
    }
}

void Input::InjectTouchCancel(int fingerId) {
    for (auto& f : mFingers) {
        if (f.id == fingerId && !f.ended) {
            f.canceled = true;
        }
    }
}

void Input::InjectKeyDown(const std::string& key) {
    mKeyEvents.emplace_back(key, true);
}
void Input::InjectKeyUp(const std::string& key) {
    mKeyEvents.emplace_back(key, false);
}

void Input::InjectWheel(glm::vec2 position, int clicks, float pixelScale) {
    mWheel.Notch(*this, position, clicks, pixelScale);
}

void Input::ReleaseAll() {
    // Without this the pinch would still count as active, and a later notch would not put new
    // fingers down.
    mWheel.Drop();
    for (auto& f : mFingers) {
        if (!f.ended) {
            f.canceled = true;
        }
    }
    for (const auto& k : mKeysHeld) {
        mKeyEvents.emplace_back(k, false);
    }
}

void Input::BeginFrame() {
    // Comes first because it injects into mFingers, so the pinch's step belongs to this frame.
    mWheel.Advance(*this);
    mTouches.clear();
    for (auto& f : mFingers) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        // A new finger shows no movement, even if it moved before its first frame: down at x 10,
        // moved to 14, it begins at 14 with delta 0.
        t.deltaPosition = f.began ? glm::vec2(0.0f) : f.position - f.lastFramePosition;
        if (f.canceled) {
            t.phase = TouchPhase::Canceled;
        } else if (f.began) {
            t.phase = TouchPhase::Began;
        } else if (f.ended) {
            t.phase = TouchPhase::Ended;
        } else if (t.deltaPosition != glm::vec2(0.0f)) {
            t.phase = TouchPhase::Moved;
        } else {
            t.phase = TouchPhase::Stationary;
        }
        mTouches.push_back(t);
        f.lastFramePosition = f.position;
        f.began = false;
    }
    // A finger that went down and up between two frames still shows as Began this frame and
    // Ended the next.
    // In place: a finger held down is a steady frame, which must not allocate.
    size_t kept = 0;
    for (size_t i = 0; i < mFingers.size(); ++i) {
        // The loop above pushed one touch per finger in the same order, so index i means the same
        // finger in both lists.
        bool reported =
            mTouches[i].phase == TouchPhase::Ended || mTouches[i].phase == TouchPhase::Canceled;
        if (!reported) {
            mFingers[kept++] = mFingers[i];
        }
    }
    mFingers.resize(kept);

    mKeysDown.clear();
    std::vector<std::pair<std::string, bool>> later;
    for (const auto& [key, down] : mKeyEvents) {
        if (down) {
            // A repeated down for a key already held does not count as a new press.
            if (!mKeysHeld.count(key)) {
                mKeysDown.insert(key);
            }
            mKeysHeld.insert(key);
        } else if (mKeysDown.count(key)) {
            // Pressed and released between two frames: down for this frame, up the next.
            later.emplace_back(key, false);
        } else {
            mKeysHeld.erase(key);
        }
    }
    mKeyEvents = std::move(later);
}

} // namespace platform
