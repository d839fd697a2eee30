#pragma once

#include <string>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/Weak.h"

namespace platform {
class AudioSource;
}
class DataCenter;

// Music and one-shot sounds on the global object. One looping music source (the child
// "SceneAudio"); each one-shot sound gets its own object under this one that removes itself
// after five times its clip's length, and at most nine are counted at once. The player's
// music and sound switches live in the profile and the store ("musicSwitch", "soundSwitch").
class AudioManager : public platform::Component {
public:
    void Start() override;

    // "Sounds/" + name as looping music; volume 0.2 for "BackgroundMusic", full for the login
    // theme, else 1.
    void SceneMusic(const std::string& name);
    // "Sounds/" + name once, unless sounds are off or nine are counted. A name with takes
    // ("Hit": Hit, Hit2, Hit3) plays one of them picked by the engine's seeded Random, so a
    // blow heard over and over does not tire; a missing take falls back to the name itself.
    void HitSound(const std::string& name);
    // The clip name HitSound plays for name: one of its takes, or name itself.
    std::string PickTake(const std::string& name);
    void SetMusicState(bool isOn);
    void SetSoundState(bool isOn);
    void ResetAudioCount() { audioCount = 0; }

    int AudioCount() const { return audioCount; }
    void SetAudioCount(int count) { audioCount = count; }

    // The named one-shot sounds, played only while the sound switch is on.
    void PlayNormalSound() { PlayNamed("New_Sound_GUIButtonCommon"); }
    void PlayPaperOverSound() { PlayNamed("New_Sound_NotificationPaperOver"); }
    void PlayBuySound() { PlayNamed("New_inapp_cash"); }
    void PlaySwitchSound() { PlayNamed("New_inapp_chin"); }
    void PlayMonsterUpgradeSound() { PlayNamed("New_Sound_GUIBuyUpgrade"); }
    void PlayCastleUpgradeSound() { PlayNamed("New_Sound_TowerBuilding"); }
    void PlayWinSound() { PlayNamed("New_Sound_VictoryCheer"); }
    void PlayLoseSound() { PlayNamed("New_Sound_LooseLife"); }
    void PlayBoomSound() { PlayNamed("BoomSound"); }
    void PlayAchieveSound() { PlayNamed("AchievementWin"); }

    platform::AudioSource* GetSceneClip() const;

private:
    void PlayNamed(const std::string& name);
    bool IsSoundOn() const;
    bool IsMusicOn() const;
    DataCenter* Data() const;
    void FindSceneClip();

    platform::Weak<platform::AudioSource> sceneClip;
    int audioCount = 0;
};
