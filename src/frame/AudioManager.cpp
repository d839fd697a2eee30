/*
 * Keeps one looping music source and creates a short-lived child object for each one-shot sound.
 * Start finds the music source and loads both switches into DataCenter; from then on the play
 * calls read them there, while SetMusicState and SetSoundState write the live flag as well as the
 * stored string. HitSound raises audioCount and the AudioDestoryCallBack it attaches lowers it
 * again, so the cap depends on the two staying paired. Without a DataCenter both switches read as
 * on.
 */
#include "frame/AudioManager.h"

#include <algorithm>
#include <cctype>

#include "core/Globals.h"
#include "frame/AudioDestoryCallBack.h"
#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "profile/DataCenter.h"
#include "tables/GameDefines.h"

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char above 127 may be.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// A stored switch: "True" or "False" in any letter case; absent or unreadable reads as on.
bool ReadSwitch(const DataCenter& data, std::string_view key) {
    if (!data.DataHasKey(key)) {
        return true;
    }
    std::string value = Lower(data.GetDataString(key));
    if (value == "false") {
        return false;
    }
    if (value != "true") {
        platform::Log::Error("AudioManager: the switch \"" + std::string(key) +
                             "\" is not True or False; it reads as on");
    }
    return true;
}

// Clips recorded in several takes: the name itself is the first, then name + "2" and on.
struct Takes {
    std::string_view name;
    int count;
};
constexpr Takes TakeTable[] = {{"Hit", 3}};

} // namespace

void AudioManager::Start() {
    FindSceneClip();
    audioCount = 0;
    DataCenter* data = Data();
    if (!data) {
        return;
    }
    // The debug build starts with both switches off and returns before the stored ones are read.
    if (Globals::Instance().MIsDebug) {
        data->SetIsMusic(false);
        data->SetIsSound(false);
        data->ClearData();
        return;
    }
    data->SetIsMusic(ReadSwitch(*data, GameDefines::MusicSwitch));
    data->SetIsSound(ReadSwitch(*data, GameDefines::SoundSwitch));
}

void AudioManager::FindSceneClip() {
    platform::GameObject* child = GetGameObject().FindChild("SceneAudio");
    auto* source = child ? child->GetComponent<platform::AudioSource>() : nullptr;
    // A child without a source is given one, so only a missing child leaves the handle empty and
    // the music silent.
    if (!source && child) {
        source = child->AddComponent<platform::AudioSource>();
    }
    sceneClip =
        source ? source->GetWeak<platform::AudioSource>() : platform::Weak<platform::AudioSource>();
    if (!source) {
        platform::Log::Error("AudioManager: no child \"SceneAudio\"; music is silent");
    }
}

void AudioManager::SceneMusic(const std::string& name) {
    // Covers a call that comes before Start: the handle is still empty then, so the search runs
    // here.
    if (!sceneClip) {
        FindSceneClip();
    }
    platform::AudioSource* music = sceneClip.Get();
    if (!music) {
        return;
    }
    std::string path = std::string(GameDefines::SoundPath) + name;
    if (!music->SetClip(path)) {
        platform::Log::Error("AudioManager: no sound clip " + path);
    }
    music->SetLoop(true);
    float volume = name == "BackgroundMusic" ? 0.2f : 1.0f;
    if (Lower(name).find("victoryislife") != std::string::npos) {
        volume = 20.0f; // above the source's full volume of 1: full volume
    }
    music->SetVolume(volume);
    if (IsMusicOn()) {
        music->Play();
    } else {
        // Clip, loop flag and volume are set by now, so a later SetMusicState(true) can start this
        // track without another SceneMusic call.
        SetMusicState(false);
    }
}

