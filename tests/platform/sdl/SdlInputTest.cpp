/*
 * Feeds hand-built SDL events to SdlInput and checks the touches, keys and hover point that come
 * out. Fixture passes each event to Handle along with the Input to fill, and Frame then runs the
 * backend's tick and starts an input frame, after which the phases can be read. Real fingers, the
 * mouse, the wheel and a Ctrl drag all end up in the same touch list, so most tests are about
 * which ids are in use and when they are freed. Ctrl is set through SDL's global modifier state,
 * which the tests clear again right after the press.
 */
#include <gtest/gtest.h>

#include "platform/backend/sdl/SdlInput.h"
#include "platform/input/Input.h"

using namespace platform;

namespace {

constexpr glm::ivec2 ScreenSize{1280, 720};

struct Fixture {
    Input input;
    SdlInput sdl;

    void Send(const SDL_Event& e) { sdl.Handle(e, input, {1.0f, 1.0f}, ScreenSize); }
    // One frame: the backend's tick, then the engine reads its input.
    void Frame() {
        // Tick comes first because it can move or end a wheel pinch without any new event, and
        // BeginFrame has to pick that change up in the same frame.
        sdl.Tick(input);
        input.BeginFrame();
    }
    // Looks a touch up by id, since its index may shift as other fingers come and go; null when no
    // current touch has that id.
    const Touch* Find(int id) const {
        for (const Touch& t : input.Touches()) {
            if (t.fingerId == id) {
                return &t;
            }
        }
        return nullptr;
    }
    float PinchSpan() const {
        const Touch* a = Find(SdlInput::PinchFingerA);
        const Touch* b = Find(SdlInput::PinchFingerB);
        // A distance cannot be negative, so -1 can only mean that a pinch finger is missing.
        return a && b ? glm::distance(a->position, b->position) : -1.0f;
    }
};

// Touch events give x and y as fractions of the window, from 0 to 1 and measured from the top
// left, unlike the pixel positions of mouse events.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // Motion and button events are different members of the SDL_Event union, so the position has
    // to go into the one that matches the type.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event Wheel(int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

} // namespace

TEST(SdlInput, FingersKeepTheirOwnIdsAndPositionsFromTheBottomLeft) {
    Fixture f;
    f.Send(Finger(SDL_FINGERDOWN, 501, 0.25f, 0.25f));
    f.Send(Finger(SDL_FINGERDOWN, 502, 0.75f, 0.5f));
    f.Frame();
    ASSERT_EQ(f.input.TouchCount(), 2);
    EXPECT_EQ(f.input.GetTouch(0).fingerId, 1);
    EXPECT_EQ(f.input.GetTouch(1).fingerId, 2);
    // 0.25 of 1280 is 320. Height is turned over: 0.25 of 720 is 180 from the top, which is 540
    // from the bottom.
    EXPECT_EQ(f.input.GetTouch(0).position, glm::vec2(320.0f, 540.0f));
    EXPECT_EQ(f.input.GetTouch(0).phase, TouchPhase::Began);

    f.Send(Finger(SDL_FINGERMOTION, 502, 0.8f, 0.5f));
    f.Send(Finger(SDL_FINGERUP, 501, 0.25f, 0.25f));
    f.Frame();
    EXPECT_EQ(f.Find(1)->phase, TouchPhase::Ended);
    EXPECT_EQ(f.Find(2)->phase, TouchPhase::Moved);
    // From 0.75 to 0.8 of the width is 0.05 * 1280 = 64 pixels.
    EXPECT_FLOAT_EQ(f.Find(2)->deltaPosition.x, 64.0f);

    // A new finger takes the lowest free id again.
    f.Send(Finger(SDL_FINGERDOWN, 503, 0.1f, 0.1f));
    f.Frame();
    EXPECT_NE(f.Find(1), nullptr);
}

TEST(SdlInput, TheMouseIsFingerZeroAndHoversWithoutAButton) {
    Fixture f;
    f.Send(Mouse(SDL_MOUSEMOTION, 100, 100));
    // The mouse's y is counted from the top, so 100 becomes 720 - 100 = 620.
    EXPECT_EQ(f.sdl.HoverPoint(), glm::vec2(100.0f, 620.0f));
    f.Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
    // Hovering stops as soon as the press is handled, before any frame has run.
    EXPECT_FALSE(f.sdl.HoverPoint());
    f.Frame();
    ASSERT_EQ(f.input.TouchCount(), 1);
    EXPECT_EQ(f.input.GetTouch(0).fingerId, 0);
    f.Send(Mouse(SDL_MOUSEMOTION, 130, 100));
    f.Frame();
    EXPECT_EQ(f.input.GetTouch(0).phase, TouchPhase::Moved);
    f.Send(Mouse(SDL_MOUSEBUTTONUP, 130, 100));
    f.Frame();
    EXPECT_EQ(f.input.GetTouch(0).phase, TouchPhase::Ended);

    // Mouse events that SDL makes up from touches are not a second finger.
    SDL_Event synthetic = Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    synthetic.button.which = SDL_TOUCH_MOUSEID;
    f.Send(synthetic);
    // No release follows the synthetic press, so a finger made from it would still be held and
    // counted after these frames.
    f.Frame();
    f.Frame();
    EXPECT_EQ(f.input.TouchCount(), 0);
}

