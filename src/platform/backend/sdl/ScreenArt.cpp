/*
 * Makes and keeps pictures at the exact pixel size at which they are shown, either loaded from
 * image files or drawn through the sprite batch into a texture. Both ways first ask ToMake, which
 * answers from the kept entries or hands out an entry to fill. An entry remembers the screen size
 * it was made for, and is made again when that changes. The pictures handed out point into these
 * entries and their textures, so they hold only until the entry is remade.
 */
#include "platform/backend/sdl/ScreenArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include <SDL2/SDL_image.h>

#include "platform/backend/sdl/SpriteBatch.h"
#include "platform/resources/Resources.h"

namespace platform {

namespace {

// Larger than any screen: a widget blown up past it is drawn its usual way.
constexpr int LargestSide = 8192;
// Pixels of overshoot that are cut off rather than scaled away.
constexpr int MostCut = 2;

// Compares in lower case, so ".SVG" counts too. The cast to unsigned char is needed because
// tolower is undefined for negative values.
bool IsSvg(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    for (char& c : ext) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return ext == ".svg";
}

// Expects 32-bit ARGB pixels, with alpha in the top byte. Rows are stepped by pitch, since a
// surface may pad them beyond its width.
bool Opaque(const SDL_Surface& argb) {
    for (int y = 0; y < argb.h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb.pixels) + static_cast<size_t>(y) * argb.pitch);
        for (int x = 0; x < argb.w; ++x) {
            if ((row[x] >> 24) != 255u) {
                return false;
            }
        }
    }
    return true;
}

// The picture and a quarter of it added: what the "lit" shader's second, additive pass gives.
void Brighten(SDL_Surface& argb) {
    for (int y = 0; y < argb.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(argb.pixels) +
                                                static_cast<size_t>(y) * argb.pitch);
        for (int x = 0; x < argb.w; ++x) {
            uint32_t p = row[x];
            uint32_t out = p & 0xff000000u;
            for (int shift : {16, 8, 0}) {
                uint32_t c = (p >> shift) & 255u;
                // The clamp keeps a bright channel from spilling into its neighbour: 200 becomes
                // 250, while 220 would become 275 and stops at 255. Alpha was copied before and
                // stays as it is.
                out |= std::min(255u, c + c / 4) << shift;
            }
            row[x] = out;
        }
    }
}

} // namespace

