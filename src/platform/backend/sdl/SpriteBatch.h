#pragma once

#include <array>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL.h>
#include <glm/glm.hpp>

namespace platform {

// Collects textured triangles and hands them to SDL_RenderGeometry in as few calls as possible:
// consecutive draws with the same texture and blend mode share one call. Positions are SDL
// screen pixels (origin top left, y down); texture coordinates are fractions of the texture.
//
// SDL's software renderer fills triangles several times slower than it copies rectangles, so
// with copyQuads a quad that is a rectangle (upright, turned, mirrored) is drawn at once as a
// rotated, flipped copy; other shapes still go through the triangles, in order.
class SpriteBatch {
public:
    explicit SpriteBatch(SDL_Renderer* renderer, bool copyQuads = false)
        : mRenderer(renderer), mCopyQuads(copyQuads) {}

    // A quad by its corners in the order bottom-left, top-left, top-right, bottom-right of the
    // image. An axis-aligned quad is snapped exact, so that SDL's software renderer takes its
    // fast rectangle path.
    void Quad(SDL_Texture* texture, SDL_BlendMode blend, const std::array<glm::vec2, 4>& position,
              const std::array<glm::vec2, 4>& uv, SDL_Color color);
    void Triangle(SDL_Texture* texture, SDL_BlendMode blend,
                  const std::array<glm::vec2, 3>& position, const std::array<glm::vec2, 3>& uv,
                  SDL_Color color);
    // Draws what is collected.
    void Flush();
    // Flushes and puts every texture's colour and blend mode back as they were (white,
    // blended); call at the end of each drawn frame.
    void EndFrame();

    // Geometry calls since the last ResetStats (what batching saves shows here).
    size_t DrawCalls() const { return mDrawCalls; }
    size_t Triangles() const { return mTriangles; }
    void ResetStats() { mDrawCalls = mTriangles = 0; }

private:
    void Use(SDL_Texture* texture, SDL_BlendMode blend);
    // Draws the quad as one copy; false when it is not a rectangle.
    bool Copy(SDL_Texture* texture, SDL_BlendMode blend, const std::array<glm::vec2, 4>& p,
              const std::array<glm::vec2, 4>& uv, SDL_Color color);

    // Sets a texture's colour modulation and blend mode, only where they change: on the software
    // renderer every change costs the texture a new blitter.
    void Prepare(SDL_Texture* texture, SDL_Color mod, SDL_BlendMode blend);

    struct TextureState {
        SDL_Color mod;
        SDL_BlendMode blend;
    };
    static bool IsPlain(const TextureState& state);
    static constexpr size_t MaxRemembered = 1024;

    SDL_Renderer* mRenderer;
    bool mCopyQuads;
    std::unordered_map<SDL_Texture*, TextureState> mChanged; // textures tinted lately
    SDL_Texture* mTexture = nullptr;
    SDL_BlendMode mBlend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> mVertices;
    std::vector<int> mIndices;
    size_t mDrawCalls = 0;
    size_t mTriangles = 0;
};

} // namespace platform
