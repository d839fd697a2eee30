/*
 * Loads a sprite's image, cuts out its rect and yields RGBA32 pixels, with a failure reported as
 * text naming the sprite. Beside that it hashes a sprite's definition together with its file's
 * bytes, so a change in either shows without decoding the image. The bounds search and the crop
 * work on a finished surface: the rect that the first returns has the x, y, width, height layout
 * the second takes. No state is kept between calls.
 */
#include "platform/backend/sdl/SpriteRasterizer.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string_view>

#include <SDL2/SDL_image.h>

#include "platform/render/SpriteLibrary.h"
#include "platform/resources/Resources.h"

namespace platform {

namespace {

constexpr uint64_t FnvOffset = 1469598103934665603ull;
constexpr uint64_t FnvPrime = 1099511628211ull;

// Takes the running hash as h, so chaining calls hashes the pieces as if they were one string.
uint64_t Fnv(uint64_t h, std::string_view bytes) {
    for (unsigned char c : bytes) {
        h = (h ^ c) * FnvPrime;
    }
    return h;
}

bool IsSvg(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    for (char& c : ext) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext == ".svg";
}

} // namespace

std::filesystem::path SpriteRasterizer::SourceFile(const Resources& resources,
                                                   const SpriteInfo& info) {
    return resources.Root() / "Sprites" / info.file;
}

SdlSurface SpriteRasterizer::Rasterize(const Resources& resources, const SpriteInfo& info,
                                       std::string& error) {
    std::filesystem::path file = SourceFile(resources, info);
    SdlSurface loaded;
    // Without a positive size an SVG takes the plain load below, at the size the library gives it.
    if (IsSvg(file) && info.size && info.size->x > 0 && info.size->y > 0) {
        SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
        if (rw) {
            loaded.reset(IMG_LoadSizedSVG_RW(rw, info.size->x, info.size->y));
            // The sized SVG loader leaves the stream open, so it is closed here whether or not
            // loading worked.
            SDL_RWclose(rw);
        }
    } else {
        loaded.reset(IMG_Load(file.c_str()));
    }
    if (!loaded) {
        error =
            "sprite " + info.name + ": cannot read " + file.string() + " (" + IMG_GetError() + ")";
        return nullptr;
    }
    SdlSurface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        error = "sprite " + info.name + ": cannot convert " + file.string() + " (" +
                SDL_GetError() + ")";
        return nullptr;
    }
    if (!info.rect) {
        return rgba;
    }
    SDL_Rect r{info.rect->x, info.rect->y, info.rect->z, info.rect->w};
    // The rect is in pixels of the loaded image, for a sized SVG after scaling. On a 64 pixel wide
    // image, x 48 with width 16 fits and width 17 is refused.
    if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > rgba->w || r.y + r.h > rgba->h) {
        error = "sprite " + info.name + ": rect lies outside " + file.string() + " (" +
                std::to_string(rgba->w) + "x" + std::to_string(rgba->h) + ")";
        return nullptr;
    }
    SdlSurface cut(SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!cut) {
        error = "sprite " + info.name + ": " + SDL_GetError();
        return nullptr;
    }
    // Copies alpha as it is. Blending onto the new, transparent surface would darken soft edges:
    // red 255 at alpha 128 would arrive as about 128.
    SDL_SetSurfaceBlendMode(rgba.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(rgba.get(), &r, cut.get(), nullptr);
    return cut;
}

// The name is left out, so renaming a sprite keeps its hash. A file that can't be opened adds no
// bytes and raises no error.
uint64_t SpriteRasterizer::SourceHash(const Resources& resources, const SpriteInfo& info) {
    uint64_t h = FnvOffset;
    std::string definition = info.file;
    if (info.rect) {
        definition += " rect " + std::to_string(info.rect->x) + " " + std::to_string(info.rect->y) +
                      " " + std::to_string(info.rect->z) + " " + std::to_string(info.rect->w);
    }
    if (info.size) {
        definition += " size " + std::to_string(info.size->x) + " " + std::to_string(info.size->y);
    }
    h = Fnv(h, definition);
    std::ifstream in(SourceFile(resources, info), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Fnv(h, bytes);
}

glm::ivec4 SpriteRasterizer::OpaqueBounds(SDL_Surface& rgba) {
    SDL_LockSurface(&rgba);
    int minX = rgba.w;
    int minY = rgba.h;
    int maxX = -1;
    int maxY = -1;
    for (int y = 0; y < rgba.h; ++y) {
        const auto* row =
            static_cast<const uint8_t*>(rgba.pixels) + static_cast<size_t>(y) * rgba.pitch;
        for (int x = 0; x < rgba.w; ++x) {
            // RGBA32 keeps its bytes in R, G, B, A order whatever the machine.
            if (row[static_cast<size_t>(x) * 4 + 3] != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    SDL_UnlockSurface(&rgba);
    // Nothing visible: a single pixel keeps the size above zero for a following crop.
    if (maxX < 0) {
        return {0, 0, 1, 1};
    }
    // Both ends are inclusive, hence the added one: columns 3 to 5 give a width of 3.
    return {minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// Returns null if the surface can't be created. The source's blend mode stays switched off
// afterwards.
SdlSurface SpriteRasterizer::Crop(SDL_Surface& rgba, const glm::ivec4& rect) {
    SdlSurface out(SDL_CreateRGBSurfaceWithFormat(0, rect.z, rect.w, 32, SDL_PIXELFORMAT_RGBA32));
    if (out) {
        SDL_Rect from{rect.x, rect.y, rect.z, rect.w};
        SDL_SetSurfaceBlendMode(&rgba, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(&rgba, &from, out.get(), nullptr);
    }
    return out;
}

} // namespace platform
