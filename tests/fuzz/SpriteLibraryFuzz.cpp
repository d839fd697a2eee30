// A sprite library file of arbitrary text: bad sprites are logged and left out; every sprite
// kept has a safe file path, a positive finite pixels-per-unit, and a rect or size within the
// limits, so nothing downstream rasterises an absurd or negative size.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/resources/Resources.h"

using platform::SpriteLibrary;

namespace {

bool IsSide(int v) {
    return v >= 1 && v <= SpriteLibrary::MaxSide;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::Resources resources;
    SpriteLibrary library;
    library.LoadText(text, "Fuzz.sprites.xml", resources);
    for (const auto& [name, info] : library.All()) {
        bool ok = !name.empty() && platform::Resources::IsSafePath(info.file) &&
                  std::isfinite(info.ppu) && info.ppu > 0.0f && std::isfinite(info.pivot.x) &&
                  std::isfinite(info.pivot.y) && info.border.x >= 0.0f && info.border.w >= 0.0f;
        if (info.rect) {
            ok = ok && info.rect->x >= 0 && info.rect->y >= 0 && IsSide(info.rect->z) &&
                 IsSide(info.rect->w);
        }
        if (info.size) {
            ok = ok && IsSide(info.size->x) && IsSide(info.size->y);
        }
        if (!ok) {
            __builtin_trap();
        }
    }
    return 0;
}
