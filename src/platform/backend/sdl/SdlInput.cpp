/*
 * Feeds SDL events into Input as touches and key presses, keeping just enough state to pair each
 * press with its release. Handle translates one event at a time; Tick, once per frame, finishes
 * what Handle held back for a Ctrl pinch in the frame it began. Wheel and Ctrl pinches share two
 * finger ids, so one has to end before the other begins. ReleaseAll forgets the held fingers,
 * after which their late events are ignored.
 */
#include "platform/backend/sdl/SdlInput.h"

#include <algorithm>
#include <set>

#include "platform/input/Input.h"

namespace platform {

namespace {

// The screen position (pixels from the bottom left) of a window position.
glm::vec2 ToScreen(int x, int y, glm::vec2 windowToPixels, glm::ivec2 screen) {
    // The y axis flips: with 2 pixels per window coordinate and an output 1440 high, window y 100
    // becomes 1440 - 200 = 1240.
    return {static_cast<float>(x) * windowToPixels.x,
            static_cast<float>(screen.y) - static_cast<float>(y) * windowToPixels.y};
}

// Gives a keypad digit the same name as the main row's digit, and the system's back key the name
// of Escape, so bindings need only one name.
std::string KeyName(SDL_Keycode key) {
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return std::string(1, static_cast<char>('1' + (key - SDLK_KP_1)));
    }
    // SDL numbers keypad 0 after keypad 9, so the range above misses it.
    if (key == SDLK_KP_0) {
        return "0";
    }
    if (key == SDLK_AC_BACK) {
        return "Escape";
    }
    return SDL_GetKeyName(key);
}

} // namespace

// Finds a touch's id, or with create gives it the lowest free one: with 1 and 3 held, the next
// finger is 2. The search starts at 1 because 0 is the mouse. Without create an unknown finger
// answers -1.
int SdlInput::FingerFor(SDL_TouchID touch, SDL_FingerID finger, bool create) {
    auto key = std::make_pair(touch, finger);
    if (auto it = mFingers.find(key); it != mFingers.end()) {
        return it->second;
    }
    if (!create) {
        return -1;
    }
    std::set<int> used;
    for (const auto& kv : mFingers) {
        used.insert(kv.second);
    }
    int id = 1;
    while (used.count(id)) {
        ++id;
    }
    mFingers[key] = id;
    return id;
}

// Overwrites mPinch without lifting anything, so a running pinch must go through EndPinch first.
// On a 1080-pixel-high screen scale is 1.5 and the fingers start 120 pixels either side of the
// centre.
void SdlInput::StartPinch(Input& input, glm::vec2 centre, float scale) {
    mPinch = {};
    mPinch.active = true;
    mPinch.begunThisFrame = true;
    mPinch.centre = centre;
    mPinch.scale = scale;
    mPinch.halfSpan = PinchStartHalfSpan * scale;
    mPinch.targetHalfSpan = mPinch.halfSpan;
    mPinch.startY = centre.y;
    input.InjectTouchDown(PinchFingerA, centre + glm::vec2(mPinch.halfSpan, 0.0f));
    input.InjectTouchDown(PinchFingerB, centre - glm::vec2(mPinch.halfSpan, 0.0f));
}

void SdlInput::MovePinch(Input& input) {
    mPinch.halfSpan = mPinch.targetHalfSpan;
    input.InjectTouchMove(PinchFingerA, mPinch.centre + glm::vec2(mPinch.halfSpan, 0.0f));
    input.InjectTouchMove(PinchFingerB, mPinch.centre - glm::vec2(mPinch.halfSpan, 0.0f));
}

// Lifts the fingers where they were last sent, not at the target, so a movement still held back is
// dropped. Does nothing when no pinch is active.
void SdlInput::EndPinch(Input& input) {
    if (!mPinch.active) {
        return;
    }
    input.InjectTouchUp(PinchFingerA, mPinch.centre + glm::vec2(mPinch.halfSpan, 0.0f));
    input.InjectTouchUp(PinchFingerB, mPinch.centre - glm::vec2(mPinch.halfSpan, 0.0f));
    mPinch = {};
}

