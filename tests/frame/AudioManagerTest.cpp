/*
 * Plays sounds through the audio manager in a small engine whose clips are short generated wave
 * files, and checks slots, volumes, random takes and the stored switches. A one-shot sound is a
 * child object of the manager's object and holds one of nine slots until its lifetime ends.
 * Lifetimes are measured by stepping frames of a sixtieth of a second, so the clip lengths decide
 * how many frames a test must run. The manager reads its switches from the data centre in its
 * first frame, so stored values have to be in place between boot and that frame.
 */
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/AudioDestoryCallBack.h"
#include "frame/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "profile/DataCenter.h"
#include "ui/FrameFixture.h"

namespace {

using platform::GameObject;

// Clip lengths in seconds; a one-shot object lives 5.01 times its clip.
constexpr float ClickLength = 0.1f;

// Sets the global debug flag for one scope and puts the earlier value back, so scopes can nest. It
// cannot be copied, since a copy would restore the flag a second time.
class ScopedDebug {
public:
    explicit ScopedDebug(bool on) : mSaved(Globals::Instance().MIsDebug) {
        Globals::Instance().MIsDebug = on;
    }
    ~ScopedDebug() { Globals::Instance().MIsDebug = mSaved; }
    ScopedDebug(const ScopedDebug&) = delete;
    ScopedDebug& operator=(const ScopedDebug&) = delete;

private:
    bool mSaved;
};

// Writes the clips and returns options that point at them. The files must exist before the manager
// asks for them, and the folder belongs to the caller and has to outlive the engine.
frame_test::Options WithSounds(const frame_test::TempResources& res) {
    res.WriteWav("Sounds/New_Sound_GUIButtonCommon", ClickLength);
    res.WriteWav("Sounds/New_Sound_VictoryCheer", 0.2f);
    res.WriteWav("Sounds/BackgroundMusic", 0.5f);
    res.WriteWav("Sounds/NewMusic/VictoryIsLife", 0.5f);
    for (const char* take : {"Sounds/Hit", "Sounds/Hit2", "Sounds/Hit3"}) {
        res.WriteWav(take, 0.1f);
    }
    frame_test::Options o;
    o.resourceRoot = res.root;
    return o;
}

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() : fx(WithSounds(res)) {}
    // Kept out of the constructor so that a test can remove clips or store switches first. The
    // single frame lets the manager read its switches before any sound is played.
    void Boot() {
        fx.Boot();
        fx.Frames(1);
        audio = fx.Manager<AudioManager>();
        data = fx.Manager<DataCenter>();
    }
    // The one-shot sound objects under the manager's object.
    std::vector<GameObject*> SoundObjects() const {
        std::vector<GameObject*> out;
        for (const auto& child : fx.global->GetChildren()) {
            // A destroyed object can still be listed among the children, so only live ones count.
            // The name prefix leaves out children that are not sounds.
            if (child->IsAlive() && child->GetName().rfind("Sounds/", 0) == 0) {
                out.push_back(child.get());
            }
        }
        return out;
    }

    ScopedDebug release{false};
    // Must stay above the engine, because the constructor passes this folder to WithSounds while
    // building fx.
    frame_test::TempResources res;
    frame_test::FrameEngine fx;
    AudioManager* audio = nullptr;
    DataCenter* data = nullptr;
};

// A clip of 0.1 seconds lives 0.501 seconds, which is about 30 frames at 60 a second.
TEST_F(AudioManagerTest, AOneShotSoundIsAChildObjectThatFreesItsSlotAfterFiveTimesItsLength) {
    Boot();
    audio->PlayNormalSound();
    EXPECT_EQ(audio->AudioCount(), 1);
    auto sounds = SoundObjects();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]->GetName(), "Sounds/New_Sound_GUIButtonCommon");
    auto* source = sounds[0]->GetComponent<platform::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(source->IsLoop());
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.5f);
    auto* callback = sounds[0]->GetComponent<AudioDestoryCallBack>();
    ASSERT_NE(callback, nullptr);
    EXPECT_FLOAT_EQ(callback->time, ClickLength * 5.01f);

    int frames = fx.FramesUntil([&] { return audio->AudioCount() == 0; });
    // The margin of 1.5 frames allows for the frame in which the sound starts and the one in which
    // it expires.
    EXPECT_NEAR(frames, ClickLength * 5.01f * 60.0f, 1.5f);
    // The slot is released first, and the object itself may need one more frame to disappear.
    fx.Frames(1);
    EXPECT_TRUE(SoundObjects().empty());
}

TEST_F(AudioManagerTest, TheVictoryCheerKeepsItsFullVolume) {
    Boot();
    audio->PlayWinSound();
    auto sounds = SoundObjects();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_FLOAT_EQ(sounds[0]->GetComponent<platform::AudioSource>()->GetVolume(), 1.0f);
}