// Gives an ARGB surface of exactly the wanted size, or null when the file is not found or a step
// fails. authored is both input and output: the SVG's own size, kept by the caller so that a later
// remake need not measure it again.
SdlSurface ScreenArt::Make(std::string_view path, glm::ivec2 pixels, glm::ivec2& authored) const {
    auto file = mResources.FindFile(path, {".png", ".svg", ".jpg", ""});
    if (!file) {
        return nullptr;
    }
    SdlSurface loaded;
    if (IsSvg(*file)) {
        auto sized = [&](int w, int h) {
            SdlSurface out;
            if (SDL_RWops* rw = SDL_RWFromFile(file->c_str(), "rb")) {
                out.reset(IMG_LoadSizedSVG_RW(rw, w, h));
                SDL_RWclose(rw);
            }
            return out;
        };
        if (authored.x <= 0 || authored.y <= 0) {
            // Asking for 0 by 0 renders the SVG at its own size, which is only read here; a
            // failure leaves authored at zero and skips the scaled load.
            SdlSurface own = sized(0, 0);
            authored = own ? glm::ivec2(own->w, own->h) : glm::ivec2(0);
        }
        if (authored.x > 0 && authored.y > 0) {
            // Scaled to cover pixels on both sides: scaled to fit, its far edges could fall
            // inside the last pixels and leave them half clear. The overshoot is cut off below.
            const glm::vec2 a(authored);
            // A 1920 by 1080 drawing wanted at 1920 by 1081 is scaled by about 1.0009 and comes
            // out 1922 wide, 2 pixels over, which is still within MostCut.
            const float scale =
                std::max(static_cast<float>(pixels.x) / a.x, static_cast<float>(pixels.y) / a.y);
            loaded = sized(static_cast<int>(std::ceil(a.x * scale)),
                           static_cast<int>(std::ceil(a.y * scale)));
        }
    } else {
        loaded.reset(IMG_Load(file->c_str()));
    }
    if (!loaded) {
        return nullptr;
    }
    SdlSurface argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    // Also passes on a failed conversion as null.
    if (!argb || (argb->w == pixels.x && argb->h == pixels.y)) {
        return argb;
    }
    SdlSurface sized(
        SDL_CreateRGBSurfaceWithFormat(0, pixels.x, pixels.y, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!sized) {
        return nullptr;
    }
    const glm::ivec2 over = glm::ivec2(argb->w, argb->h) - pixels;
    // Both sides must be at least as large as wanted and at most MostCut over; otherwise the whole
    // image is stretched.
    if (over.x >= 0 && over.y >= 0 && over.x <= MostCut && over.y <= MostCut) {
        // A rounding pixel over: cut from the middle, which keeps it sharp.
        SDL_Rect from{over.x / 2, over.y / 2, pixels.x, pixels.y};
        // Copies alpha as it is. A surface with alpha blends by default, which would mix the image
        // into the empty target.
        SDL_SetSurfaceBlendMode(argb.get(), SDL_BLENDMODE_NONE);
        return SDL_BlitSurface(argb.get(), &from, sized.get(), nullptr) == 0 ? std::move(sized)
                                                                             : nullptr;
    }
    // A widget stretched out of the image's proportions, or an image of pixels.
    return SDL_SoftStretchLinear(argb.get(), nullptr, sized.get(), nullptr) == 0 ? std::move(sized)
                                                                                 : nullptr;
}

// Has three outcomes: an entry to fill; null with hit set, for a kept picture; or null with hit
// null, for a size out of range or a picture that already failed at this screen size.
ScreenArt::Entry* ScreenArt::ToMake(std::string_view key, glm::ivec2 pixels, glm::ivec2 screen,
                                    const Picture*& hit) {
    hit = nullptr;
    if (pixels.x <= 0 || pixels.y <= 0 || pixels.x > LargestSide || pixels.y > LargestSide) {
        return nullptr;
    }
    auto it = mEntries.find(key);
    if (it == mEntries.end()) {
        it = mEntries.emplace(std::string(key), Entry{}).first;
    } else if (it->second.screen == screen) {
        // The texture decides whether the entry holds a picture, since a failed attempt leaves it
        // empty.
        hit = it->second.texture ? &it->second.picture : nullptr;
        return nullptr;
    }
    // Tried once per screen size, also when it fails.
    Entry& e = it->second;
    // Marked before the attempt, so that a failure is remembered and a missing file is not
    // searched for on every frame.
    e.screen = screen;
    e.texture.reset();
    return &e;
}

const ScreenArt::Picture* ScreenArt::Image(std::string_view path, glm::ivec2 pixels,
                                           glm::ivec2 screen, bool lit) {
    const Picture* hit = nullptr;
    // The brightened version has its own key, so lit and plain widgets can share an image.
    Entry* e = ToMake(lit ? std::string(path) + "\nlit" : std::string(path), pixels, screen, hit);
    if (!e) {
        return hit;
    }
    SdlSurface s = Make(path, pixels, e->authored);
    if (s && lit) {
        Brighten(*s);
    }
    if (s) {
        e->texture.reset(SDL_CreateTextureFromSurface(mRenderer, s.get()));
    }
    if (!e->texture) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(e->texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e->texture.get(), SDL_ScaleModeLinear);
    // Opacity is read from the surface while it is still at hand; it lets the drawer copy without
    // blending.
    e->picture = Picture{e->texture.get(), {s->w, s->h}, Opaque(*s)};
    return &e->picture;
}

const ScreenArt::Picture* ScreenArt::Drawn(std::string_view key, glm::ivec2 pixels,
                                           glm::ivec2 screen, SpriteBatch& batch,
                                           const std::function<void()>& draw) {
    const Picture* hit = nullptr;
    Entry* e = ToMake(key, pixels, screen, hit);
    if (!e) {
        return hit;
    }
    SDL_RendererInfo info;
    // Without render targets nothing can be drawn into a texture; the caller falls back to its
    // usual drawing.
    if (SDL_GetRendererInfo(mRenderer, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE)) {
        return nullptr;
    }
    e->texture.reset(SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, pixels.x, pixels.y));
    // What is batched so far belongs on the frame.
    batch.Flush();
    if (!e->texture || SDL_SetRenderTarget(mRenderer, e->texture.get()) != 0) {
        e->texture.reset();
        return nullptr;
    }
    // The clear below needs its own draw colour, so the renderer's current one is saved and put
    // back afterwards.
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(mRenderer, &r, &g, &b, &a);
    // Clears to full transparency, so that parts the callback leaves undrawn stay see-through.
    SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 0);
    SDL_RenderClear(mRenderer);
    draw();
    // The callback only fills the batch; its quads must go out while the texture is still the
    // target, or they would land on the frame.
    batch.Flush();
    // Returns to the default target and not to a previously set one, so this has to be called
    // while the default is current.
    SDL_SetRenderTarget(mRenderer, nullptr);
    SDL_SetRenderDrawColor(mRenderer, r, g, b, a);
    SDL_SetTextureBlendMode(e->texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(e->texture.get(), SDL_ScaleModeLinear);
    // The drawn pixels are not read back, so the picture is marked as not opaque and is always
    // blended.
    e->picture = Picture{e->texture.get(), pixels, false};
    return &e->picture;
}

} // namespace platform
