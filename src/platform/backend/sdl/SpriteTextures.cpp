/*
 * Hands the renderer texture regions for sprites, whole images and a glow disc, built on first
 * request and then kept. A sprite is sought in the baked atlas first; when that gives nothing, its
 * source is rasterised, trimmed to its visible part and packed onto a shared page. Failed sprites
 * and images are remembered as well, so a bad file costs one attempt. Regions hold raw pointers to
 * textures and surfaces owned here, so they must not outlive this object.
 */
#include "platform/backend/sdl/SpriteTextures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <SDL2/SDL_image.h>

#include "platform/backend/sdl/SpriteRasterizer.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/resources/Resources.h"

namespace platform {

namespace {

// Side of a square page in pixels. The packer is built with the same number, so its placements fit
// the page textures; at 4 bytes a pixel one page takes 16 MiB.
constexpr int RuntimePageSize = 2048;
constexpr int GlowSize = 128;

// The part of a whole image of a size that a rectangle (x y w h from its top left) holds, as
// fractions from the bottom left.
glm::vec4 TrimOf(const glm::ivec4& kept, glm::vec2 whole) {
    // kept.z and kept.w are width and height, and y flips because kept counts from the top. For
    // {10, 20, 50, 60} in a 100 x 200 image this gives 0.1, 0.6, 0.6, 0.9.
    return {
        static_cast<float>(kept.x) / whole.x, 1.0f - static_cast<float>(kept.y + kept.w) / whole.y,
        static_cast<float>(kept.x + kept.z) / whole.x, 1.0f - static_cast<float>(kept.y) / whole.y};
}

// The texture gets its own copy of the pixels, so the surface may be freed afterwards. Null when
// SDL cannot create it.
SdlTexture MakeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SdlTexture t(SDL_CreateTextureFromSurface(renderer, surface));
    if (t) {
        SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    }
    return t;
}

} // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, const Resources& resources,
                               const std::vector<std::filesystem::path>& atlasFolders,
                               bool keepPixels)
    : mRenderer(renderer), mResources(resources), mKeepPixels(keepPixels),
      mRuntimePacker(RuntimePageSize) {
    // The first folder whose index can be read wins. Empty paths and folders without an index are
    // passed over silently; a failed read that gives a reason is logged and the search goes on. If
    // none is taken, mAtlasFolder stays empty, which is how Sprite knows to skip the atlas.
    for (const auto& folder : atlasFolders) {
        std::string error;
        if (!folder.empty() && std::filesystem::exists(folder / AtlasIndex::FileName) &&
            mAtlas.Read(folder, error)) {
            mAtlasFolder = folder;
            break;
        }
        if (!error.empty()) {
            Log::Warning("Sprite atlas not used: " + error);
        }
    }
}

SpriteTextures::~SpriteTextures() = default;

