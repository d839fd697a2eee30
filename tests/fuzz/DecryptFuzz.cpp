// The saved-value decipherer on arbitrary stored text: damaged text answers none. What does
// decipher must encipher back to exactly the same text (canonical Base64, whole padded blocks),
// and any plain text must survive a round trip.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tables/MathEvaluate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (std::optional<std::string> plain = MathEvaluate::Decrypt(text)) {
        if (MathEvaluate::Encrypt(*plain) != text) {
            __builtin_trap();
        }
    }
    std::string stored = MathEvaluate::Encrypt(text);
    std::optional<std::string> back = MathEvaluate::Decrypt(stored);
    if (!back || *back != text) {
        __builtin_trap();
    }
    return 0;
}
