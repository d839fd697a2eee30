/*
 * Pairs each SDL or SDL_ttf object type here with a stateless deleter and a unique_ptr alias, so
 * that a handle frees its object once, on reset or destruction, and an empty one makes no call.
 */
#pragma once

#include <memory>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace platform {

// Owning handles for SDL objects.
struct SdlSurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
// SDL_DestroyRenderer frees the renderer's textures too, so texture handles must go first.
struct SdlTextureFree {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SdlRendererFree {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct SdlWindowFree {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct TtfFontFree {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, SdlSurfaceFree>;
using SdlTexture = std::unique_ptr<SDL_Texture, SdlTextureFree>;
using SdlRenderer = std::unique_ptr<SDL_Renderer, SdlRendererFree>;
using SdlWindow = std::unique_ptr<SDL_Window, SdlWindowFree>;
using TtfFont = std::unique_ptr<TTF_Font, TtfFontFree>;

} // namespace platform