// The first sound starts ten frames before the other eight, so it expires alone and the count
// falls from nine to exactly eight. A refused sound takes no slot and creates no object.
TEST_F(AudioManagerTest, TheTenthSoundIsSilentUntilASlotIsFree) {
    Boot();
    audio->PlayNormalSound();
    fx.Frames(10);
    for (int i = 0; i < 8; ++i) {
        audio->PlayNormalSound();
    }
    EXPECT_EQ(audio->AudioCount(), 9);
    EXPECT_EQ(SoundObjects().size(), 9u);
    audio->PlayNormalSound(); // the tenth
    EXPECT_EQ(audio->AudioCount(), 9);
    EXPECT_EQ(SoundObjects().size(), 9u);

    fx.FramesUntil([&] { return audio->AudioCount() == 8; }); // the first one expired
    audio->PlayNormalSound();
    EXPECT_EQ(audio->AudioCount(), 9);
    fx.Frames(1);
    EXPECT_EQ(SoundObjects().size(), 9u);
}

TEST_F(AudioManagerTest, SoundsOffZeroesTheCountAndExpiringSoundsNeverTakeItBelowZero) {
    Boot();
    for (int i = 0; i < 3; ++i) {
        audio->PlayNormalSound();
    }
    audio->SetSoundState(false);
    EXPECT_EQ(audio->AudioCount(), 0);
    EXPECT_EQ(data->GetDataString("soundSwitch"), "False");
    audio->PlayNormalSound();
    audio->HitSound("New_Sound_GUIButtonCommon");
    // Switching off resets the count but leaves the three running sounds alive. The two calls
    // above add nothing, so both ways of playing obey the switch.
    EXPECT_EQ(SoundObjects().size(), 3u);
    // One second is well past the 0.501 second lifetime. Three sounds expire against a count that
    // is already zero, and without a floor it would reach -3.
    fx.Frames(60);
    EXPECT_TRUE(SoundObjects().empty());
    EXPECT_EQ(audio->AudioCount(), 0);

    audio->SetSoundState(true);
    EXPECT_EQ(data->GetDataString("soundSwitch"), "True");
    audio->PlayNormalSound();
    // A count that had slipped below zero would show here, as the first new sound would not bring
    // it to 1.
    EXPECT_EQ(audio->AudioCount(), 1);
}

TEST_F(AudioManagerTest, SoundObjectsStandStillWhileThePauseHoldsTheGame) {
    Boot();
    audio->PlayNormalSound();
    fx.engine.GetTime().SetTimeScale(0.0f);
    // Two seconds of frames would outlast the sound about four times over, but at scale zero its
    // lifetime does not advance.
    fx.Frames(120);
    EXPECT_EQ(audio->AudioCount(), 1);
    EXPECT_EQ(SoundObjects().size(), 1u);
}

// The failed load is logged and must not cost a slot, or missing files would slowly use up all
// nine.
TEST_F(AudioManagerTest, AMissingClipPlaysNothingAndTakesNoSlot) {
    Boot();
    platform::LogCapture log;
    audio->HitSound("NoSuchSound");
    EXPECT_EQ(audio->AudioCount(), 0);
    EXPECT_TRUE(SoundObjects().empty());
    EXPECT_TRUE(log.Contains("Sounds/NoSuchSound"));
}

TEST_F(AudioManagerTest, AHitPlaysOneOfItsTakesAsTheSeededRandomPicks) {
    Boot();
    // Seeds the engine's generator and draws forty takes. Equal seeds must give equal lists, so
    // nothing else may draw from the generator in between.
    auto picks = [&](uint64_t seed) {
        fx.engine.GetRandom().Seed(seed);
        std::vector<std::string> out;
        for (int i = 0; i < 40; ++i) {
            out.push_back(audio->PickTake("Hit"));
        }
        return out;
    };
    std::vector<std::string> first = picks(7);
    EXPECT_EQ(picks(7), first); // the same seed, the same blows
    std::set<std::string> takes(first.begin(), first.end());
    EXPECT_EQ(takes, (std::set<std::string>{"Hit", "Hit2", "Hit3"}));
    // Only the exact name "Hit" has takes. Other names come back unchanged, including "hit" in
    // lower case and "Hit2", which is itself a take.
    for (const char* plain : {"BoomSound", "hit", "Hit2", "NewMusic/Trial"}) {
        EXPECT_EQ(audio->PickTake(plain), plain);
    }

    // Seeding again puts the generator back at its start, so the take played by HitSound must be
    // the first one drawn above.
    fx.engine.GetRandom().Seed(7);
    audio->HitSound("Hit");
    auto sounds = SoundObjects();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]->GetName(), "Sounds/" + first[0]);
    EXPECT_FLOAT_EQ(sounds[0]->GetComponent<platform::AudioSource>()->GetVolume(), 0.5f);
}

