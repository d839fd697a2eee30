#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <glm/glm.hpp>

#include "platform/backend/sdl/SdlHandles.h"

namespace platform {

class Resources;
struct SpriteInfo;

// Turns a sprite of the library into pixels, the same way for the atlas baker and for sprites
// loaded on demand: PNG or SVG through SDL2_image (an SVG at its "size" when given), cut to its
// "rect", as 32-bit RGBA.
class SpriteRasterizer {
public:
    // None, with the reason in error, when the file is missing or unreadable or the rectangle
    // lies outside the image.
    static SdlSurface Rasterize(const Resources& resources, const SpriteInfo& info,
                                std::string& error);

    // A fingerprint of everything the pixels depend on: the source file's bytes and the
    // sprite's file, rect and size. A baked atlas entry is used only while it matches.
    static uint64_t SourceHash(const Resources& resources, const SpriteInfo& info);

    static std::filesystem::path SourceFile(const Resources& resources, const SpriteInfo& info);

    // The smallest rectangle (x y w h from the top left) that holds every pixel of an RGBA32
    // image that is not fully transparent: the atlas keeps only that part, since unit art is
    // mostly empty frame and a software renderer pays for every pixel it blends. 1x1 at the
    // origin for an empty image.
    static glm::ivec4 OpaqueBounds(SDL_Surface& rgba);
    // A copy of a rectangle of an RGBA32 image.
    static SdlSurface Crop(SDL_Surface& rgba, const glm::ivec4& rect);
};

} // namespace platform
