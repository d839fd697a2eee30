/*
 * Adds up frame time and, once the limit is reached, gives back the slot HitSound took before
 * destroying the object.
 */
#include "frame/AudioDestoryCallBack.h"

#include "core/Globals.h"
#include "frame/AudioManager.h"
#include "platform/Engine.h"

void AudioDestoryCallBack::Update() {
    mTime += GetEngine().GetTime().DeltaTime();
    if (time > mTime) {
        return;
    }
    AudioManager* audio = Globals::Instance().MAudioManager.Get();
    if (!audio) {
        audio = GetGameObject().GetComponentInParent<AudioManager>();
    }
    // SetSoundState(false) zeroes the count while sounds still play, so it can already be 0 here.
    if (audio && audio->AudioCount() > 0) {
        audio->SetAudioCount(audio->AudioCount() - 1);
    }
    GetEngine().Destroy(&GetGameObject());
}
