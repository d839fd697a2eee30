#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/backend/Backend.h"
#include "platform/backend/sdl/FramePacer.h"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace platform {

class SceneDrawer;
class ScreenArt;
class SdlInput;
class SdlText;
class SoftwareCanvas;
class SpriteBatch;
class SpriteTextures;

struct SdlBackendOptions {
    std::string title = "Castle Defence";
    // The window's size in window coordinates; none: the size remembered in the preference
    // store, else 1280x720.
    std::optional<glm::ivec2> windowSize;
    bool fullscreen = false;
    // Frames per second at most (0: no cap), on every renderer. With vsync the renderer waits for
    // the display's refresh too, and where that refresh is no faster than the cap it alone
    // paces the frames.
    int fpsCap = 60;
    bool vsync = true;
    // Where baked sprite atlases may be, tried in order.
    std::vector<std::filesystem::path> atlasFolders;
    // An SDL render driver by name ("software", "opengl"); empty: SDL's choice (as may be
    // SDL_RENDER_DRIVER), except that OpenGL drawn by the processor gives way to the software
    // renderer.
    std::string renderDriver;
};

// The windowed backend: an SDL window (resizable, F11 toggles fullscreen, its windowed size kept
// in the preference store), the SDL renderer drawing world and interface in batches, SDL input
// (touch, mouse, wheel and Ctrl-drag pinches, keys), SDL_mixer sound, screenshots and frame
// pacing. Losing the window's focus pauses the game's time and mutes the sound; focus back
// restores both, unless the game had paused its time itself.
class SdlBackend : public Backend {
public:
    // Preference keys of the remembered window size.
    static constexpr const char* WidthKey = "platform.windowWidth";
    static constexpr const char* HeightKey = "platform.windowHeight";

    // Opens SDL's video, a window (hidden until Initialize) and a renderer, and sound. None,
    // with the reason in error, when there is no display or no renderer.
    static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options, std::string& error);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool Initialize(Engine& engine) override;
    float BeginFrame(Engine& engine) override;
    void Render(Engine& engine) override;
    void EndFrame(Engine& engine) override;
    bool QuitRequested() const override { return mQuit; }
    bool SaveScreenshot(Engine& engine, const std::string& path) override;
    AudioDevice& Audio() override { return *mAudio; }
    const TextMeasurer* GetTextMeasurer() const override;
    bool IsHeadless() const override { return false; }

    // For benchmarks and tests.
    SDL_Renderer* Renderer() const { return mRenderer.get(); }
    SDL_Window* Window() const { return mWindow.get(); }
    std::string RendererName() const;
    // Whether an OpenGL renderer string (GL_RENDERER) names a rasteriser that runs on the
    // processor; such OpenGL is passed over for the software renderer unless asked for.
    static bool IsSoftwareRasterizer(std::string_view glRenderer);
    // Whether the renderer waits for the display's refresh when it presents (as it reports it).
    bool VsyncOn() const;
    int FrameCap() const { return mPacer.Cap(); }
    size_t LastDrawCalls() const { return mLastDrawCalls; }
    size_t LastWorldSprites() const;
    // Pixels the software canvas wrote in the last frame (0 on other renderers).
    size_t LastCanvasPixels() const;
    bool IsFocusPaused() const { return mFocusPaused; }
    // Applies a window event as if SDL had sent it (focus, size), for tests.
    void HandleEvent(Engine& engine, const SDL_Event& event);

private:
    explicit SdlBackend(const SdlBackendOptions& options);
    void DrawFrame(Engine& engine);
    void UpdateScreenSize(Engine& engine);
    void SetFocused(Engine& engine, bool focused);
    void ToggleFullscreen();
    void RememberSize(Engine& engine);

    struct WindowFree {
        void operator()(SDL_Window* window) const;
    };
    struct RendererFree {
        void operator()(SDL_Renderer* renderer) const;
    };

    SdlBackendOptions mOptions;
    std::unique_ptr<SDL_Window, WindowFree> mWindow;
    std::unique_ptr<SDL_Renderer, RendererFree> mRenderer;
    bool mTtf = false;
    std::unique_ptr<AudioDevice> mAudio;
    std::unique_ptr<SdlInput> mInput;
    std::unique_ptr<SdlText> mText;
    std::unique_ptr<SpriteTextures> mTextures;
    std::unique_ptr<SpriteBatch> mBatch;
    std::unique_ptr<ScreenArt> mArt;
    std::unique_ptr<SceneDrawer> mDrawer;
    // Only with SDL's software renderer.
    std::unique_ptr<SoftwareCanvas> mCanvas;

    bool mQuit = false;
    bool mFocusPaused = false;
    bool mFocusMuted = false;
    float mTimeScaleBeforeFocusLoss = 1.0f;
    bool mSizeDirty = false;
    float mSinceResize = 0.0f;
    uint64_t mLastFrameCounter = 0;
    FramePacer mPacer;
    size_t mLastDrawCalls = 0;
};

} // namespace platform
