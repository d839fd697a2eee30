#pragma once

#include <memory>
#include <string>

namespace platform {

class AudioDevice;
class Engine;
class TextMeasurer;

// What a backend supplies to the frame loop: the frame's real length and input, drawing,
// pacing, sound, screenshots. The headless backend draws nothing and advances a fixed 1/60 s.
class Backend {
public:
    virtual ~Backend() = default;

    virtual bool Initialize(Engine& engine) = 0;
    // Reads input into the engine's Input and answers the real length of the frame in seconds.
    virtual float BeginFrame(Engine& engine) = 0;
    virtual void Render(Engine& /*engine*/) {}
    // Paces the frame (vsync, frame cap); nothing headless.
    virtual void EndFrame(Engine& /*engine*/) {}
    // The window was closed or the system asked the program to end.
    virtual bool QuitRequested() const { return false; }
    // Writes the last drawn frame to a PNG or JPG file (by extension); false headless.
    virtual bool SaveScreenshot(Engine& /*engine*/, const std::string& /*path*/) { return false; }
    virtual AudioDevice& Audio() = 0;
    // Real font metrics for label wrapping and alignment; none headless (labels then measure
    // with SimpleTextMeasurer). Owned by the backend.
    virtual const TextMeasurer* GetTextMeasurer() const { return nullptr; }
    virtual bool IsHeadless() const = 0;
};

} // namespace platform
