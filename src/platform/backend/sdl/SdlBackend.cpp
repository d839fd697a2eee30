/*
 * Runs the game's window on SDL: it opens window, renderer, text and sound, feeds events to the
 * engine, draws frames and paces them. Create makes the SDL objects with the window hidden, and
 * Initialize then needs the engine to size and show it and to build the drawing helpers. After
 * that a frame goes through BeginFrame, Render and EndFrame. Drawing takes one of two paths, a
 * software canvas or the SDL renderer, settled by the renderer Create ended up with. Losing focus
 * and resizing set flags that later events or frames resolve.
 */
#include "platform/backend/sdl/SdlBackend.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/backend/sdl/SceneDrawer.h"
#include "platform/backend/sdl/ScreenArt.h"
#include "platform/backend/sdl/SdlAudioDevice.h"
#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/SdlInput.h"
#include "platform/backend/sdl/SdlText.h"
#include "platform/backend/sdl/SoftwareCanvas.h"
#include "platform/backend/sdl/SpriteBatch.h"
#include "platform/backend/sdl/SpriteTextures.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIRoot.h"

namespace platform {

namespace {

constexpr glm::ivec2 DefaultWindow{1280, 720};
constexpr glm::ivec2 MinimumWindow{320, 180};
constexpr int MaximumSide = 16384;
// The longest frame the game is told about; a longer stall (a dragged window, a debugger) is
// not replayed as one giant step.
constexpr float LongestFrame = 0.25f;
// How long the window's size must stay put before it is written to the store.
constexpr float ResizeSettleSeconds = 0.5f;

// Both limits are inclusive: 320x180 passes and 319x600 does not. A size missing from the store
// reads as 0x0 and fails too.
bool SensibleSize(glm::ivec2 s) {
    return s.x >= MinimumWindow.x && s.y >= MinimumWindow.y && s.x <= MaximumSide &&
           s.y <= MaximumSide;
}

std::string Lower(std::string s) {
    for (char& c : s) {
        // The cast keeps bytes above 127 from reaching tolower as negative numbers, for which its
        // result is undefined.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}

// The software renderer's frames go to the window as they are: through an OpenGL texture, the
// default, a 1920x1080 frame costs more to show than to draw (Mesa's llvmpipe under Xvfb).
// Read when the renderer makes the window's surface.
void ShowSoftwareFramesAsTheyAre() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

} // namespace

void SdlBackend::WindowFree::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void SdlBackend::RendererFree::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

SdlBackend::SdlBackend(const SdlBackendOptions& options)
    : mOptions(options), mInput(std::make_unique<SdlInput>()), mPacer(options.fpsCap) {}

// Hints come first, as SDL reads them while it starts the video or makes the renderer and
// textures. Once the object exists, an early return lets its destructor close what was opened so
// far; before that, there is just the error text to fill in.
std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options,
                                               std::string& error) {
    // Touches come as finger events and the mouse as the mouse: neither is turned into the
    // other.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (!options.renderDriver.empty()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, options.renderDriver.c_str());
    }
    // Asked for here or in the environment (SDL_RENDER_DRIVER).
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (driver && Lower(driver) == "software") {
        ShowSoftwareFramesAsTheyAre();
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("SDL video cannot start: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlBackend> b(new SdlBackend(options));
    glm::ivec2 size = options.windowSize.value_or(DefaultWindow);
    // The window stays hidden until Initialize has applied the remembered size, so it does not
    // appear at one size and jump to another. With high DPI allowed, its size in pixels may exceed
    // its size in window units.
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    b->mWindow.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!b->mWindow) {
        error = std::string("No window can be opened: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(b->Window(), MinimumWindow.x, MinimumWindow.y);
    Uint32 renderFlags = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    b->mRenderer.reset(SDL_CreateRenderer(b->Window(), -1, renderFlags));
    // The switch to software is made just when no driver was asked for; an explicit choice of
    // OpenGL stands, slow or not.
    if (b->mRenderer && !driver && b->RendererName().starts_with("opengl")) {
        // OpenGL that is itself drawn by the processor (Mesa's llvmpipe on a machine without a
        // graphics driver, Xvfb) is several times slower than our own software canvas.
        using GetString = const unsigned char* (*)(unsigned);
        constexpr unsigned GlRenderer = 0x1F01;
        // The function is looked up at run time, so the program need not link to OpenGL. If the
        // lookup or the call gives null, the name stays empty, matches no software rasterizer and
        // the renderer is kept.
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* gl = getString ? getString(GlRenderer) : nullptr;
        std::string name = gl ? reinterpret_cast<const char*>(gl) : "";
        if (IsSoftwareRasterizer(name)) {
            Log::Info("OpenGL is drawn in software here (" + name +
                      "); the software renderer is used instead");
            // The old renderer is destroyed before the new one is made, because a window can have
            // just one at a time.
            b->mRenderer.reset();
            ShowSoftwareFramesAsTheyAre();
            b->mRenderer.reset(SDL_CreateRenderer(b->Window(), -1, SDL_RENDERER_SOFTWARE));
        }
    }
    // Also reached when the software renderer made in place of OpenGL failed, which then gets a
    // second try.
    if (!b->mRenderer) {
        Log::Warning(std::string("No accelerated renderer (") + SDL_GetError() +
                     "); drawing in software");
        ShowSoftwareFramesAsTheyAre();
        b->mRenderer.reset(SDL_CreateRenderer(b->Window(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!b->mRenderer) {
        error = std::string("No renderer can be made: ") + SDL_GetError();
        return nullptr;
    }
    // Said again: the software renderer turns vsync on by itself, and an SDL_RENDER_VSYNC in
    // the environment would override the flag.
    if (SDL_RenderSetVSync(b->Renderer(), options.vsync ? 1 : 0) != 0) {
        Log::Warning(std::string("Vsync cannot be switched ") + (options.vsync ? "on" : "off") +
                     ": " + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(b->Renderer(), SDL_BLENDMODE_BLEND);

    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // A failure here costs the labels but not the start: mText stays null, and the code that uses
    // it checks for that.
    if (TTF_Init() == 0) {
        b->mTtf = true;
        b->mText = std::make_unique<SdlText>(b->Renderer());
    } else {
        Log::Error(std::string("SDL_ttf cannot start: ") + TTF_GetError() +
                   "; labels are not drawn");
    }
    // The silent device stands in when neither a real nor a dummy driver opens, so mAudio is set
    // once Create succeeds.
    if (auto audio = SdlAudioDevice::Open()) {
        b->mAudio = std::move(audio);
    } else {
        b->mAudio = std::make_unique<SilentAudioDevice>();
    }
    Log::Info("Window " + std::to_string(size.x) + "x" + std::to_string(size.y) + ", renderer " +
              b->RendererName() + ", vsync " + (b->VsyncOn() ? "on" : "off") + ", " +
              (options.fpsCap > 0 ? std::to_string(options.fpsCap) + " fps at most"
                                  : std::string("no frame cap")));
    return b;
}

SdlBackend::~SdlBackend() {
    // Everything that holds SDL objects goes before the subsystems that made them.
    mCanvas.reset();
    mDrawer.reset();
    mArt.reset();
    mBatch.reset();
    mTextures.reset();
    mText.reset();
    // TTF_Quit is matched to a TTF_Init that succeeded, and comes after mText is gone.
    if (mTtf) {
        TTF_Quit();
    }
    // The audio device shuts its own subsystem down. The renderer then goes before the window it
    // draws to.
    mAudio.reset();
    mRenderer.reset();
    mWindow.reset();
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

// Looks for a known name anywhere in the text, ignoring case, since drivers add details around it:
// "llvmpipe (LLVM)" matches.
bool SdlBackend::IsSoftwareRasterizer(std::string_view glRenderer) {
    std::string name = Lower(std::string(glRenderer));
    for (const char* cpu : {"llvmpipe", "softpipe", "software rasterizer", "swiftshader"}) {
        if (name.find(cpu) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string SdlBackend::RendererName() const {
    SDL_RendererInfo info;
    if (mRenderer && SDL_GetRendererInfo(Renderer(), &info) == 0 && info.name) {
        return info.name;
    }
    return "none";
}

// Asks the renderer what it is doing rather than trusting the option, as the switch in Create may
// have failed.
bool SdlBackend::VsyncOn() const {
    SDL_RendererInfo info;
    return mRenderer && SDL_GetRendererInfo(Renderer(), &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

size_t SdlBackend::LastWorldSprites() const {
    return mDrawer ? mDrawer->WorldSpritesDrawn() : 0;
}

size_t SdlBackend::LastCanvasPixels() const {
    return mCanvas ? mCanvas->PixelsDrawn() : 0;
}

// Null when SDL_ttf did not start or no font is loaded, so callers must be ready for having no
// measurer.
const TextMeasurer* SdlBackend::GetTextMeasurer() const {
    return mText && mText->HasFonts() ? mText.get() : nullptr;
}

bool SdlBackend::Initialize(Engine& engine) {
    // A size given by the caller, or fullscreen, takes precedence over the stored one. If the
    // stored size is not sensible, the window keeps the one it got in Create.
    if (!mOptions.windowSize && !mOptions.fullscreen) {
        PreferenceStore& prefs = engine.GetPrefs();
        glm::ivec2 remembered{prefs.GetInt(WidthKey, 0), prefs.GetInt(HeightKey, 0)};
        if (SensibleSize(remembered)) {
            SDL_SetWindowSize(Window(), remembered.x, remembered.y);
            SDL_SetWindowPosition(Window(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    SDL_ShowWindow(Window());
    UpdateScreenSize(engine);
    // Asked once, after the renderer is final. mCanvas exists just for the software renderer, and
    // DrawFrame picks its path by that.
    const bool software = RendererName() == "software";
    mTextures = std::make_unique<SpriteTextures>(Renderer(), engine.GetResources(),
                                                 mOptions.atlasFolders, software);
    mBatch = std::make_unique<SpriteBatch>(Renderer(), software);
    if (software) {
        mCanvas = std::make_unique<SoftwareCanvas>();
        if (mText) {
            mText->KeepPixels();
        }
    }
    mArt = std::make_unique<ScreenArt>(Renderer(), engine.GetResources());
    mDrawer = std::make_unique<SceneDrawer>(*mTextures, mText.get(), mArt.get());
    // Starts the clock, so that the first BeginFrame measures from here and not from the counter's
    // zero.
    mLastFrameCounter = SDL_GetPerformanceCounter();
    return true;
}

// Reads the size in pixels, not window units. If SDL fails or reports an empty area, the last good
// size stays, which spares later code a zero width or height.
void SdlBackend::UpdateScreenSize(Engine& engine) {
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(Renderer(), &w, &h) == 0 && w > 0 && h > 0) {
        engine.GetScreen().width = w;
        engine.GetScreen().height = h;
    }
}

float SdlBackend::BeginFrame(Engine& engine) {
    uint64_t now = SDL_GetPerformanceCounter();
    // The counters are subtracted as integers and divided as doubles, so precision is not lost to
    // their large values. At 10,000,000 counts a second, 166,667 counts give about 0.0167 seconds.
    float real = static_cast<float>(static_cast<double>(now - mLastFrameCounter) /
                                    static_cast<double>(SDL_GetPerformanceFrequency()));
    mLastFrameCounter = now;
    real = std::clamp(real, 0.0f, LongestFrame);

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        HandleEvent(engine, e);
    }
    // SDL is called just when its state differs from what the game wants, not on each frame.
    if ((SDL_IsScreenSaverEnabled() == SDL_TRUE) != engine.ScreenMaySleep()) {
        if (engine.ScreenMaySleep()) {
            SDL_EnableScreenSaver();
        } else {
            SDL_DisableScreenSaver();
        }
    }
    // Runs after the queue is empty, so it sees this frame's events, and before the hover point is
    // read for the interface.
    mInput->Tick(engine.GetInput());
    std::optional<glm::vec2> hover = mInput->HoverPoint();
    for (UIRoot* root : engine.InterfaceRoots()) {
        if (root->GetGameObject().IsActiveInHierarchy()) {
            root->SetHoverPoint(hover);
        }
    }
    // Each size change sets the timer back to zero, so dragging an edge does not write to the
    // store continually. At 60 frames a second the write comes about 30 frames after the last
    // change.
    if (mSizeDirty) {
        mSinceResize += real;
        if (mSinceResize >= ResizeSettleSeconds) {
            RememberSize(engine);
        }
    }
    return real;
}

// Handles what concerns the window itself, then passes the event on to mInput whatever its type,
// so F11 reaches the input code as well.
void SdlBackend::HandleEvent(Engine& engine, const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        mQuit = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        SetFocused(engine, false);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetFocused(engine, true);
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (engine.RunsInBackground()) {
                // Key releases go to another window from now on, so held keys are let go here or
                // they would stay down in a game that keeps running.
                mInput->ReleaseAll(engine.GetInput());
            } else {
                SetFocused(engine, false);
            }
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocused(engine, true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            // Undoes the pause from minimizing or hiding for a game that runs without focus, since
            // the window may come back without gaining it. Other games wait for the focus event.
            if (engine.RunsInBackground()) {
                SetFocused(engine, true);
            }
            break;
        // Nobody can watch a hidden window, so even a game that runs in the background waits.
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            SetFocused(engine, false);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateScreenSize(engine);
            // A fullscreen size is the display's and not one the player chose, so it does not
            // start the timer.
            if (!(SDL_GetWindowFlags(Window()) & SDL_WINDOW_FULLSCREEN)) {
                mSizeDirty = true;
                mSinceResize = 0.0f;
            }
            break;
        default:
            break;
        }
        break;
    case SDL_KEYDOWN:
        // Repeats are skipped, or holding the key would flip the mode back and forth.
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
            ToggleFullscreen();
        }
        break;
    default:
        break;
    }
    // Worked out after the switch, so a size change handled above already counts. A window 1280
    // units wide with 2560 pixels gives a factor of 2. The floor of 1 prevents division by zero.
    int ww = 1;
    int wh = 1;
    SDL_GetWindowSize(Window(), &ww, &wh);
    const Screen& s = engine.GetScreen();
    glm::vec2 windowToPixels{static_cast<float>(s.width) / static_cast<float>(std::max(ww, 1)),
                             static_cast<float>(s.height) / static_cast<float>(std::max(wh, 1))};
    mInput->Handle(e, engine.GetInput(), windowToPixels, {s.width, s.height});
}

// May be called several times in a row with the same value, as when a window loses focus and is
// then minimized. The two flags record what this method itself changed: the second loss does not
// overwrite a saved time scale of 1.5 with 0, and the return of focus does not unmute a game that
// was already muted.
void SdlBackend::SetFocused(Engine& engine, bool focused) {
    AudioDevice& audio = engine.GetAudio();
    if (!focused) {
        mInput->ReleaseAll(engine.GetInput());
        // A game that paused its own time keeps it paused; its pause is not ours to undo.
        if (!mFocusPaused && engine.GetTime().TimeScale() > 0.0f) {
            mTimeScaleBeforeFocusLoss = engine.GetTime().TimeScale();
            engine.GetTime().SetTimeScale(0.0f);
            mFocusPaused = true;
        }
        if (!mFocusMuted && !audio.IsMuted()) {
            audio.SetMuted(true);
            mFocusMuted = true;
        }
        return;
    }
    if (mFocusPaused) {
        // Unless the game has set its time while the window was away.
        if (engine.GetTime().TimeScale() == 0.0f) {
            engine.GetTime().SetTimeScale(mTimeScaleBeforeFocusLoss);
        }
        mFocusPaused = false;
    }
    if (mFocusMuted) {
        audio.SetMuted(false);
        mFocusMuted = false;
    }
}

void SdlBackend::ToggleFullscreen() {
    // The state is read from the window instead of being kept in a field, so it stays right when
    // something else changes the mode.
    bool full = SDL_GetWindowFlags(Window()) & SDL_WINDOW_FULLSCREEN;
    if (SDL_SetWindowFullscreen(Window(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("Fullscreen cannot be switched: ") + SDL_GetError());
    }
}

// The flag is cleared before the checks, so a maximized window is not tried again each frame. The
// size is taken in window units because Initialize gives it back to SDL_SetWindowSize, which
// expects those.
void SdlBackend::RememberSize(Engine& engine) {
    mSizeDirty = false;
    if (SDL_GetWindowFlags(Window()) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) {
        return;
    }
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(Window(), &w, &h);
    if (SensibleSize({w, h})) {
        engine.GetPrefs().SetInt(WidthKey, w);
        engine.GetPrefs().SetInt(HeightKey, h);
    }
}

// Draws without presenting, which lets Render show the result and SaveScreenshot read it back.
// Without a main camera the background is black.
void SdlBackend::DrawFrame(Engine& engine) {
    glm::vec4 bg{0.0f, 0.0f, 0.0f, 1.0f};
    if (Camera* camera = engine.GetMainCamera()) {
        bg = camera->GetBackgroundColor();
    }
    // Clamps and rounds a colour part to a byte: 0.5 becomes 127.5 and then 128.
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    SDL_SetRenderDrawColor(Renderer(), byte(bg.r), byte(bg.g), byte(bg.b), 255);
    mBatch->ResetStats();
    const Screen& s = engine.GetScreen();
    // Packs the same background for the canvas, fully opaque whatever the camera's alpha: red 1,
    // green 0.5, blue 0 gives 0xffff8000.
    uint32_t argb = 0xff000000u | (uint32_t{byte(bg.r)} << 16) | (uint32_t{byte(bg.g)} << 8) |
                    uint32_t{byte(bg.b)};
    // If the canvas cannot begin, the frame is drawn through the renderer instead, which has to be
    // cleared first.
    if (mCanvas && mCanvas->Begin(Renderer(), {s.width, s.height}, argb)) {
        mDrawer->Draw(engine, *mBatch, mCanvas.get());
    } else {
        SDL_RenderClear(Renderer());
        mDrawer->Draw(engine, *mBatch);
    }
    mBatch->EndFrame();
    mLastDrawCalls = mBatch->DrawCalls();
}

void SdlBackend::Render(Engine& engine) {
    DrawFrame(engine);
    SDL_RenderPresent(Renderer());
    if (mText) {
        mText->EndFrame();
    }
}

void SdlBackend::EndFrame(Engine& engine) {
    // Saves a resize made less than half a second before quitting, which would otherwise be lost
    // with the timer still running.
    if (mSizeDirty && engine.IsQuitting()) {
        RememberSize(engine);
    }
    if (mPacer.Cap() <= 0) {
        return;
    }
    // The software renderer only imitates vsync with a sleep of its own: the cap stays ours.
    if (VsyncOn() && RendererName() != "software") {
        SDL_DisplayMode mode;
        int display = SDL_GetWindowDisplayIndex(Window());
        // A negative index means that SDL could not tell the display. Then, or when the refresh
        // rate does not hold the cap, the wait below does the work.
        if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 &&
            FramePacer::VsyncHoldsCap(mode.refresh_rate, mPacer.Cap())) {
            return;
        }
    }
    const uint64_t freq = SDL_GetPerformanceFrequency();
    const uint64_t until = mPacer.WaitUntil(SDL_GetPerformanceCounter(), freq);
    // Sleeps through most of the wait and spins through the rest, because SDL_Delay may return
    // late. With 5.4 ms left it sleeps 4 ms, then checks the counter until the remaining 1.4 ms or
    // so have passed.
    for (uint64_t now = SDL_GetPerformanceCounter(); now < until;
         now = SDL_GetPerformanceCounter()) {
        double ms = static_cast<double>(until - now) * 1000.0 / static_cast<double>(freq);
        if (ms >= 2.0) {
            SDL_Delay(static_cast<Uint32>(ms - 1.0));
        }
    }
}

bool SdlBackend::SaveScreenshot(Engine& engine, const std::string& path) {
    // The type is settled from the name before anything is drawn, ignoring case, so "shot.PNG" is
    // accepted and a wrong ending costs no frame.
    std::string ext = Lower(std::filesystem::path(path).extension().string());
    bool jpg = ext == ".jpg" || ext == ".jpeg";
    if (!jpg && ext != ".png") {
        Log::Error("Screenshot " + path + ": the file name must end in .png or .jpg");
        return false;
    }
    // Draws a fresh frame and reads it before any present, since SDL does not promise what the
    // back buffer holds afterwards.
    DrawFrame(engine);
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(Renderer(), &w, &h);
    // Has the same 24-bit format that the pixels are read in, without alpha, so the saved picture
    // is opaque.
    SdlSurface shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
    if (!shot || SDL_RenderReadPixels(Renderer(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                                      shot->pitch) != 0) {
        Log::Error("Screenshot " + path + ": the frame cannot be read: " + SDL_GetError());
        return false;
    }
    int rc =
        jpg ? IMG_SaveJPG(shot.get(), path.c_str(), 90) : IMG_SavePNG(shot.get(), path.c_str());
    if (rc != 0) {
        Log::Error("Screenshot " + path + " cannot be written: " + IMG_GetError());
        return false;
    }
    return true;
}

} // namespace platform
