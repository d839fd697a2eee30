#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

#include "platform/backend/sdl/SdlHandles.h"

namespace platform {

// The world's frame for SDL's software renderer, drawn by our own loops: that renderer blends a
// scaled or mirrored copy several times slower than a plain one and fills triangles slower
// still, while battle sprites are nearly always scaled (the zoom) and half of them mirrored
// (the enemy's side). Here every sprite is one affine pass: each target pixel inside the quad
// samples its source pixel (nearest), tinted, blended or added. The frame then goes to the
// renderer as one plain copy, and the interface is drawn over it as usual. Sprites are
// gathered during the frame and drawn at its end, band of rows by band of rows; the bands are
// shared between the calling thread and a few helper threads of the canvas's own.
class SoftwareCanvas {
public:
    SoftwareCanvas();
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    // Starts a frame of a size filled with a colour (ARGB); false when the frame cannot be had.
    bool Begin(SDL_Renderer* renderer, glm::ivec2 size, uint32_t background);
    // Draws the image's part between the texture coordinates (fractions of the image; per
    // corner, so mirrored coordinates mirror) onto the quad with corners bottom-left, top-left,
    // top-right, bottom-right in frame pixels (y down). The image is ARGB8888 and must live
    // until End.
    void Draw(SDL_Surface& image, const std::array<glm::vec2, 4>& corners,
              const std::array<glm::vec2, 4>& uv, SDL_Color tint, bool additive);
    // Draws what was gathered and hands the frame to the renderer, under whatever is drawn
    // next.
    void End();

    size_t PixelsDrawn() const { return mPixels; }

private:
    // A sprite ready to draw: where its rows are, and the affine map from frame pixels back to
    // its source texels (fixed point, 16 fraction bits).
    struct Quad {
        glm::vec2 bl{0.0f};
        glm::vec2 lo{0.0f};
        glm::vec2 hi{0.0f};
        float i00 = 0.0f, i01 = 0.0f, i10 = 0.0f, i11 = 0.0f;
        float u0 = 0.0f, uA = 0.0f, v0 = 0.0f, vB = 0.0f;
        int y0 = 0, y1 = 0;
        int32_t du = 0, dv = 0;
        int64_t loU = 0, hiU = 0, loV = 0, hiV = 0;
        const uint32_t* src = nullptr;
        int srcPitch = 0;
        SDL_Color tint{255, 255, 255, 255};
        bool white = true;
        bool additive = false;
    };
    // Draws a sprite's rows in [rowFrom, rowTo); answers the pixels written.
    size_t Rows(const Quad& q, int rowFrom, int rowTo) const;
    // Takes bands of the frame until none is left.
    void DrawBands();
    void Help();

    SDL_Renderer* mRenderer = nullptr;
    SdlTexture mFrame;
    glm::ivec2 mSize{0};
    uint32_t* mTarget = nullptr;
    int mPitch = 0; // in pixels
    size_t mPixels = 0;
    std::vector<Quad> mQuads;

    // The bands of the frame being finished, taken in turn by whoever is free.
    int mBandRows = 0;
    std::atomic<int> mBands{0};
    std::atomic<int> mNextBand{0};
    std::atomic<size_t> mBandPixels{0};
    std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mDone;
    uint64_t mGeneration = 0; // one per frame
    int mInside = 0;          // helpers drawing this frame's bands
    bool mStop = false;
    std::vector<std::thread> mHelpers;
};

} // namespace platform