void SdlInput::Handle(const SDL_Event& e, Input& input, glm::vec2 windowToPixels,
                      glm::ivec2 screen) {
    // The max keeps the scale above zero for an output of no height.
    const float scale = static_cast<float>(std::max(screen.y, 1)) / 720.0f;
    switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives finger positions as fractions of the window from its top left.
        glm::vec2 p{e.tfinger.x * static_cast<float>(screen.x),
                    (1.0f - e.tfinger.y) * static_cast<float>(screen.y)};
        // Only a finger going down may get an id; motion or lifting of a finger forgotten by
        // ReleaseAll ends at the check below.
        int id = FingerFor(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (id < 0) {
            break;
        }
        if (e.type == SDL_FINGERDOWN) {
            input.InjectTouchDown(id, p);
        } else if (e.type == SDL_FINGERMOTION) {
            input.InjectTouchMove(id, p);
        } else {
            input.InjectTouchUp(id, p);
            mFingers.erase({e.tfinger.touchId, e.tfinger.fingerId});
        }
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
        // SDL also reports touches as mouse events under this id; taking them would press twice
        // for one finger.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
            break;
        }
        mPointer = ToScreen(e.button.x, e.button.y, windowToPixels, screen);
        if (SDL_GetModState() & KMOD_CTRL) {
            // Both kinds of pinch use the same finger ids, so whichever is running must lift them
            // before they go down again.
            input.EndWheelPinch();
            EndPinch(input);
            StartPinch(input, mPointer, scale);
        } else {
            mMouseDown = true;
            input.InjectTouchDown(0, mPointer);
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        mPointer = ToScreen(e.motion.x, e.motion.y, windowToPixels, screen);
        mPointerInside = true;
        if (mPinch.active) {
            // With scale 1.5, dragging up 60 pixels takes the half span from 120 to 180; dragging
            // far down stops at 6, so the fingers never meet or cross.
            mPinch.targetHalfSpan =
                std::max(4.0f * scale, PinchStartHalfSpan * scale + (mPointer.y - mPinch.startY));
            if (!mPinch.begunThisFrame) {
                MovePinch(input);
            }
        } else if (mMouseDown) {
            input.InjectTouchMove(0, mPointer);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) {
            break;
        }
        mPointer = ToScreen(e.button.x, e.button.y, windowToPixels, screen);
        // The pinch ends with the button, whether or not Ctrl is still held.
        if (mPinch.active) {
            EndPinch(input);
        } else if (mMouseDown) {
            mMouseDown = false;
            input.InjectTouchUp(0, mPointer);
        }
        break;
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID || e.wheel.y == 0) {
            break;
        }
        // A flipped wheel reports its steps with the opposite sign, so they are turned back here.
        int steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
        // A Ctrl pinch has the fingers already.
        if (!mPinch.active) {
            input.InjectWheel(mPointer, steps, scale);
        }
        break;
    }
    case SDL_KEYDOWN:
        if (!e.key.repeat) {
            input.InjectKeyDown(KeyName(e.key.keysym.sym));
        }
        break;
    case SDL_KEYUP:
        input.InjectKeyUp(KeyName(e.key.keysym.sym));
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
            mPointerInside = false;
        } else if (e.window.event == SDL_WINDOWEVENT_ENTER) {
            mPointerInside = true;
        }
        break;
    default:
        break;
    }
}

void SdlInput::Tick(Input& input) {
    if (!mPinch.active) {
        return;
    }
    // The fingers go down in one frame and move from the next, so that the game sees them
    // begin before they move.
    if (mPinch.begunThisFrame) {
        mPinch.begunThisFrame = false;
        return;
    }
    // Only motion from the pinch's first frame is still waiting here; Handle sends later motion at
    // once.
    if (mPinch.targetHalfSpan != mPinch.halfSpan) {
        MovePinch(input);
    }
}

// The engine-side release comes last, after the local state is cleared. With mMouseDown false, a
// button still held sends no more moves or lifts until it is pressed again.
void SdlInput::ReleaseAll(Input& input) {
    EndPinch(input);
    mMouseDown = false;
    mFingers.clear();
    input.ReleaseAll();
}

std::optional<glm::vec2> SdlInput::HoverPoint() const {
    if (!mPointerInside || mMouseDown || mPinch.active) {
        return std::nullopt;
    }
    return mPointer;
}

} // namespace platform
