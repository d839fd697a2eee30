#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace platform {

// Sound through SDL_mixer. Every voice, the looping music included, is a decoded clip playing on
// a mixer channel, so music and effects pause, resume and report "playing" alike. A voice is
// finished once its channel stops or starts another voice.
class SdlAudioDevice : public AudioDevice {
public:
    // Opens the sound device; when there is none, SDL's dummy driver, which mixes into nothing at
    // the real rate so voices still finish on time. None (with a log line) when neither opens:
    // the caller then keeps time with a silent device.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void SetMuted(bool muted) override;
    bool IsMuted() const override { return mMuted; }
    // Forgets voices whose channel has stopped.
    void Advance(float unscaledDelta) override;
    int PlayingCount() const override;

    // True when sound goes to SDL's dummy driver (no device).
    bool IsDummy() const { return mDummy; }

private:
    struct Voice {
        int channel;
        bool paused;
    };
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };

    explicit SdlAudioDevice(bool dummy);
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    // The voice's channel while that channel still plays it; -1 otherwise.
    int ChannelOf(int voice) const;

    std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> mChunks; // by file
    std::map<int, Voice> mVoices;
    std::vector<int> mChannelVoice; // the voice last started on each channel
    int mNextVoice = 0;
    bool mMuted = false;
    bool mDummy = false;
};

} // namespace platform
