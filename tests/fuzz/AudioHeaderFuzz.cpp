// Sound file headers of arbitrary bytes: the clip length read from a WAV or OGG header is
// none, or a finite length of at least zero, never a crash or a read past the bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (std::optional<float> length = platform::AudioClip::LengthOf(bytes)) {
        if (!std::isfinite(*length) || *length < 0.0f) {
            __builtin_trap();
        }
    }
    return 0;
}
