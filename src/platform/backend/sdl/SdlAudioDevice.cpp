/*
 * Plays sound clips on SDL_mixer channels and hands the caller a number for the voice it started.
 * The number and its channel are recorded on both sides: the voice knows its channel, and the
 * channel knows the voice last started on it. The other calls go through that pair, so a number
 * whose channel has since been reused is harmless. Decoded clips are kept by file name until the
 * device is destroyed.
 */
#include "platform/backend/sdl/SdlAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include "platform/log/Log.h"

namespace platform {

namespace {

constexpr int FirstChannelCount = 32;
constexpr int MaxChannelCount = 256;

// Leaves the audio subsystem as it found it on failure. SDL picks the driver in SDL_InitSubSystem,
// so Open can set a hint and call this again to get another one.
bool OpenMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Maps 0..1 onto SDL_mixer's 0..128, clamping first: 0.3 gives 38.4, rounded to 38, and 2.0 gives
// 128.
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

void SdlAudioDevice::ChunkFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (OpenMixer()) {
        const char* driver = SDL_GetCurrentAudioDriver();
        bool dummy = driver && std::string_view(driver) == "dummy";
        return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(dummy));
    }
    Log::Warning(std::string("No sound device (") + Mix_GetError() +
                 "); sound goes to SDL's dummy driver");
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    bool opened = OpenMixer();
    // The hint matters just while the driver is being chosen, so it is put back whether or not the
    // second try worked.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (opened) {
        return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(true));
    }
    Log::Warning(std::string("SDL's dummy sound driver did not open either (") + Mix_GetError() +
                 "); sound is silent");
    return nullptr;
}

SdlAudioDevice::SdlAudioDevice(bool dummy) : mDummy(dummy) {
    Mix_Init(MIX_INIT_OGG);
    int channels = Mix_AllocateChannels(FirstChannelCount);
    mChannelVoice.assign(static_cast<size_t>(channels), 0);
}

// Channels stop before their chunks are freed, and the chunks go while the mixer is still open.
SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    mChunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClip& clip) {
    std::string key = clip.file.string();
    if (auto it = mChunks.find(key); it != mChunks.end()) {
        return it->second.get();
    }
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (!chunk) {
        Log::Error("Sound " + clip.path + " (" + key + ") cannot be decoded: " + Mix_GetError());
    }
    // A clip that failed is remembered too, so it is reported once.
    mChunks.emplace(key, std::unique_ptr<Mix_Chunk, ChunkFree>(chunk));
    return chunk;
}

// Returns 0 when nothing was started. Real voices count up from 1, which lets 0 in mChannelVoice
// mean that the channel has had no voice yet.
int SdlAudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) {
        return 0;
    }
    auto freeChannel = [&]() {
        for (size_t c = 0; c < mChannelVoice.size(); ++c) {
            if (!Mix_Playing(static_cast<int>(c))) {
                return static_cast<int>(c);
            }
        }
        return -1;
    };
    int channel = freeChannel();
    // With no free channel the pool doubles, 32 to 64 to 128 to 256, and then grows no more.
    // Channels already playing keep their numbers, so existing voices stay valid.
    if (channel < 0 && mChannelVoice.size() < MaxChannelCount) {
        int count = Mix_AllocateChannels(static_cast<int>(mChannelVoice.size()) * 2);
        mChannelVoice.resize(static_cast<size_t>(count), 0);
        channel = freeChannel();
    }
    if (channel < 0) {
        Log::Warning("Every sound channel is busy; " + clip.path + " is not played");
        return 0;
    }
    // The volume is set before the channel starts, so a quiet sound never begins loud.
    Mix_Volume(channel, MixVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Error("Sound " + clip.path + " cannot be played: " + Mix_GetError());
        return 0;
    }
    int id = ++mNextVoice;
    mChannelVoice[static_cast<size_t>(channel)] = id;
    mVoices[id] = {channel, false};
    return id;
}

// Both checks are needed: the channel may have gone on to a newer voice, or have run out. A paused
// channel still counts as playing for Mix_Playing, so a paused voice keeps its channel.
int SdlAudioDevice::ChannelOf(int voice) const {
    auto it = mVoices.find(voice);
    if (it == mVoices.end()) {
        return -1;
    }
    int channel = it->second.channel;
    if (mChannelVoice[static_cast<size_t>(channel)] != voice || !Mix_Playing(channel)) {
        return -1;
    }
    return channel;
}

void SdlAudioDevice::Stop(int voice) {
    if (int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
    }
    mVoices.erase(voice);
}

void SdlAudioDevice::Pause(int voice) {
    if (int channel = ChannelOf(voice); channel >= 0) {
        Mix_Pause(channel);
        // The lookup cannot create an entry here, since ChannelOf found the voice first.
        mVoices[voice].paused = true;
    }
}

void SdlAudioDevice::Resume(int voice) {
    if (int channel = ChannelOf(voice); channel >= 0) {
        Mix_Resume(channel);
        mVoices[voice].paused = false;
    }
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) {
        Mix_Volume(channel, MixVolume(volume));
    }
}

// The paused flag is tested separately because Mix_Playing also reports paused channels.
bool SdlAudioDevice::IsPlaying(int voice) const {
    auto it = mVoices.find(voice);
    return it != mVoices.end() && !it->second.paused && ChannelOf(voice) >= 0;
}

void SdlAudioDevice::SetMuted(bool muted) {
    mMuted = muted;
    Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

void SdlAudioDevice::Advance(float /*unscaledDelta*/) {
    for (auto it = mVoices.begin(); it != mVoices.end();) {
        if (ChannelOf(it->first) < 0) {
            it = mVoices.erase(it);
        } else {
            ++it;
        }
    }
}

int SdlAudioDevice::PlayingCount() const {
    // Counts with the same test as IsPlaying, so voices that ended since the last Advance are left
    // out.
    return static_cast<int>(std::count_if(mVoices.begin(), mVoices.end(), [&](const auto& kv) {
        return !kv.second.paused && ChannelOf(kv.first) >= 0;
    }));
}

} // namespace platform
