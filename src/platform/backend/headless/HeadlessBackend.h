#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/backend/Backend.h"

namespace platform {

// No window and no sound device: every frame lasts exactly 1/60 s of real time, and the frame
// loop runs as fast as the processor allows.
class HeadlessBackend : public Backend {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    bool Initialize(Engine& engine) override;
    float BeginFrame(Engine& engine) override;
    AudioDevice& Audio() override { return mAudio; }
    bool IsHeadless() const override { return true; }
    SilentAudioDevice& Silent() { return mAudio; }

private:
    SilentAudioDevice mAudio;
};

} // namespace platform
