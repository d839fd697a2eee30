#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/object/Component.h"

namespace platform {

// A sound on an object: a clip, looping or once, at a volume in [0, 1] (larger values play at
// full volume). Pause keeps the place; Play starts from the beginning.
class AudioSource : public Component {
public:
    void Configure(const Settings& settings) override;
    void Start() override;
    void OnDestroy() override;

    // By resource path ("Sounds/Hit"); false when there is no such clip.
    bool SetClip(const std::string& path);
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const AudioClip* GetClip() const { return mClip.get(); }
    bool IsLoop() const { return mLoop; }
    void SetLoop(bool loop) { mLoop = loop; }
    float GetVolume() const { return mVolume; }
    void SetVolume(float volume);

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const;

private:
    std::shared_ptr<const AudioClip> mClip;
    std::string mClipPath;
    bool mLoop = false;
    bool mPlayOnAwake = false;
    float mVolume = 1.0f;
    int mVoice = 0;
    bool mPaused = false;
};

} // namespace platform