// Loads a baked page on first need. A page that fails is kept too, with a null texture, so it is
// read and logged once. The number must be a valid index into mAtlas.Pages().
const SpriteTextures::Page& SpriteTextures::AtlasPage(int page) {
    if (auto it = mAtlasPages.find(page); it != mAtlasPages.end()) {
        return it->second;
    }
    const auto& info = mAtlas.Pages()[static_cast<size_t>(page)];
    std::filesystem::path file = mAtlasFolder / info.file;
    SdlSurface s(IMG_Load(file.c_str()));
    Page p;
    // FromBakedAtlas divides by the page size from the index, so an image of another size would
    // put every sprite's uv in the wrong place.
    if (!s || s->w != info.size.x || s->h != info.size.y) {
        Log::Warning("Sprite atlas page " + file.string() + " is unreadable or has the wrong size" +
                     (s ? "" : std::string(" (") + IMG_GetError() + ")"));
    } else {
        // All of the page's sprites are cut now, while its decoded pixels are at hand; the full
        // page surface is freed on return. A cut that fails leaves no entry, and FromBakedAtlas
        // then turns that sprite down.
        if (mKeepPixels) {
            SdlSurface argb(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
            for (const auto& [name, e] : mAtlas.Entries()) {
                if (e.page == page && argb) {
                    SdlSurface cut(SDL_CreateRGBSurfaceWithFormat(0, e.rect.z, e.rect.w, 32,
                                                                  SDL_PIXELFORMAT_ARGB8888));
                    if (cut) {
                        SDL_Rect from{e.rect.x, e.rect.y, e.rect.z, e.rect.w};
                        // Copies colour and alpha unchanged. Blending onto the empty surface would
                        // darken half-transparent pixels.
                        SDL_SetSurfaceBlendMode(argb.get(), SDL_BLENDMODE_NONE);
                        SDL_BlitSurface(argb.get(), &from, cut.get(), nullptr);
                        mAtlasPixels[name] = std::move(cut);
                    }
                }
            }
        }
        p.texture = MakeTexture(mRenderer, s.get());
    }
    return mAtlasPages.emplace(page, std::move(p)).first->second;
}

std::optional<TextureRegion> SpriteTextures::FromBakedAtlas(const SpriteInfo& info) {
    const AtlasIndex::Entry* e = mAtlas.Find(info.name);
    // Hashing reads the source, but Sprite remembers every outcome, so this runs once per sprite
    // name.
    if (!e || e->hash != SpriteRasterizer::SourceHash(mResources, info)) {
        return std::nullopt;
    }
    const Page& page = AtlasPage(e->page);
    SDL_Surface* pixels = nullptr;
    if (auto it = mAtlasPixels.find(info.name); it != mAtlasPixels.end()) {
        pixels = it->second.get();
    }
    // When pixels must be kept, a region without them is refused, and Sprite rasterises the source
    // instead.
    if (!page.texture || (mKeepPixels && !pixels)) {
        return std::nullopt;
    }
    glm::vec2 pageSize = mAtlas.Pages()[static_cast<size_t>(e->page)].size;
    TextureRegion r;
    r.texture = page.texture.get();
    r.pixels = pixels;
    // Width and height become right and bottom edges: a rect of {512, 256, 128, 64} on a 1024 x
    // 1024 page gives 0.5, 0.25, 0.625, 0.3125.
    r.uv = glm::vec4(e->rect.x, e->rect.y, e->rect.x + e->rect.z, e->rect.y + e->rect.w) /
           glm::vec4(pageSize, pageSize);
    r.size = glm::vec2(e->rect.z, e->rect.w);
    // For a trimmed entry, trim.x and trim.y are the kept part's offset in the whole image, and
    // trim.z and trim.w the whole image's size. Otherwise the rectangle is the whole image and the
    // default trim holds.
    if (e->trim.z > 0) {
        r.size = glm::vec2(e->trim.z, e->trim.w);
        r.trim = TrimOf(glm::ivec4(e->trim.x, e->trim.y, e->rect.z, e->rect.w), r.size);
    }
    return r;
}

std::optional<TextureRegion> SpriteTextures::RasteriseOntoPage(const SpriteInfo& info) {
    std::string error;
    SdlSurface pixels = SpriteRasterizer::Rasterize(mResources, info, error);
    if (!pixels) {
        Log::Error("Sprite " + info.name + " cannot be drawn: " + error);
        return std::nullopt;
    }
    // Taken before the crop, because size and trim describe the whole image while uv covers only
    // the kept part.
    const glm::vec2 whole(pixels->w, pixels->h);
    glm::ivec4 kept = SpriteRasterizer::OpaqueBounds(*pixels);
    if (kept != glm::ivec4(0, 0, pixels->w, pixels->h)) {
        pixels = SpriteRasterizer::Crop(*pixels, kept);
        if (!pixels) {
            return std::nullopt;
        }
    }
    // The runtime pages are ARGB8888 and SDL_UpdateTexture copies bytes without converting them,
    // so the format must match.
    SdlSurface argb(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) {
        return std::nullopt;
    }
    if (argb->w > RuntimePageSize || argb->h > RuntimePageSize) {
        // Too large to share a page: a texture of its own.
        SdlTexture own = MakeTexture(mRenderer, argb.get());
        if (!own) {
            return std::nullopt;
        }
        // The texture holds just the kept part, so uv spans all of it. The raw pointer is taken
        // before the owning handle moves into the list.
        TextureRegion r{own.get(), {0.0f, 0.0f, 1.0f, 1.0f}, whole, TrimOf(kept, whole)};
        mImageTextures.push_back(std::move(own));
        if (mKeepPixels) {
            r.pixels = argb.get();
            mOwnPixels.push_back(std::move(argb));
        }
        return r;
    }
    AtlasPacker::Placement p = mRuntimePacker.Add({argb->w, argb->h});
    // Pages are made only when the packer first names them, and a page's index here must equal the
    // packer's number for it.
    while (static_cast<int>(mRuntimePages.size()) <= p.page) {
        SdlTexture page(SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, RuntimePageSize,
                                          RuntimePageSize));
        if (!page) {
            Log::Error(std::string("Cannot make a sprite page: ") + SDL_GetError());
            return std::nullopt;
        }
        // Cleared once, so that filtering at a sprite's edge reads transparent padding.
        std::vector<uint32_t> clear(static_cast<size_t>(RuntimePageSize) * RuntimePageSize, 0u);
        SDL_UpdateTexture(page.get(), nullptr, clear.data(), RuntimePageSize * 4);
        SDL_SetTextureBlendMode(page.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(page.get(), SDL_ScaleModeLinear);
        mRuntimePages.push_back(Page{std::move(page)});
    }
    Page& page = mRuntimePages[static_cast<size_t>(p.page)];
    SDL_Rect to{p.position.x, p.position.y, argb->w, argb->h};
    SDL_UpdateTexture(page.texture.get(), &to, argb->pixels, argb->pitch);
    TextureRegion r;
    r.texture = page.texture.get();
    if (mKeepPixels) {
        r.pixels = argb.get();
        mOwnPixels.push_back(std::move(argb));
    }
    r.uv = glm::vec4(to.x, to.y, to.x + to.w, to.y + to.h) / static_cast<float>(RuntimePageSize);
    r.size = whole;
    r.trim = TrimOf(kept, whole);
    return r;
}

// Results are keyed by name alone, so the first info seen under a name decides its region. The
// pointer stays valid as more sprites are added, since map nodes do not move.
const TextureRegion* SpriteTextures::Sprite(const SpriteInfo& info) {
    if (auto it = mSprites.find(info.name); it != mSprites.end()) {
        return &it->second;
    }
    if (mMissing.count(info.name)) {
        return nullptr;
    }
    std::optional<TextureRegion> r;
    if (!mAtlasFolder.empty()) {
        r = FromBakedAtlas(info);
        // Adds 1 or 0. A sprite the atlas could not supply counts under mRasterised instead, if
        // that works.
        mFromAtlas += r.has_value();
    }
    if (!r) {
        r = RasteriseOntoPage(info);
        mRasterised += r.has_value();
    }
    if (!r) {
        mMissing.insert(info.name);
        return nullptr;
    }
    return &mSprites.emplace(info.name, *r).first->second;
}

const TextureRegion* SpriteTextures::Image(std::string_view path) {
    if (auto it = mImages.find(path); it != mImages.end()) {
        return it->second ? &*it->second : nullptr;
    }
    std::optional<TextureRegion> region;
    auto file = mResources.FindFile(path, {".png", ".svg", ".jpg", ""});
    if (!file) {
        Log::Error("Texture " + std::string(path) + " not found");
    } else {
        SdlSurface s(IMG_Load(file->c_str()));
        SdlTexture t = s ? MakeTexture(mRenderer, s.get()) : nullptr;
        if (!t) {
            Log::Error("Texture " + file->string() + " cannot be read: " + IMG_GetError());
        } else {
            region = TextureRegion{t.get(), {0.0f, 0.0f, 1.0f, 1.0f}, {s->w, s->h}};
            mImageTextures.push_back(std::move(t));
        }
    }
    // Stored even when empty: an empty slot marks a path that failed, and later calls return null
    // without searching again.
    auto& slot = mImages[std::string(path)];
    slot = region;
    return slot ? &*slot : nullptr;
}

const TextureRegion& SpriteTextures::Glow() {
    if (mGlowTexture) {
        return mGlow;
    }
    SdlSurface s(
        SDL_CreateRGBSurfaceWithFormat(0, GlowSize, GlowSize, 32, SDL_PIXELFORMAT_ARGB8888));
    if (s) {
        auto* px = static_cast<uint32_t*>(s->pixels);
        // The centre lies between pixels, at 63.5, and d is the distance from it in radii. Halfway
        // out k is 0.5, which the curve leaves at 0.5, for an alpha of 128; in the corners d is
        // about 1.41 and the clamp keeps k at 0.
        const float c = (GlowSize - 1) * 0.5f;
        for (int y = 0; y < GlowSize; ++y) {
            for (int x = 0; x < GlowSize; ++x) {
                float d = std::hypot(x - c, y - c) / c;
                // Smooth fall-off: bright core, soft edge, nothing at the rim.
                float k = std::clamp(1.0f - d, 0.0f, 1.0f);
                k = k * k * (3.0f - 2.0f * k);
                auto a = static_cast<uint32_t>(std::lround(k * 255.0f));
                // The pitch is in bytes, hence the division by 4. Colour stays white even at alpha
                // 0, so linear filtering does not mix in dark edges.
                px[static_cast<size_t>(y) * static_cast<size_t>(s->pitch / 4) +
                   static_cast<size_t>(x)] = (a << 24) | 0x00ffffffu;
            }
        }
        mGlowTexture = MakeTexture(mRenderer, s.get());
    }
    mGlow = TextureRegion{mGlowTexture.get(), {0.0f, 0.0f, 1.0f, 1.0f}, {GlowSize, GlowSize}};
    if (mKeepPixels) {
        mGlowPixels = std::move(s);
        mGlow.pixels = mGlowPixels.get();
    }
    return mGlow;
}

} // namespace platform
