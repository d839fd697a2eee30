#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace platform {

class Resources;

// Sound output: voices that play a clip once or looping at a volume. The silent device keeps
// each voice's time so that playing and finished read as they would with sound.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // A clip by resource path ("Sounds/Hit"), loaded once; none when there is no such file.
    std::shared_ptr<const AudioClip> LoadClip(const Resources& resources, std::string_view path);

    // Starts a voice; answers its id (0 when it could not start).
    virtual int Play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Mutes everything (window focus lost) without changing any voice.
    virtual void SetMuted(bool muted) = 0;
    virtual bool IsMuted() const = 0;
    // Advances voice clocks by real time (the silent device; a real one ignores it).
    virtual void Advance(float /*unscaledDelta*/) {}
    virtual int PlayingCount() const = 0;

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> mClips;
};

class SilentAudioDevice : public AudioDevice {
public:
    int Play(const AudioClip& clip, bool loop, float volume) override;
    void Stop(int voice) override { mVoices.erase(voice); }
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) const override;
    void SetMuted(bool muted) override { mMuted = muted; }
    bool IsMuted() const override { return mMuted; }
    void Advance(float unscaledDelta) override;
    int PlayingCount() const override;
    float VolumeOf(int voice) const;

private:
    struct Voice {
        float length;
        float elapsed;
        bool loop;
        bool paused;
        float volume;
    };
    std::map<int, Voice> mVoices;
    int mNextVoice = 0;
    bool mMuted = false;
};

} // namespace platform
