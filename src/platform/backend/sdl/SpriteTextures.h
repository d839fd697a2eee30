#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/backend/sdl/AtlasIndex.h"
#include "platform/backend/sdl/AtlasPacker.h"
#include "platform/backend/sdl/SdlHandles.h"

namespace platform {

class Resources;
struct SpriteInfo;

// Where an image's pixels are on the GPU: a texture and the image's rectangle on it. The
// rectangle may hold only the image's visible part (trim); the rest is transparent.
struct TextureRegion {
    SDL_Texture* texture = nullptr;
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f}; // left top right bottom, fractions of the texture
    glm::vec2 size{0.0f};                 // the whole image, pixels
    // The part of the whole image that the rectangle holds: s0 t0 s1 t1 as fractions of it
    // from the bottom left.
    glm::vec4 trim{0.0f, 0.0f, 1.0f, 1.0f};
    // When kept for drawing by our own loops: the rectangle's pixels (ARGB8888) on their own,
    // row after row, so that drawing a sprite reads one compact block of memory.
    SDL_Surface* pixels = nullptr;
};

// The renderer's images: sprites of the library (from the baked atlas when its entry still
// matches the sources, else rasterised on first use onto pages filled at run time), whole
// images by resource path (UITexture), and the soft glow of lights. A sprite or image that
// cannot be had is reported once and then drawn as nothing.
class SpriteTextures {
public:
    // keepPixels: also keep every sprite texture's pixels (SoftwareCanvas draws from them).
    SpriteTextures(SDL_Renderer* renderer, const Resources& resources,
                   const std::vector<std::filesystem::path>& atlasFolders, bool keepPixels = false);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    const TextureRegion* Sprite(const SpriteInfo& info);
    // By resource path without extension ("Sprites/UI/Logo"), PNG or SVG.
    const TextureRegion* Image(std::string_view path);
    // A white disc fading to nothing at its rim, for additive glows.
    const TextureRegion& Glow();

    // Counts, for the log and tests.
    size_t FromAtlas() const { return mFromAtlas; }
    size_t Rasterised() const { return mRasterised; }
    bool HasAtlas() const { return !mAtlasFolder.empty(); }

private:
    struct Page {
        SdlTexture texture;
    };

    std::optional<TextureRegion> FromBakedAtlas(const SpriteInfo& info);
    std::optional<TextureRegion> RasteriseOntoPage(const SpriteInfo& info);
    const Page& AtlasPage(int page);

    SDL_Renderer* mRenderer;
    const Resources& mResources;
    std::filesystem::path mAtlasFolder;
    AtlasIndex mAtlas;
    bool mKeepPixels;
    std::map<int, Page> mAtlasPages;
    // Each baked sprite's pixels, cut from its page when the page is loaded (keepPixels).
    std::map<std::string, SdlSurface, std::less<>> mAtlasPixels;
    AtlasPacker mRuntimePacker;
    std::vector<Page> mRuntimePages;
    std::vector<SdlSurface> mOwnPixels;
    std::map<std::string, TextureRegion, std::less<>> mSprites;
    std::set<std::string, std::less<>> mMissing;
    std::vector<SdlTexture> mImageTextures;
    std::map<std::string, std::optional<TextureRegion>, std::less<>> mImages;
    SdlTexture mGlowTexture;
    SdlSurface mGlowPixels;
    TextureRegion mGlow;
    size_t mFromAtlas = 0;
    size_t mRasterised = 0;
};

} // namespace platform
