/*
 * Builds small WAV and Ogg files byte by byte and checks the play length read from their headers,
 * with damaged headers giving none. The helpers write the little-endian fields that both formats
 * use, so each case can set the one number it is about. The last test goes through real files and
 * a silent device, where a sound of unknown length still loads but a missing one does not.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "prefs/TempFolder.h"

using namespace platform;

namespace {

// Lowest byte first whatever the host's byte order: 16 becomes 10 00 00 00 in hex.
std::string Le32(uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) {
        s[static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
    }
    return s;
}

std::string Le64(uint64_t v) {
    return Le32(static_cast<uint32_t>(v)) + Le32(static_cast<uint32_t>(v >> 32));
}

// A 16-bit mono PCM WAV whose data chunk claims declared bytes and holds present ones.
std::string Wav(uint32_t rate, uint32_t declared, size_t present) {
    // The explicit length 4 is needed because the literals contain zero bytes, which would
    // otherwise end the string early. The byte rate is rate * 2, as a 16-bit mono sample takes two
    // bytes.
    std::string fmt = std::string("\x01\x00\x01\x00", 4) + Le32(rate) + Le32(rate * 2) +
                      std::string("\x02\x00\x10\x00", 4);
    // The LIST chunk makes the reader skip a chunk it has no use for. Its size of 3 is odd, so a
    // pad byte follows that the size does not count.
    std::string body = "WAVEfmt " + Le32(16) + fmt + "LIST" + Le32(3) + "abc" + '\0' + "data" +
                       Le32(declared) + std::string(present, '\0');
    return "RIFF" + Le32(static_cast<uint32_t>(body.size())) + body;
}

// One page with one segment, whose length is a single byte, so the payload must stay below 255
// bytes. The checksum is left at zero, so the lengths expected here do not depend on a valid one.
std::string OggPage(uint64_t granule, const std::string& payload) {
    return "OggS" + std::string(2, '\0') + Le64(granule) + Le32(1) + Le32(0) + Le32(0) + '\x01' +
           static_cast<char>(payload.size()) + payload;
}

std::string VorbisIdentification(uint32_t rate) {
    return std::string("\x01vorbis", 7) + Le32(0) + '\x01' + Le32(rate) + std::string(14, '\0');
}

} // namespace

TEST(AudioClip, LengthFromHeadersAndNoneForDamagedOnes) {
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<float> length;
    };
    // WAV length is the data bytes really present over the byte rate: 4410 / 44100 = 0.1 s,
    // whatever size is declared. Ogg length is the last usable granule over the sample rate: 66150
    // / 22050 = 3 s; a granule of all ones is passed over. The substr(0, 44) cuts right after the
    // LIST header, before any data chunk. A chunk size of 0xFFFFFFF8 plus its 8 header bytes is 0
    // in 32 bits, and a reader stepping by 0 would never end.
    const Case cases[] = {
        {"wav", Wav(22050, 44100, 44100), 1.0f},
        {"wav data claiming 4 GB (streamed header)", Wav(22050, 0xFFFFFFFFu, 4410), 0.1f},
        {"wav data claiming more than is there", Wav(100, 400, 100), 0.5f},
        {"wav without a byte rate", Wav(0, 10, 10), std::nullopt},
        {"wav without data", Wav(22050, 0, 0).substr(0, 44), std::nullopt},
        {"riff of another kind", "RIFF" + Le32(4) + "AVI ", std::nullopt},
        {"chunk size running past the end", "RIFF" + Le32(100) + "WAVEjunk" + Le32(0xFFFFFFF0u),
         std::nullopt},
        {"chunk size that wraps to a step of 0 in 32 bits",
         "RIFF" + Le32(100) + "WAVEjunk" + Le32(0xFFFFFFF8u) + "data" + Le32(4), std::nullopt},
        {"odd chunk size that wraps with its pad byte",
         "RIFF" + Le32(100) + "WAVEjunk" + Le32(0xFFFFFFF7u) + "data" + Le32(4), std::nullopt},
        {"empty", "", std::nullopt},
        {"ogg", OggPage(0, VorbisIdentification(22050)) + OggPage(66150, "x"), 3.0f},
        {"ogg whose last page ends no packet",
         OggPage(0, VorbisIdentification(10)) + OggPage(50, "x") + OggPage(~uint64_t{0}, "y"),
         5.0f},
        {"ogg without a rate", OggPage(0, VorbisIdentification(0)) + OggPage(50, "x"),
         std::nullopt},
        {"ogg without vorbis", OggPage(0, "opus") + OggPage(50, "x"), std::nullopt},
        {"ogg cut short", "OggS", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<float> length = AudioClip::LengthOf(c.bytes);
        // Stops the test on a mismatch, so the expected length below is read only when there is
        // one.
        ASSERT_EQ(length.has_value(), c.length.has_value()) << c.what;
        if (length) {
            EXPECT_NEAR(*length, *c.length, 1e-4) << c.what;
        }
    }
}

TEST(AudioClip, UnreadableSoundLoadsWithLengthZeroAndALine) {
    test::TempFolder tmp;
    std::filesystem::create_directories(tmp.Path() / "Sounds");
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // clip is loaded.
    std::ofstream(tmp.Path() / "Sounds" / "Hit.wav", std::ios::binary) << "not a sound";
    std::ofstream(tmp.Path() / "Sounds" / "Good.wav", std::ios::binary) << Wav(100, 50, 50);
    Resources resources(tmp.Path());
    SilentAudioDevice audio;
    LogCapture log;
    auto hit = audio.LoadClip(resources, "Sounds/Hit");
    ASSERT_NE(hit, nullptr);
    EXPECT_FLOAT_EQ(hit->length, 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("Sound Sounds/Hit"));
    auto good = audio.LoadClip(resources, "Sounds/Good");
    ASSERT_NE(good, nullptr);
    // 50 data bytes at 100 * 2 bytes a second last 0.25 s.
    EXPECT_FLOAT_EQ(good->length, 0.25f);
    EXPECT_EQ(audio.LoadClip(resources, "Sounds/Missing"), nullptr);
    // The count is still 1: neither the good sound nor the missing one added a warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}
