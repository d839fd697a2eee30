#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

#include "platform/input/WheelPinch.h"

namespace platform {

class Input;

// Turns SDL's input events into the engine's touches and keys:
// - real touches (finger events, several fingers) keep their own ids from 1 up;
// - the mouse's left button is finger 0;
// - the wheel is the input's wheel pinch about the pointer (Input::InjectWheel), apart for a
//   wheel turned away from the user (zoom in), together for one turned towards;
// - Ctrl + left drag is a pinch too: two fingers either side of where the drag began, moving
//   apart as the drag goes up and together as it goes down;
// - keys by their SDL names ("Escape", "F11", "A"), the keypad digits as "1".."9".
// Screen positions are pixels from the bottom left, as the engine's touches are.
class SdlInput {
public:
    // Finger ids of the two fingers of a wheel or Ctrl pinch (the two never overlap).
    static constexpr int PinchFingerA = WheelPinch::FingerA;
    static constexpr int PinchFingerB = WheelPinch::FingerB;
    // Half the distance between the fingers when a Ctrl pinch begins, in screen pixels per 720
    // of screen height.
    static constexpr float PinchStartHalfSpan = 80.0f;

    // windowToPixels: renderer output pixels per window coordinate (above 1 on high-DPI
    // screens); screenSize: the output in pixels.
    void Handle(const SDL_Event& event, Input& input, glm::vec2 windowToPixels,
                glm::ivec2 screenSize);
    // Once per frame, before the engine reads its input: moves the Ctrl pinch.
    void Tick(Input& input);
    // Lifts every finger (focus lost), the wheel's too.
    void ReleaseAll(Input& input);

    // The pointer without a button held, for hover looks.
    std::optional<glm::vec2> HoverPoint() const;
    bool PinchActive() const { return mPinch.active; }

private:
    struct Pinch {
        bool active = false;
        bool begunThisFrame = false;
        glm::vec2 centre{0.0f};
        float halfSpan = 0.0f;
        float targetHalfSpan = 0.0f;
        float scale = 1.0f;
        float startY = 0.0f;
    };

    int FingerFor(SDL_TouchID touch, SDL_FingerID finger, bool create);
    void StartPinch(Input& input, glm::vec2 centre, float scale);
    void MovePinch(Input& input);
    void EndPinch(Input& input);

    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> mFingers;
    Pinch mPinch;
    bool mMouseDown = false;
    bool mPointerInside = false;
    glm::vec2 mPointer{0.0f};
};

} // namespace platform
