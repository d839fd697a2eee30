#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/backend/sdl/SdlHandles.h"

namespace platform {

class Resources;
class SpriteBatch;

// Interface images that cover the whole screen (backdrops), made at the pixel size they are
// drawn at, once per screen size: an SVG rasterised at that size, other images stretched once.
// Drawn so, a backdrop is one copy a frame pixel for pixel (an opaque one not even blended)
// instead of a scaled blend, which SDL's software renderer pays for several times over, and art
// authored for 1280x720 stays sharp on a larger screen. Sprites that cover the screen (a
// panel's dark veil, nine slices stretched over it) are drawn once onto a picture the same way.
// Used by SceneDrawer.
class ScreenArt {
public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        glm::ivec2 size{0};
        // Every pixel fully opaque: it may be copied without blending.
        bool opaque = false;
    };

    ScreenArt(SDL_Renderer* renderer, const Resources& resources)
        : mRenderer(renderer), mResources(resources) {}

    // The image at a resource path (without extension) at pixels, for a screen of a size. It is
    // made at pixels the first time and again whenever the screen's size has changed since, so
    // a tween that scales it within one screen size draws the picture scaled rather than
    // rasterising every frame. None when the image cannot be read (the caller draws it its
    // usual way, which reports the fault) or pixels is no sensible size.
    // lit: the picture brightened by a quarter, as a soft light added over it would (the "lit"
    // shader), so that the light costs no second pass.
    const Picture* Image(std::string_view path, glm::ivec2 pixels, glm::ivec2 screen,
                         bool lit = false);
    // A picture of pixels under a key, made as Image's are by draw: it draws through batch onto
    // a clear picture (SDL pixels from its top left) and is called while the picture is the
    // renderer's target. None when the renderer cannot draw onto textures.
    const Picture* Drawn(std::string_view key, glm::ivec2 pixels, glm::ivec2 screen,
                         SpriteBatch& batch, const std::function<void()>& draw);

private:
    struct Entry {
        SdlTexture texture;
        Picture picture;
        glm::ivec2 screen{0};
        // An SVG's own size, found when it is first made.
        glm::ivec2 authored{0};
    };

    SdlSurface Make(std::string_view path, glm::ivec2 pixels, glm::ivec2& authored) const;
    // The entry under key when it must be made (anew) for screen; none when it stands (the
    // answer is then in hit, maybe none).
    Entry* ToMake(std::string_view key, glm::ivec2 pixels, glm::ivec2 screen, const Picture*& hit);

    SDL_Renderer* mRenderer;
    const Resources& mResources;
    std::map<std::string, Entry, std::less<>> mEntries;
};

} // namespace platform
