#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A sound resource: its path, its file, and its length in seconds (read from the WAV or OGG
// header, so the headless backend keeps time without decoding).
struct AudioClip {
    std::string path;
    std::filesystem::path file;
    float length = 0.0f;

    // The length of a WAV or OGG Vorbis file; none when the file is unreadable.
    static std::optional<float> ReadLength(const std::filesystem::path& file);
    // The same from the file's bytes.
    static std::optional<float> LengthOf(std::string_view bytes);
};

} // namespace platform
