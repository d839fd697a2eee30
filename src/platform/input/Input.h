#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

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
};

} // namespace platform
