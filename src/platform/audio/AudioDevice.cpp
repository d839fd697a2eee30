/*
 * Loads clips through a cache kept by the device and simulates playback with clocks instead of
 * sound. In the silent device a voice is a map entry under the id that Play returned; Advance
 * moves its clock and erases it once it has run out. An id missing from the map therefore means
 * stopped or finished, and calls on it do nothing or answer 0 or false.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace platform {

std::shared_ptr<const AudioClip> AudioDevice::LoadClip(const Resources& resources,
                                                       std::string_view path) {
    if (auto it = mClips.find(path); it != mClips.end()) {
        return it->second;
    }
    auto file = resources.FindFile(path, {".wav", ".ogg"});
    if (!file) {
        // A miss is not cached, so a later call searches for the file again.
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->path = std::string(path);
    clip->file = *file;
    if (auto length = AudioClip::ReadLength(*file)) {
        clip->length = *length;
    } else {
        // The clip is still cached with length 0, so the warning comes once per path, and a silent
        // voice that plays it once ends at the next Advance.
        Log::Warning("Sound " + std::string(path) + ": " + file->string() +
                     " is not a readable WAV or OGG Vorbis file; its length counts as 0");
    }
    mClips.emplace(std::string(path), clip);
    return clip;
}

int SilentAudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
    // Incrementing first makes 1 the first id and leaves 0 free to mean no voice.
    int id = ++mNextVoice;
    mVoices[id] = {clip.length, 0.0f, loop, false, std::clamp(volume, 0.0f, 1.0f)};
    return id;
}

void SilentAudioDevice::Pause(int voice) {
    if (auto it = mVoices.find(voice); it != mVoices.end()) {
        it->second.paused = true;
    }
}

void SilentAudioDevice::Resume(int voice) {
    if (auto it = mVoices.find(voice); it != mVoices.end()) {
        it->second.paused = false;
    }
}

void SilentAudioDevice::SetVolume(int voice, float volume) {
    if (auto it = mVoices.find(voice); it != mVoices.end()) {
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    }
}

float SilentAudioDevice::VolumeOf(int voice) const {
    auto it = mVoices.find(voice);
    return it == mVoices.end() ? 0.0f : it->second.volume;
}

bool SilentAudioDevice::IsPlaying(int voice) const {
    auto it = mVoices.find(voice);
    return it != mVoices.end() && !it->second.paused;
}

void SilentAudioDevice::Advance(float dt) {
    for (auto it = mVoices.begin(); it != mVoices.end();) {
        Voice& v = it->second;
        if (!v.paused) {
            v.elapsed += dt;
        }
        // A looping voice stays until Stop, its elapsed time growing past the length. erase
        // answers the next iterator, so only the other branch steps forward.
        if (!v.loop && v.elapsed >= v.length) {
            it = mVoices.erase(it);
        } else {
            ++it;
        }
    }
}

int SilentAudioDevice::PlayingCount() const {
    return static_cast<int>(std::count_if(mVoices.begin(), mVoices.end(),
                                          [](const auto& kv) { return !kv.second.paused; }));
}

} // namespace platform