TEST(SdlInput, WheelIsAPinchAboutThePointerThatBeginsThenMovesThenEnds) {
    Fixture f;
    f.Send(Mouse(SDL_MOUSEMOTION, 640, 360));
    f.Send(Wheel(1));
    f.Frame();
    ASSERT_EQ(f.input.TouchCount(), 2);
    EXPECT_EQ(f.input.GetTouch(0).phase, TouchPhase::Began);
    // The pointer is the midpoint of the two fingers. At 360 of 720 the height is the same from
    // top and bottom.
    EXPECT_EQ(
        (f.Find(SdlInput::PinchFingerA)->position + f.Find(SdlInput::PinchFingerB)->position) /
            2.0f,
        glm::vec2(640.0f, 360.0f));
    float began = f.PinchSpan();

    // No event was sent since the last frame, so it is the tick alone that moves the fingers
    // apart.
    f.Frame();
    EXPECT_EQ(f.input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_GT(f.PinchSpan(), began) << "turned away from the user: fingers apart (zoom in)";

    // Turned back two notches while the pinch is under way: the fingers close past where they
    // began.
    f.Send(Wheel(-1));
    // One notch forward and two back leave the wheel one notch behind its start, hence a span
    // below the first one.
    f.Send(Wheel(-1));
    for (int i = 0; i < 20; ++i) {
        f.Frame();
    }
    EXPECT_LT(f.PinchSpan(), began);

    // Still for a while: both fingers lift.
    for (int i = 0; i < 60 && f.input.TouchCount() > 0; ++i) {
        f.Frame();
        if (f.input.TouchCount() == 2 && f.input.GetTouch(0).phase == TouchPhase::Ended) {
            EXPECT_EQ(f.input.GetTouch(1).phase, TouchPhase::Ended);
            f.Frame();
            break;
        }
    }
    EXPECT_EQ(f.input.TouchCount(), 0);
    EXPECT_FALSE(f.input.WheelPinchActive());
}

TEST(SdlInput, CtrlPressLiftsAWheelPinchAndTakesItsFingers) {
    Fixture f;
    f.Send(Mouse(SDL_MOUSEMOTION, 640, 360));
    f.Send(Wheel(1));
    f.Frame();
    // A mouse button event carries no modifier keys, so Ctrl has to be set in SDL's own state
    // before the press is handled.
    SDL_SetModState(KMOD_LCTRL);
    f.Send(Mouse(SDL_MOUSEBUTTONDOWN, 640, 400));
    SDL_SetModState(KMOD_NONE);
    EXPECT_FALSE(f.input.WheelPinchActive());
    f.Send(Wheel(1)); // the Ctrl pinch has the fingers
    EXPECT_FALSE(f.input.WheelPinchActive());
    EXPECT_TRUE(f.sdl.PinchActive());
}

TEST(SdlInput, CtrlDragUpSpreadsTwoFingersDownClosesThem) {
    Fixture f;
    SDL_SetModState(KMOD_LCTRL);
    f.Send(Mouse(SDL_MOUSEBUTTONDOWN, 640, 400));
    // Ctrl is already up when the drag starts, so the pinch is settled at the press and lasts
    // until the button is released.
    SDL_SetModState(KMOD_NONE);
    f.Frame();
    ASSERT_EQ(f.input.TouchCount(), 2);
    EXPECT_EQ(f.Find(0), nullptr) << "a Ctrl press is not also a one-finger touch";
    float began = f.PinchSpan();

    f.Send(Mouse(SDL_MOUSEMOTION, 640, 350)); // 50 pixels up
    f.Frame();
    // The span grows two pixels for each pixel dragged: 400 to 350 is 50 up, so 100 more.
    EXPECT_NEAR(f.PinchSpan(), began + 100.0f, 1e-3f);
    // 420 lies 20 pixels below the press at 400, so the span must fall under its first value and
    // not merely shrink from the spread one.
    f.Send(Mouse(SDL_MOUSEMOTION, 640, 420));
    f.Frame();
    EXPECT_LT(f.PinchSpan(), began);
    f.Send(Mouse(SDL_MOUSEBUTTONUP, 640, 420));
    f.Frame();
    EXPECT_EQ(f.input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST(SdlInput, KeysByNameAndKeypadDigitsAsDigits) {
    Fixture f;
    f.Send(Key(SDL_KEYDOWN, SDLK_ESCAPE));
    f.Send(Key(SDL_KEYDOWN, SDLK_KP_3));
    f.Send(Key(SDL_KEYDOWN, SDLK_5));
    f.Frame();
    EXPECT_TRUE(f.input.GetKeyDown("Escape"));
    EXPECT_TRUE(f.input.GetKeyDown("3"));
    EXPECT_TRUE(f.input.GetKeyDown("5"));
    SDL_Event repeat = Key(SDL_KEYDOWN, SDLK_ESCAPE);
    // SDL sets repeat on the key events it generates while a key is held.
    repeat.key.repeat = 1;
    f.Send(repeat);
    f.Frame();
    EXPECT_FALSE(f.input.GetKeyDown("Escape")) << "a held key is down once";
    EXPECT_TRUE(f.input.GetKey("Escape"));
    f.Send(Key(SDL_KEYUP, SDLK_ESCAPE));
    f.Frame();
    EXPECT_FALSE(f.input.GetKey("Escape"));
}

TEST(SdlInput, ReleaseAllLiftsFingersMouseAndPinch) {
    Fixture f;
    f.Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    f.Send(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    f.Frame();
    // Held touches show as Canceled, not Ended, for one frame and are gone in the next.
    f.sdl.ReleaseAll(f.input);
    f.Frame();
    for (const Touch& t : f.input.Touches()) {
        EXPECT_EQ(t.phase, TouchPhase::Canceled);
    }
    f.Frame();
    EXPECT_EQ(f.input.TouchCount(), 0);
}
