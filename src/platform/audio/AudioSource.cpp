/*
 * Drives at most one device voice for a component. Configure only stores the settings; Start
 * resolves the clip path and may begin playing, and OnDestroy ends the voice so that it does not
 * outlive its source. mVoice holds the current id, with 0 for none, and everything that replaces
 * the clip or restarts it goes through Stop first.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/object/Settings.h"

namespace platform {

void AudioSource::Configure(const Settings& s) {
    mClipPath = s.GetString("clip");
    mLoop = s.GetBool("loop", mLoop);
    mVolume = s.GetFloat("volume", mVolume);
    mPlayOnAwake = s.GetBool("playOnAwake", mPlayOnAwake);
}

void AudioSource::Start() {
    // A clip set before Start wins over the configured path.
    if (!mClip && !mClipPath.empty()) {
        SetClip(mClipPath);
    }
    if (mPlayOnAwake) {
        Play();
    }
}

void AudioSource::OnDestroy() {
    Stop();
}

bool AudioSource::SetClip(const std::string& path) {
    auto clip = GetEngine().GetAudio().LoadClip(GetEngine().GetResources(), path);
    mClipPath = path;
    SetClip(clip);
    return clip != nullptr;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Stop comes first, while mClip still holds the clip the voice was started with.
    Stop();
    mClip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // The value is kept as given; only what reaches the device is clamped.
    mVolume = volume;
    if (mVoice) {
        GetEngine().GetAudio().SetVolume(mVoice, std::clamp(volume, 0.0f, 1.0f));
    }
}

void AudioSource::Play() {
    Stop();
    if (!mClip) {
        return;
    }
    mVoice = GetEngine().GetAudio().Play(*mClip, mLoop, std::clamp(mVolume, 0.0f, 1.0f));
    mPaused = false;
}

void AudioSource::Pause() {
    if (mVoice) {
        GetEngine().GetAudio().Pause(mVoice);
        mPaused = true;
    }
}

void AudioSource::UnPause() {
    if (mVoice && mPaused) {
        GetEngine().GetAudio().Resume(mVoice);
        mPaused = false;
    }
}

void AudioSource::Stop() {
    if (mVoice) {
        GetEngine().GetAudio().Stop(mVoice);
        mVoice = 0;
    }
    mPaused = false;
}

bool AudioSource::IsPlaying() const {
    // A voice that ran out leaves its id in mVoice, so the device has to be asked as well.
    return mVoice != 0 && !mPaused && GetEngine().GetAudio().IsPlaying(mVoice);
}

} // namespace platform