TEST_F(AudioManagerTest, AMissingTakeFallsBackToTheHitItself) {
    // The files go before the boot, so the manager never has a chance to load them.
    std::filesystem::remove(res.root / "Sounds/Hit2.wav");
    std::filesystem::remove(res.root / "Sounds/Hit3.wav");
    Boot();
    platform::LogCapture log;
    // Six hits stay below the limit of nine, so each one should hold a slot.
    for (int i = 0; i < 6; ++i) {
        audio->HitSound("Hit");
    }
    EXPECT_EQ(audio->AudioCount(), 6);
    for (GameObject* sound : SoundObjects()) {
        EXPECT_EQ(sound->GetName(), "Sounds/Hit");
    }
    // The six picks might include only one of the two missing takes, so either message is enough.
    EXPECT_TRUE(log.Contains("Sounds/Hit2") || log.Contains("Sounds/Hit3"));
}

// The victory track is recognised in any letter case, but the quiet background volume needs the
// exact spelling. The source reports 20 as it was set, without cutting it to 1.
TEST_F(AudioManagerTest, SceneMusicVolumeByName) {
    Boot();
    platform::AudioSource* music = audio->GetSceneClip();
    ASSERT_NE(music, nullptr);
    struct Case {
        const char* name;
        float volume;
    };
    const Case cases[] = {
        {"BackgroundMusic", 0.2f},
        {"NewMusic/VictoryIsLife", 20.0f}, // beyond full volume: full volume
        {"NewMusic/victoryislife", 20.0f},
        {"NEWMUSIC/VICTORYISLIFE", 20.0f},
        {"backgroundmusic", 1.0f}, // only the exact name is quiet
    };
    platform::LogCapture log; // the odd spellings have no clip file
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        audio->SceneMusic(c.name);
        EXPECT_FLOAT_EQ(music->GetVolume(), c.volume);
        EXPECT_TRUE(music->IsLoop());
    }
    // Loads a real clip after the misspelt names, to show that failed loads do not keep later
    // music from playing. The clip path has the "Sounds/" folder in front and no file extension.
    audio->SceneMusic("NewMusic/VictoryIsLife");
    EXPECT_TRUE(music->IsPlaying());
    ASSERT_NE(music->GetClip(), nullptr);
    EXPECT_EQ(music->GetClip()->path, "Sounds/NewMusic/VictoryIsLife");
}

TEST_F(AudioManagerTest, MusicSwitchPausesResumesAndIsSaved) {
    Boot();
    platform::AudioSource* music = audio->GetSceneClip();
    audio->SceneMusic("BackgroundMusic");
    ASSERT_TRUE(music->IsPlaying());
    audio->SetMusicState(false);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(data->GetIsMusic());
    EXPECT_EQ(data->GetDataString("musicSwitch"), "False");

    audio->SceneMusic("NewMusic/VictoryIsLife"); // music off: not played, the switch saved again
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(data->GetDataString("musicSwitch"), "False");

    // Switching back on starts the music without another SceneMusic call. Which of the two tracks
    // plays is not checked.
    audio->SetMusicState(true);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(data->GetIsMusic());
    EXPECT_EQ(data->GetDataString("musicSwitch"), "True");
}

// The last case shows that stored values are read without regard to letter case.
TEST_F(AudioManagerTest, FirstFrameReadsTheStoredSwitchesAbsentOnesAreOn) {
    struct Case {
        const char* music; // nullptr: absent
        const char* sound;
        bool musicOn, soundOn;
    };
    const Case cases[] = {
        {nullptr, nullptr, true, true},
        {"False", "True", false, true},
        {"True", "False", true, false},
        {"false", "TRUE", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.music ? c.music : "-") << "/" << (c.sound ? c.sound : "-"));
        // The switches are read in the first frame only, so each case needs a fresh engine. The
        // fixture's own engine is never booted here.
        frame_test::FrameEngine engine(WithSounds(res));
        engine.Boot();
        auto* d = engine.Manager<DataCenter>();
        if (c.music) {
            d->SetDataString("musicSwitch", c.music);
        }
        if (c.sound) {
            d->SetDataString("soundSwitch", c.sound);
        }
        engine.Frames(1); // the manager's first frame
        EXPECT_EQ(d->GetIsMusic(), c.musicOn);
        EXPECT_EQ(d->GetIsSound(), c.soundOn);
    }
}

// The stored "True" is in place before the first frame, yet debug mode wins: both switches end up
// off and the key is gone. The local flag covers the fixture's release flag until the test ends.
TEST_F(AudioManagerTest, DebugBuildSilencesEverythingAndEmptiesTheStore) {
    ScopedDebug debug(true);
    fx.Boot();
    auto* d = fx.Manager<DataCenter>();
    d->SetDataString("musicSwitch", "True");
    fx.Frames(1);
    EXPECT_FALSE(d->GetIsMusic());
    EXPECT_FALSE(d->GetIsSound());
    EXPECT_FALSE(d->DataHasKey("musicSwitch"));
    fx.Manager<AudioManager>()->PlayNormalSound();
    EXPECT_EQ(fx.Manager<AudioManager>()->AudioCount(), 0);
}

} // namespace
