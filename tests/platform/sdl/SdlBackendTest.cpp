/*
 * Runs the engine on the SDL backend without a display or a sound card and checks the result by
 * its pixels, its window or its state. Fixture writes a few small SVG images, creates the backend
 * and hands it to a new engine along with a preference store. Drawing tests build objects, run a
 * frame, save a screenshot and read colours back from the file. Event tests pass window and key
 * events straight to the backend. After a resize, frames have to run until the engine's screen
 * shows the new size.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <thread>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/log/Log.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "prefs/TempFolder.h"

using namespace platform;

namespace {

// A window without a display: SDL's offscreen video driver, the software renderer, and the
// dummy sound driver. Framebuffer acceleration would load Mesa's EGL, whose allocations
// LeakSanitizer reports once the library is unloaded.
struct Fixture {
    test::TempFolder dir;
    // The engine takes over the backend and the preference store; the two plain pointers below
    // only look into it and are valid as long as it lives. It is declared after the folder, so it
    // is destroyed while the files still exist.
    std::unique_ptr<Engine> engine;
    SdlBackend* backend = nullptr;
    MemoryPreferenceStore* prefs = nullptr;

    // Without a window size the backend falls back on the stored preferences. Vsync and the frame
    // cap are off unless a test asks for them, so frames run without waiting.
    explicit Fixture(std::optional<glm::ivec2> window = glm::ivec2(640, 360),
                     std::vector<std::pair<std::string, int>> stored = {}, bool vsync = false,
                     int fpsCap = 0) {
        // SDL reads these when its video and audio start, so they must be set before the backend
        // is created.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        std::filesystem::create_directories(dir.Path() / "Sprites");
        // White takes on a tint unchanged, so a block tinted red reads back as plain red. The
        // temporary stream closes at the end of the statement, which puts the file on disk at
        // once.
        std::ofstream(dir.Path() / "Sprites" / "block.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)"
            << R"(<rect width="32" height="32" fill="#ffffff"/></svg>)";
        // Left half dark, right half white: shows where a scrolled texture starts.
        std::ofstream(dir.Path() / "Sprites" / "halves.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32">)"
            << R"(<rect width="16" height="32" fill="#000000"/>)"
            << R"(<rect x="16" width="16" height="32" fill="#ffffff"/></svg>)";
        // A frame for nine slices: a dark rim around a light middle.
        std::ofstream(dir.Path() / "Sprites" / "frame.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48">)"
            << R"(<rect width="48" height="48" fill="#202020"/>)"
            << R"(<rect x="4" y="4" width="40" height="40" fill="#e0e0e0"/></svg>)";
        // A backdrop in 16:9, red on the left and blue on the right.
        std::ofstream(dir.Path() / "Sprites" / "split.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="18">)"
            << R"(<rect width="16" height="18" fill="#ff0000"/>)"
            << R"(<rect x="16" width="16" height="18" fill="#0000ff"/></svg>)";
        std::ofstream(dir.Path() / "Sprites" / "mid.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="18">)"
            << R"(<rect width="32" height="18" fill="#808080"/></svg>)";
        // At 32 pixels a unit, Block and Halves are one world unit wide. Frame's borders of 16
        // reach well past its dark rim of 4, so each corner slice also holds some of the light
        // middle. The split and mid images are not listed here, because the tests load them by
        // path as textures.
        std::ofstream(dir.Path() / "Sprites" / "T.sprites.xml")
            << R"(<sprites><sprite name="Block" file="block.svg" ppu="32"/>)"
            << R"(<sprite name="Halves" file="halves.svg" ppu="32"/>)"
            << R"(<sprite name="Frame" file="frame.svg" border="16 16 16 16"/></sprites>)";

        SdlBackendOptions options;
        options.windowSize = window;
        options.renderDriver = "software";
        options.vsync = vsync;
        options.fpsCap = fpsCap;
        std::string error;
        auto b = SdlBackend::Create(options, error);
        // A constructor cannot use a fatal ASSERT, so it records the failure and leaves the engine
        // null. That is why each test checks f.engine before anything else.
        if (!b) {
            ADD_FAILURE() << error;
            return;
        }
        // The plain pointer has to be taken before the backend is moved into the engine's options.
        backend = b.get();
        auto store = std::make_unique<MemoryPreferenceStore>();
        // The stored values go in before the engine exists, because the window takes its
        // remembered size at the start.
        for (const auto& [key, value] : stored) {
            store->SetInt(key, value);
        }
        prefs = store.get();
        EngineOptions eo;
        eo.resourceRoot = dir.Path();
        eo.prefs = std::move(store);
        eo.backend = std::move(b);
        engine = std::make_unique<Engine>(std::move(eo));
    }

    // A camera showing 2 world units above and below its centre, on a grey ground.
    void AddCamera() {
        GameObject* cam = engine->CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        auto* c = cam->AddComponent<Camera>();
        // Two units up and two down make 4 units over 360 pixels, which is 90 pixels a unit. The
        // pixel positions in the tests below rest on this.
        c->SetOrthographicSize(2.0f);
        c->SetBackgroundColor({0.5f, 0.5f, 0.5f, 1.0f});
    }
    // Returns the renderer, so that a test can go on to set an offset, a scale or a blend on the
    // sprite just made.
    SpriteRenderer* AddSprite(const std::string& sprite, glm::vec3 at, glm::vec4 color) {
        GameObject* o = engine->CreateObject(sprite);
        o->GetTransform().SetPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSprite(sprite);
        r->SetColor(color);
        return r;
    }

    // The screenshot's pixel at x, y from the top left.
    glm::ivec3 Pixel(const std::string& file, int x, int y) {
        // The surface is freed on each way out, including the early return below.
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(file.c_str()),
                                                                    SDL_FreeSurface);
        if (!loaded) {
            ADD_FAILURE() << "cannot read " << file;
            return glm::ivec3(-1);
        }
        // After the conversion a pixel is three bytes in the order red, green, blue, whatever
        // format the file had.
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> s(
            SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
        // Rows can be padded, so the step from one row to the next is the pitch and not three
        // times the width.
        const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 3;
        return {p[0], p[1], p[2]};
    }
};

// The tolerance applies to each channel by itself. The wide default leaves room for JPG losses and
// smoothed edges; checks that need to tell close colours apart pass a smaller one.
void ExpectNear(glm::ivec3 got, glm::ivec3 want, const char* what, int tolerance = 40) {
    EXPECT_LE(glm::abs(got - want).x, tolerance) << what;
    EXPECT_LE(glm::abs(got - want).y, tolerance) << what;
    EXPECT_LE(glm::abs(got - want).z, tolerance) << what;
}

// The rest of the event stays zero. The tests hand it to HandleEvent themselves, so it takes
// effect at once and does not depend on SDL's queue.
SDL_Event WindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    return e;
}

} // namespace

TEST(SdlBackend, DrawsTintedSpritesNearestOnTopAndScreenshotsByExtension) {
    Fixture f;
    ASSERT_TRUE(f.engine);
    f.AddCamera();
    // 640x360 shows 90 pixels a unit; a 1-unit block is 90 pixels wide.
    f.AddSprite("Block", {-2.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    // The far blue block is created last but drawn first.
    f.AddSprite("Block", {0.3f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 1.0f});
    // Blue covers the pixels from 275 to 365 and yellow those from 302 to 392. So 290 shows blue
    // alone, while 330 lies in both and must show yellow, the nearer one at z 0.
    f.AddSprite("Block", {0.0f, 0.0f, 2.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
    // Half transparent white over the ground.
    f.AddSprite("Block", {2.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 0.5f});
    f.engine->RunFrame();
    EXPECT_EQ(f.engine->GetScreen().width, 640);

    std::string png = (f.dir.Path() / "shot.png").string();
    ASSERT_TRUE(f.engine->SaveScreenshot(png));
    // World x of -2 lies 180 pixels left of the centre, 320 - 180 = 140.
    ExpectNear(f.Pixel(png, 140, 180), {255, 0, 0}, "red block");
    ExpectNear(f.Pixel(png, 320 - 30, 180), {0, 0, 255}, "blue block, left of the yellow");
    ExpectNear(f.Pixel(png, 320 + 10, 180), {255, 255, 0}, "yellow over blue");
    // Half of white over the ground of 128 gives about 128 + 64 = 191.
    ExpectNear(f.Pixel(png, 500, 180), {191, 191, 191}, "half transparent white");
    ExpectNear(f.Pixel(png, 10, 10), {128, 128, 128}, "ground");

    // The extension in capitals must still choose the JPG format.
    std::string jpg = (f.dir.Path() / "test.JPG").string();
    EXPECT_TRUE(f.engine->SaveScreenshot(jpg));
    ExpectNear(f.Pixel(jpg, 140, 180), {255, 0, 0}, "red block in the JPG");

    LogCapture log;
    // An extension that names neither format is refused with an error in the log.
    EXPECT_FALSE(f.engine->SaveScreenshot((f.dir.Path() / "shot.bmp").string()));
    EXPECT_TRUE(log.Contains("must end in .png or .jpg"));
}

TEST(SdlBackend, TextureOffsetScrollsAndAdditiveBrightens) {
    Fixture f;
    ASSERT_TRUE(f.engine);
    f.AddCamera();
    f.AddSprite("Halves", {-1.0f, 0.0f, 0.0f}, glm::vec4(1.0f));
    // Scrolled by half: the white half now shows on the left.
    f.AddSprite("Halves", {1.0f, 0.0f, 0.0f}, glm::vec4(1.0f))->SetTextureOffset({0.5f, 0.0f});
    // Turned 180 degrees about y, as the enemy's units are: mirrored.
    f.AddSprite("Halves", {-1.0f, -1.2f, 0.0f}, glm::vec4(1.0f))
        ->GetTransform()
        .SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    // Added light keeps the ground: red rises from 128 by a quarter of 255 to 192, while green and
    // blue stay at 128. Ordinary blending would have replaced the grey at full alpha.
    SpriteRenderer* glow = f.AddSprite("Block", {0.0f, 1.5f, 0.0f}, {0.25f, 0.0f, 0.0f, 1.0f});
    glow->SetAdditive(true);
    // The capture begins before the unknown sprite exists, so its first report cannot be missed.
    LogCapture log;
    f.AddSprite("NoSuchSprite", {0.0f, -1.5f, 0.0f}, glm::vec4(1.0f));
    // Two frames are run on purpose: a report made on each frame would be counted twice below.
    f.engine->RunFrame();
    f.engine->RunFrame();
    std::string png = (f.dir.Path() / "shot.png").string();
    ASSERT_TRUE(f.engine->SaveScreenshot(png));
    // The sprite at x -1 is centred on pixel 320 - 90 = 230, and 20 pixels to either side fall
    // inside its two halves of 45.
    ExpectNear(f.Pixel(png, 230 - 20, 180), {0, 0, 0}, "plain: dark half left");
    ExpectNear(f.Pixel(png, 230 + 20, 180), {255, 255, 255}, "plain: white half right");
    ExpectNear(f.Pixel(png, 410 - 20, 180), {255, 255, 255}, "scrolled: white half left");
    ExpectNear(f.Pixel(png, 410 + 20, 180), {0, 0, 0}, "scrolled: dark half right");
    // World y of -1.2 lies 108 pixels below the middle, at 180 + 108 = 288. The turned sprite
    // shows its halves the other way round.
    ExpectNear(f.Pixel(png, 230 - 20, 288), {255, 255, 255}, "turned: white half left");
    ExpectNear(f.Pixel(png, 230 + 20, 288), {0, 0, 0}, "turned: dark half right");
    ExpectNear(f.Pixel(png, 320, 45), {192, 128, 128}, "additive red over grey");
    EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "an unknown sprite is reported once";
    EXPECT_TRUE(log.Contains("NoSuchSprite"));
}

TEST(SdlBackend, FocusLossPausesAndMutesUnlessTheGamePausedItself) {
    Fixture f;
    ASSERT_TRUE(f.engine);
    Time& time = f.engine->GetTime();
    AudioDevice& audio = f.engine->GetAudio();
    // A scale other than 1 tells a restored value from one that was merely reset.
    time.SetTimeScale(1.5f);
    f.backend->HandleEvent(*f.engine, WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(time.TimeScale(), 0.0f);
    EXPECT_TRUE(audio.IsMuted());
    // At the second loss the time scale is already 0. Saving that as the value to return to would
    // leave the game stopped for good.
    f.backend->HandleEvent(*f.engine, WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    f.backend->HandleEvent(*f.engine, WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(time.TimeScale(), 1.5f) << "the time scale from before, even after two losses";
    EXPECT_FALSE(audio.IsMuted());

    // The game's own pause stays, during the loss and after it.
    time.SetTimeScale(0.0f);
    f.backend->HandleEvent(*f.engine, WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // The scale was 0 before the loss, so the backend does not count the pause as its own and has
    // nothing to undo later.
    EXPECT_FALSE(f.backend->IsFocusPaused());
    f.backend->HandleEvent(*f.engine, WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(time.TimeScale(), 0.0f);
    // The sound comes back with the focus even though the time stays stopped.
    EXPECT_FALSE(audio.IsMuted());
}

// A game that runs in the background plays on when another window takes the focus, but a
// minimised window still waits, and comes back when restored.
TEST(SdlBackend, RunningInTheBackgroundIgnoresFocusLossButNotMinimising) {
    Fixture f;
    ASSERT_TRUE(f.engine);
    Time& time = f.engine->GetTime();
    AudioDevice& audio = f.engine->GetAudio();
    // This setting changes only what a loss of focus does. The minimise event below pauses and
    // mutes in spite of it.
    f.engine->SetRunInBackground(true);
    f.backend->HandleEvent(*f.engine, WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(time.TimeScale(), 1.0f);
    EXPECT_FALSE(audio.IsMuted());
    f.backend->HandleEvent(*f.engine, WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_EQ(time.TimeScale(), 0.0f);
    EXPECT_TRUE(audio.IsMuted());
    // With the setting on, being restored is enough to go on; no focus event is sent here.
    f.backend->HandleEvent(*f.engine, WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(time.TimeScale(), 1.0f);
    EXPECT_FALSE(audio.IsMuted());

    // Without it, a restored window waits for the focus.
    f.engine->SetRunInBackground(false);
    f.backend->HandleEvent(*f.engine, WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    // The pause outlasts the restore this time, and only the focus event after it sets the scale
    // back to 1.
    f.backend->HandleEvent(*f.engine, WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_EQ(time.TimeScale(), 0.0f);
    f.backend->HandleEvent(*f.engine, WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(time.TimeScale(), 1.0f);
}

TEST(SdlBackend, WindowOpensAtTheRememberedSizeAndRemembersANewOne) {
    // No size is given, so the two stored numbers decide it.
    Fixture f(std::nullopt, {{SdlBackend::WidthKey, 800}, {SdlBackend::HeightKey, 500}});
    ASSERT_TRUE(f.engine);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(f.backend->Window(), &w, &h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 500);
    EXPECT_EQ(f.engine->GetScreen().height, 500);

    SDL_SetWindowSize(f.backend->Window(), 900, 600);
    // The size is written once it has stayed put for a moment of real time.
    auto start = std::chrono::steady_clock::now();
    // The write follows real time rather than the number of frames, so the loop keeps running
    // frames with short sleeps until the new width appears, for 10 seconds at most.
    while (f.prefs->GetInt(SdlBackend::WidthKey) != 900 &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        f.engine->RunFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(f.prefs->GetInt(SdlBackend::WidthKey), 900);
    // The height is checked only after the loop, which waits for the width; both belong to the
    // same remembered size.
    EXPECT_EQ(f.prefs->GetInt(SdlBackend::HeightKey), 600);
    EXPECT_EQ(f.engine->GetScreen().width, 900);
}

TEST(SdlBackend, AGivenWindowSizeWinsOverTheRememberedOne) {
    // The stored size differs from the given one in both directions, so taking either number from
    // the store would show.
    Fixture f(glm::ivec2(700, 400), {{SdlBackend::WidthKey, 800}, {SdlBackend::HeightKey, 500}});
    ASSERT_TRUE(f.engine);
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(f.backend->Window(), &w, &h);
    EXPECT_EQ(glm::ivec2(w, h), glm::ivec2(700, 400));
}

TEST(SdlBackend, F11SwitchesFullscreenAndStillReachesTheGame) {
    Fixture f;
    ASSERT_TRUE(f.engine);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    // The switch to fullscreen happens while the event is handled, before any frame runs.
    f.backend->HandleEvent(*f.engine, key);
    EXPECT_TRUE(SDL_GetWindowFlags(f.backend->Window()) & SDL_WINDOW_FULLSCREEN);
    // The game sees a press only once an input frame has begun, so this comes before GetKeyDown.
    // The backend's own use of the key must not swallow it.
    f.engine->GetInput().BeginFrame();
    EXPECT_TRUE(f.engine->GetInput().GetKeyDown("F11"));
    // The key goes up first, so the second key-down is a new press and not a held key. It has to
    // lead back to the window.
    key.type = SDL_KEYUP;
    f.backend->HandleEvent(*f.engine, key);
    key.type = SDL_KEYDOWN;
    f.backend->HandleEvent(*f.engine, key);
    EXPECT_FALSE(SDL_GetWindowFlags(f.backend->Window()) & SDL_WINDOW_FULLSCREEN);
}

TEST(SdlBackend, SpritesWithBrokenTransformsDrawNothingAndHarmNothing) {
    Fixture f;
    ASSERT_TRUE(f.engine);
    f.AddCamera();
    // Each of the four broken sprites fails in its own way: a position that is not a number, an
    // enormous scale, a position far outside the range of pixel coordinates, and an infinite
    // sprite scale.
    f.AddSprite("Block", {std::nanf(""), 0.0f, 0.0f}, glm::vec4(1.0f));
    f.AddSprite("Block", {0.0f, 0.0f, 0.0f}, glm::vec4(1.0f))
        ->GetTransform()
        .SetLocalScale({1e9f, 1e9f, 1.0f});
    f.AddSprite("Block", {1e30f, -1e30f, 0.0f}, glm::vec4(1.0f));
    f.AddSprite("Block", {-2.0f, 0.0f, -1.0f}, {1.0f, 0.0f, 0.0f, 1.0f})
        ->SetSpriteScale({std::numeric_limits<float>::infinity(), 1.0f});
    // This block is the nearest of all at z -2, so nothing else can cover it. Its centre falls on
    // pixel 320 + 180 = 500 across and 180 - 90 = 90 down.
    f.AddSprite("Block", {2.0f, 1.0f, -2.0f}, {0.0f, 1.0f, 0.0f, 1.0f});
    f.engine->RunFrame();
    std::string png = (f.dir.Path() / "shot.png").string();
    ASSERT_TRUE(f.engine->SaveScreenshot(png));
    // Getting here at all shows that the broken sprites neither stopped the frame nor spoiled the
    // drawing of the others.
    ExpectNear(f.Pixel(png, 500, 90), {0, 255, 0}, "a sound sprite beside them still draws");
}

TEST(SdlBackend, SlicedPanelsMeetWithoutSeamsAtAnyScale) {
    // 800x300: 0.4167 screen pixels a design pixel, so slice edges fall between pixels, each
    // panel's differently.
    Fixture f(glm::ivec2(800, 300));
    ASSERT_TRUE(f.engine);
    GameObject* root = f.engine->CreateObject("UIRoot");
    root->AddComponent<UIRoot>();
    std::vector<UISprite*> panels;
    for (int i = 0; i < 6; ++i) {
        GameObject* panel = f.engine->CreateObject("Panel", root);
        // The uneven steps give each panel's edges a different fraction of a pixel: 317.3 design
        // pixels are about 132.2 on the screen.
        panel->GetTransform().SetLocalPosition({-800.0f + 317.3f * i, 37.1f * i - 100.0f, 0.0f});
        auto* sprite = panel->AddComponent<UISprite>();
        sprite->SetSpriteName("Frame");
        sprite->SetType(UISpriteType::Sliced);
        // The sizes grow unevenly too, so the right and top edges do not share the fraction of the
        // left and bottom ones.
        sprite->SetSize({240.0f + 7.7f * i, 90.0f + 5.3f * i});
        panels.push_back(sprite);
    }
    f.engine->RunFrame();
    std::string png = (f.dir.Path() / "shot.png").string();
    ASSERT_TRUE(f.engine->SaveScreenshot(png));
    for (UISprite* sprite : panels) {
        // Inside the rim, across the middle row and down the middle column: light all the way.
        UIRect r = sprite->GetScreenRect();
        int cx = static_cast<int>(r.Center().x);
        // The screen rect counts y from the bottom and the image from the top, so y is taken from
        // the height of 300. The rect's upper edge thus becomes the smaller row below.
        int cy = 300 - static_cast<int>(r.Center().y);
        // The rim of 4 is about 1.7 pixels wide at this scale, so 3 pixels in from the first whole
        // pixel the middle has begun, beyond any blending at the edge.
        int left = static_cast<int>(std::ceil(r.min.x)) + 3;
        int right = static_cast<int>(std::floor(r.max.x)) - 3;
        int top = 300 - static_cast<int>(std::floor(r.max.y)) + 3;
        int bottom = 300 - static_cast<int>(std::ceil(r.min.y)) - 3;
        // A seam would be a single column or row between two slices, so each pixel on the way is
        // looked at and none is skipped.
        for (int x = left; x <= right; ++x) {
            ExpectNear(f.Pixel(png, x, cy), {224, 224, 224}, "middle row");
        }
        for (int y = top; y <= bottom; ++y) {
            ExpectNear(f.Pixel(png, cx, y), {224, 224, 224}, "middle column");
        }
        // Without this, a panel drawn as one light area, with no rim at all, would pass the checks
        // above.
        ExpectNear(f.Pixel(png, static_cast<int>(std::ceil(r.min.x)), cy), {32, 32, 32},
                   "the rim at the left edge");
    }
}

TEST(SdlBackend, VsyncAndTheFrameCapAreAsAsked) {
    struct Case {
        bool vsync;
        int fps;
    };
    // Each round builds a new window, because both settings are given when the backend is created.
    // The last two have vsync off, with a cap and without one.
    for (const Case& c : std::vector<Case>{{true, 60}, {false, 144}, {false, 0}}) {
        Fixture f(glm::ivec2(640, 360), {}, c.vsync, c.fps);
        ASSERT_TRUE(f.engine);
        EXPECT_EQ(f.backend->VsyncOn(), c.vsync) << "vsync " << c.vsync;
        EXPECT_EQ(f.backend->FrameCap(), c.fps);
    }
}

// A backdrop that covers the screen is made anew at each window size: it fills the frame, and
// its edge between red and blue stays a clean pixel edge instead of a blur of the old size.
TEST(SdlBackend, ScreenBackdropFillsTheFrameSharplyAfterEachResize) {
    Fixture f;
    ASSERT_TRUE(f.engine);
    f.AddCamera();
    GameObject* root = f.engine->CreateObject("UIRoot");
    root->AddComponent<UIRoot>();
    GameObject* backdrop = f.engine->CreateObject("Backdrop", root);
    auto* anchor = backdrop->AddComponent<UIAnchor>();
    anchor->SetRelativeSize({1.0f, 1.0f});
    // The anchor asks for the full screen in both directions, and keeping the aspect lets the 16:9
    // picture run over the edge where the window has another shape. At 500x500 it is about 889
    // pixels wide, still centred, so the corners stay red and blue.
    anchor->SetKeepAspect(true);
    auto* texture = backdrop->AddComponent<UITexture>();
    texture->SetTexturePath("Sprites/split");
    texture->SetSize({1280.0f, 720.0f});

    struct Case {
        glm::ivec2 size;
        // In 16:9 the middle falls on a pixel edge: the pixels beside it are pure.
        bool edgeOnPixel;
    };
    const glm::ivec3 red{255, 0, 0};
    const glm::ivec3 blue{0, 0, 255};
    // The sizes go up and down and leave 16:9, so a picture kept from an earlier size would show
    // as a blur or a gap.
    for (const Case& c : std::vector<Case>{
             {{640, 360}, true}, {{960, 540}, true}, {{1000, 400}, false}, {{500, 500}, false}}) {
        SDL_SetWindowSize(f.backend->Window(), c.size.x, c.size.y);
        // The engine learns of the new window size while running frames. The bound of 100 keeps a
        // resize that never arrives from looping without end; the checks below then fail.
        for (int i = 0; i < 100 && f.engine->GetScreen().width != c.size.x; ++i) {
            f.engine->RunFrame();
        }
        ASSERT_EQ(f.engine->GetScreen().width, c.size.x);
        ASSERT_EQ(f.engine->GetScreen().height, c.size.y);
        // One more frame makes sure that the screenshot shows a picture drawn at the new size.
        f.engine->RunFrame();
        std::string png = (f.dir.Path() / "shot.png").string();
        ASSERT_TRUE(f.engine->SaveScreenshot(png));
        const int w = c.size.x;
        const int h = c.size.y;
        // Adds the window size to each failure message from here to the end of the round.
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        ExpectNear(f.Pixel(png, 0, 0), red, "top left corner");
        ExpectNear(f.Pixel(png, 0, h - 1), red, "bottom left corner");
        ExpectNear(f.Pixel(png, w - 1, 0), blue, "top right corner");
        ExpectNear(f.Pixel(png, w - 1, h - 1), blue, "bottom right corner");
        // Three pixels from the middle is clear of the colour edge even where that edge falls
        // within a pixel.
        ExpectNear(f.Pixel(png, w / 2 - 3, h / 2), red, "left of the middle");
        ExpectNear(f.Pixel(png, w / 2 + 3, h / 2), blue, "right of the middle");
        if (c.edgeOnPixel) {
            // The narrow tolerance matters here: a pixel blended half and half would be off by
            // about 128 in red and blue.
            ExpectNear(f.Pixel(png, w / 2 - 1, h / 2), red, "the last red pixel", 8);
            ExpectNear(f.Pixel(png, w / 2, h / 2), blue, "the first blue pixel", 8);
        }
    }
    // Half transparent, it lets the grey ground through.
    texture->SetAlpha(0.5f);
    f.engine->RunFrame();
    std::string png = (f.dir.Path() / "half.png").string();
    ASSERT_TRUE(f.engine->SaveScreenshot(png));
    // Half of red over the grey of 128 gives 128 + 64 = 191 in red and 64 in the other two.
    ExpectNear(f.Pixel(png, 10, 10), {191, 64, 64}, "half red over grey");
    // Lit, a soft light of a quarter of itself is added over it.
    texture->SetAlpha(1.0f);
    texture->SetTexturePath("Sprites/mid");
    texture->SetShader("lit");
    f.engine->RunFrame();
    ASSERT_TRUE(f.engine->SaveScreenshot(png));
    // The grey of 128 plus a quarter of itself, 32, makes 160. The default tolerance of 40 would
    // also accept the unlit 128, so it is cut to 4.
    ExpectNear(f.Pixel(png, 10, 10), {160, 160, 160}, "lit grey", 4);
}

// A sliced sprite stretched over the whole screen (a panel's veil) is drawn from one picture
// made at each window size: its rim lies along the screen's edges and its middle is whole.
TEST(SdlBackend, ScreenSpriteKeepsItsRimAtTheEdgesAfterEachResize) {
    Fixture f;
    ASSERT_TRUE(f.engine);
    f.AddCamera();
    GameObject* root = f.engine->CreateObject("UIRoot");
    root->AddComponent<UIRoot>();
    GameObject* veil = f.engine->CreateObject("Veil", root);
    // The aspect is not kept here, so the sprite stretches to the window's own shape and its rim
    // meets all four edges.
    veil->AddComponent<UIAnchor>()->SetRelativeSize({1.0f, 1.0f});
    auto* sprite = veil->AddComponent<UISprite>();
    sprite->SetSpriteName("Frame");
    sprite->SetType(UISpriteType::Sliced);
    sprite->SetSize({1280.0f, 720.0f});
    const glm::ivec3 rim{32, 32, 32};
    const glm::ivec3 middle{224, 224, 224};
    // The last size is not 16:9, so the picture has to change its shape and not only its scale.
    for (glm::ivec2 size : {glm::ivec2(640, 360), glm::ivec2(960, 540), glm::ivec2(700, 500)}) {
        SDL_SetWindowSize(f.backend->Window(), size.x, size.y);
        // Frames run until the new width has arrived, with the same bound as in the backdrop test.
        for (int i = 0; i < 100 && f.engine->GetScreen().width != size.x; ++i) {
            f.engine->RunFrame();
        }
        ASSERT_EQ(f.engine->GetScreen().width, size.x);
        f.engine->RunFrame();
        std::string png = (f.dir.Path() / "shot.png").string();
        ASSERT_TRUE(f.engine->SaveScreenshot(png));
        const int w = size.x;
        const int h = size.y;
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        // The rim is 4 image pixels, drawn at the screen's pixels per design pixel.
        ExpectNear(f.Pixel(png, 0, h / 2), rim, "left rim");
        ExpectNear(f.Pixel(png, w - 1, h / 2), rim, "right rim");
        ExpectNear(f.Pixel(png, w / 2, 0), rim, "top rim");
        ExpectNear(f.Pixel(png, w / 2, h - 1), rim, "bottom rim");
        ExpectNear(f.Pixel(png, w / 2, h / 2), middle, "middle");
        // At 540 rows a design pixel is 0.75 screen pixels, which makes the rim 3 wide, so pixel 8
        // lies past it and must be light. A corner stretched along with the middle would put the
        // rim here.
        ExpectNear(f.Pixel(png, 8, 8), middle, "inside the corner slice");
        // Counted from the far corner, w - 9 is the same distance in as pixel 8 is from the near
        // one.
        ExpectNear(f.Pixel(png, w - 9, h - 9), middle, "inside the far corner slice");
    }
    // Half transparent, it lets the grey ground through.
    sprite->SetAlpha(0.5f);
    f.engine->RunFrame();
    std::string png = (f.dir.Path() / "half.png").string();
    ASSERT_TRUE(f.engine->SaveScreenshot(png));
    // The window is still 700x500 from the last round, so this is its middle: half of 224 over
    // half of 128 gives 112 + 64 = 176.
    ExpectNear(f.Pixel(png, 350, 250), {176, 176, 176}, "half light over grey");
}

TEST(SdlBackend, OpenGlDrawnByTheProcessorIsKnownByItsRendererName) {
    struct Case {
        const char* name;
        bool software;
    };
    // The word Mesa alone must not decide, since it stands in the names of a software rasterizer
    // and of a real graphics chip alike. The names also carry versions and other details, so the
    // telling part has to be found inside a longer text.
    for (const Case& c : std::vector<Case>{{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                                           {"softpipe", true},
                                           {"Mesa X11 Software Rasterizer", true},
                                           {"Google SwiftShader", true},
                                           {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                                           {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
                                           {"", false}}) {
        EXPECT_EQ(SdlBackend::IsSoftwareRasterizer(c.name), c.software) << c.name;
    }
}
