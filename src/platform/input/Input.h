#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/WheelPinch.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are screen pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};
    glm::vec2 deltaPosition{0.0f}; // movement since the last frame
};

// Touches and keys of the current frame. Backends (and tests, through the Inject calls) report
// raw events; BeginFrame turns them into this frame's touches with their phases and movements.
class Input {
public:
    int TouchCount() const { return static_cast<int>(mTouches.size()); }
    const Touch& GetTouch(int index) const { return mTouches.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& Touches() const { return mTouches; }

    // Keys by name ("Escape", "1".."8", "F11", ...): down this frame, or held.
    bool GetKeyDown(const std::string& key) const { return mKeysDown.count(key) != 0; }
    bool GetKey(const std::string& key) const { return mKeysHeld.count(key) != 0; }

    // Raw events, applied at the start of the next frame. Positions in screen pixels.
    void InjectTouchDown(int fingerId, glm::vec2 position);
    void InjectTouchMove(int fingerId, glm::vec2 position);
    void InjectTouchUp(int fingerId, glm::vec2 position);
    void InjectTouchCancel(int fingerId);
    void InjectKeyDown(const std::string& key);
    void InjectKeyUp(const std::string& key);
    void ReleaseAll();

    // The mouse wheel, as a pinch about a point (see WheelPinch): clicks above 0 are turned
    // away from the user and spread the fingers. pixelScale: screen pixels per pixel of a
    // 720-high screen.
    void InjectWheel(glm::vec2 position, int clicks, float pixelScale);
    bool WheelPinchActive() const { return mWheel.Active(); }
    // Lifts the wheel's fingers now, for a gesture that takes their place.
    void EndWheelPinch() { mWheel.End(*this); }

    // Engine side: builds this frame's touches from the events since the last frame.
    void BeginFrame();

private:
    struct Finger {
        int id;
        glm::vec2 position;
        glm::vec2 lastFramePosition;
        bool began;
        bool ended;
        bool canceled;
    };
    std::vector<Finger> mFingers;
    std::vector<Touch> mTouches;
    std::set<std::string> mKeysDown;
    std::set<std::string> mKeysHeld;
    std::vector<std::pair<std::string, bool>> mKeyEvents; // key, down
    WheelPinch mWheel;
};

} // namespace platform
