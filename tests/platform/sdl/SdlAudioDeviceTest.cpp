/*
 * Plays short sounds through the SDL audio device on SDL's dummy driver, so that no sound card is
 * needed. Fixture writes one good and one broken WAV into a temporary folder and opens the device;
 * each test loads a clip through the resources, plays it and follows the voice by the number Play
 * returned. A returned 0 means that nothing was started. The first test runs against the real
 * clock, because the driver uses up sound at its true rate.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/backend/sdl/SdlAudioDevice.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "prefs/TempFolder.h"

using namespace platform;
using Clock = std::chrono::steady_clock;

namespace {

// A mono 16-bit WAV of silence, seconds long.
void WriteWav(const std::filesystem::path& file, float seconds) {
    // At this rate 0.3 seconds come to 6615 samples of 2 bytes each, 13230 bytes of data.
    const uint32_t rate = 22050;
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    const uint32_t data = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // The numbers go out in the machine's own byte order, which matches the little-endian WAV
    // format only on a little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out the first 8 bytes of the file: a header of 44 less 8 gives 36, plus
    // the data.
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data);
    std::string zeros(data, '\0');
    out.write(zeros.data(), data);
}

// The folder is declared first because the resources are built from its path, and members are
// destroyed in reverse, so the device goes before the files.
struct Fixture {
    test::TempFolder dir;
    Resources resources{dir.Path()};
    std::unique_ptr<SdlAudioDevice> audio;

    Fixture() {
        // SDL picks its driver when audio is opened, so this has to be set before Open below.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::filesystem::create_directories(dir.Path() / "Sounds");
        WriteWav(dir.Path() / "Sounds" / "Short.wav", 0.3f);
        std::ofstream(dir.Path() / "Sounds" / "Broken.wav") << "RIFF not really";
        audio = SdlAudioDevice::Open();
    }
};

} // namespace

TEST(SdlAudioDevice, DummyDriverPlaysSilentlyForTheClipsLength) {
    Fixture f;
    ASSERT_TRUE(f.audio);
    EXPECT_TRUE(f.audio->IsDummy());
    auto clip = f.audio->LoadClip(f.resources, "Sounds/Short");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length, 0.3f, 0.01f);

    auto start = Clock::now();
    int once = f.audio->Play(*clip, false, 0.5f);
    int loop = f.audio->Play(*clip, true, 1.0f);
    ASSERT_NE(once, 0);
    EXPECT_TRUE(f.audio->IsPlaying(once));
    EXPECT_EQ(f.audio->PlayingCount(), 2);
    // The limit of 10 seconds ends the loop if the voice never finishes; the check after it then
    // fails instead of the test hanging.
    while (f.audio->IsPlaying(once) && Clock::now() - start < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        f.audio->Advance(0.01f);
    }
    // The dummy driver consumes sound at the real rate: a clip does not end before its time.
    EXPECT_FALSE(f.audio->IsPlaying(once));
    // The clip lasts 300 ms; the bound of 250 leaves some slack for buffering.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(250));
    EXPECT_TRUE(f.audio->IsPlaying(loop)) << "a looping voice goes on past the clip's end";
    EXPECT_EQ(f.audio->PlayingCount(), 1);
}

TEST(SdlAudioDevice, PauseResumeStopAndMute) {
    Fixture f;
    ASSERT_TRUE(f.audio);
    auto clip = f.audio->LoadClip(f.resources, "Sounds/Short");
    ASSERT_TRUE(clip);
    int music = f.audio->Play(*clip, true, 1.0f);
    f.audio->Pause(music);
    // A paused voice counts as not playing and drops out of the count, but its number stays valid
    // for Resume.
    EXPECT_FALSE(f.audio->IsPlaying(music));
    EXPECT_EQ(f.audio->PlayingCount(), 0);
    f.audio->Resume(music);
    EXPECT_TRUE(f.audio->IsPlaying(music));

    f.audio->SetMuted(true);
    EXPECT_TRUE(f.audio->IsMuted());
    EXPECT_TRUE(f.audio->IsPlaying(music)) << "muting keeps every voice going";
    f.audio->SetMuted(false);

    f.audio->Stop(music);
    EXPECT_FALSE(f.audio->IsPlaying(music));
    // Stopping a voice twice, or pausing a number that was never given out, must pass without
    // effect.
    f.audio->Stop(music);
    f.audio->Pause(12345);
    EXPECT_FALSE(f.audio->IsPlaying(12345));
}

TEST(SdlAudioDevice, UndecodableClipIsReportedOnceAndNotPlayed) {
    Fixture f;
    ASSERT_TRUE(f.audio);
    auto clip = f.audio->LoadClip(f.resources, "Sounds/Broken");
    // Loading succeeds even for this file; the trouble shows only when Play tries to decode it.
    ASSERT_TRUE(clip);
    LogCapture log;
    EXPECT_EQ(f.audio->Play(*clip, false, 1.0f), 0);
    EXPECT_EQ(f.audio->Play(*clip, false, 1.0f), 0);
    // Two failed plays leave one error, so a sound that is asked for again and again does not
    // flood the log.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Sounds/Broken"));
}

TEST(SdlAudioDevice, ManyVoicesGrowTheChannelsInsteadOfDroppingSounds) {
    Fixture f;
    ASSERT_TRUE(f.audio);
    auto clip = f.audio->LoadClip(f.resources, "Sounds/Short");
    ASSERT_TRUE(clip);
    // The voices loop, so none can end before all 40 are counted.
    for (int i = 0; i < 40; ++i) {
        EXPECT_NE(f.audio->Play(*clip, true, 0.1f), 0) << i;
    }
    EXPECT_EQ(f.audio->PlayingCount(), 40);
}