void AudioManager::HitSound(const std::string& name) {
    // At a count of 8 the sound still plays and makes it 9; at 9 the call is dropped.
    if (!IsSoundOn() || audioCount > 8) {
        return;
    }
    platform::Engine& engine = GetEngine();
    std::string take = PickTake(name);
    std::string path = std::string(GameDefines::SoundPath) + take;
    auto clip = engine.GetAudio().LoadClip(engine.GetResources(), path);
    // The second load is tried only for a numbered take: if "Hit3" is missing, "Hit" is loaded,
    // but if "Hit" itself is missing, the same path would just fail again.
    if (!clip && take != name) {
        platform::Log::Error("AudioManager: no sound clip " + path + "; playing " + name);
        path = std::string(GameDefines::SoundPath) + name;
        clip = engine.GetAudio().LoadClip(engine.GetResources(), path);
    }
    if (!clip) {
        // Nothing would play, and nothing would ever free the slot: not counted.
        platform::Log::Error("AudioManager: no sound clip " + path);
        return;
    }
    platform::GameObject* object = engine.CreateObject(path, &GetGameObject());
    auto* source = object->AddComponent<platform::AudioSource>();
    source->SetClip(clip);
    source->SetLoop(false);
    // One-shot sounds play at half the source's volume, except the victory cheer, which
    // PlayWinSound requests as "New_Sound_VictoryCheer"; the lower-case search matches it.
    if (Lower(name).find("victorycheer") == std::string::npos) {
        source->SetVolume(source->GetVolume() * 0.5f);
    }
    source->Play();
    audioCount += 1;
    auto* callback = object->AddComponent<AudioDestoryCallBack>();
    // A clip of 2 seconds gives 10.02 seconds, so the slot stays taken well after the sound has
    // ended.
    callback->time = clip->length * 5.01f;
}

std::string AudioManager::PickTake(const std::string& name) {
    for (const Takes& takes : TakeTable) {
        if (takes.name == name) {
            // With a count of 3, k is 0, 1 or 2 and gives "Hit", "Hit2" or "Hit3". A name outside
            // the table draws no random number, so it does not shift the seeded sequence.
            int k = GetEngine().GetRandom().Range(0, takes.count);
            return k == 0 ? name : name + std::to_string(k + 1);
        }
    }
    return name;
}

void AudioManager::SetMusicState(bool isOn) {
    platform::AudioSource* music = sceneClip.Get();
    DataCenter* data = Data();
    if (isOn) {
        if (data) {
            data->SetIsMusic(true);
        }
        if (music) {
            // A paused track goes on where it stopped.
            music->UnPause();
            // Needed for a track that SceneMusic prepared while music was off: it was never
            // started, so there is nothing for UnPause to resume.
            if (!music->IsPlaying()) {
                music->Play();
            }
        }
    } else {
        if (music) {
            music->Pause();
        }
        if (data) {
            data->SetIsMusic(false);
        }
    }
    if (data) {
        data->SetDataString(GameDefines::MusicSwitch, isOn ? "True" : "False");
    }
}

void AudioManager::SetSoundState(bool isOn) {
    DataCenter* data = Data();
    if (data) {
        data->SetIsSound(isOn);
    }
    if (!isOn) {
        audioCount = 0;
    }
    if (data) {
        data->SetDataString(GameDefines::SoundSwitch, isOn ? "True" : "False");
    }
}

void AudioManager::PlayNamed(const std::string& name) {
    if (IsSoundOn()) {
        HitSound(name);
    }
}

bool AudioManager::IsSoundOn() const {
    DataCenter* data = Data();
    return data ? data->GetIsSound() : true;
}

bool AudioManager::IsMusicOn() const {
    DataCenter* data = Data();
    return data ? data->GetIsMusic() : true;
}

platform::AudioSource* AudioManager::GetSceneClip() const {
    return sceneClip.Get();
}

DataCenter* AudioManager::Data() const {
    // Resolved on each call; the fallback to this object lets Start find the data even before the
    // registry is filled.
    return Globals::Resolve(Globals::Instance().MDataCenter, *this);
}
