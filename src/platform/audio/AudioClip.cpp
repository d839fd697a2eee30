#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>

namespace platform {

namespace {

uint32_t Le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

using Bytes = std::span<const unsigned char>;

std::optional<float> WavLength(Bytes d) {
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 ||
        std::memcmp(d.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    uint32_t byteRate = 0;
    size_t at = 12;
    while (at + 8 <= d.size()) {
        uint32_t size = Le32(d.data() + at + 4);
        if (std::memcmp(d.data() + at, "fmt ", 4) == 0 && at + 8 + 12 <= d.size()) {
            byteRate = Le32(d.data() + at + 8 + 8);
        } else if (std::memcmp(d.data() + at, "data", 4) == 0) {
            if (byteRate == 0) {
                return std::nullopt;
            }
            // A damaged or streamed header may claim more data than the file holds (often
            // 0xFFFFFFFF); the sound ends where its bytes do.
            size_t present = d.size() - (at + 8);
            uint32_t bytes = size < present ? size : static_cast<uint32_t>(present);
            return static_cast<float>(static_cast<double>(bytes) / byteRate);
        }
        // In size_t: a chunk size near 4 GB would wrap to a step of 0 in 32 bits.
        at += 8 + static_cast<size_t>(size) + (size & 1u);
    }
    return std::nullopt;
}

std::optional<float> OggLength(Bytes d) {
    // The Vorbis identification header gives the rate; the last page's granule gives samples.
    static const unsigned char vorbis[] = {0x01, 'v', 'o', 'r', 'b', 'i', 's'};
    uint32_t rate = 0;
    for (size_t i = 0; i + 16 < d.size() && i < 512; ++i) {
        if (std::memcmp(d.data() + i, vorbis, 7) == 0) {
            rate = Le32(d.data() + i + 12);
            break;
        }
    }
    if (rate == 0) {
        return std::nullopt;
    }
    for (size_t i = d.size() >= 14 ? d.size() - 14 : 0; i > 0; --i) {
        if (std::memcmp(d.data() + i, "OggS", 4) == 0) {
            uint64_t granule = 0;
            for (int k = 7; k >= 0; --k) {
                granule = (granule << 8) | d[i + 6 + static_cast<size_t>(k)];
            }
            // All ones: no packet ends on this page; the length is on an earlier one.
            if (granule == ~uint64_t{0}) {
                continue;
            }
            return static_cast<float>(static_cast<double>(granule) / rate);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<float> AudioClip::ReadLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LengthOf(d);
}

std::optional<float> AudioClip::LengthOf(std::string_view bytes) {
    Bytes d(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (d.size() >= 4 && std::memcmp(d.data(), "OggS", 4) == 0) {
        return OggLength(d);
    }
    return WavLength(d);
}

} // namespace platform
