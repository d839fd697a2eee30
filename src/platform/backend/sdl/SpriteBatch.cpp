#include "platform/backend/sdl/SpriteBatch.h"

#include <cmath>

namespace platform {

namespace {

// Corners that are equal within a thousandth of a pixel are made equal, so a quad that is
// axis-aligned up to rounding of its transform counts as one.
void Snap(float& a, float& b) {
    if (std::fabs(a - b) < 1e-3f) {
        b = a;
    }
}

} // namespace

void SpriteBatch::Use(SDL_Texture* texture, SDL_BlendMode blend) {
    if (texture != mTexture || blend != mBlend) {
        Flush();
        mTexture = texture;
        mBlend = blend;
    }
}

void SpriteBatch::Quad(SDL_Texture* texture, SDL_BlendMode blend,
                       const std::array<glm::vec2, 4>& position, const std::array<glm::vec2, 4>& uv,
                       SDL_Color color) {
    Use(texture, blend);
    std::array<glm::vec2, 4> p = position;
    Snap(p[0].x, p[1].x);
    Snap(p[3].x, p[2].x);
    Snap(p[0].y, p[3].y);
    Snap(p[1].y, p[2].y);
    int base = static_cast<int>(mVertices.size());
    for (int i = 0; i < 4; ++i) {
        mVertices.push_back({{p[static_cast<size_t>(i)].x, p[static_cast<size_t>(i)].y},
                             color,
                             {uv[static_cast<size_t>(i)].x, uv[static_cast<size_t>(i)].y}});
    }
    // Two triangles sharing the diagonal 0-2: the layout SDL's software renderer recognises
    // as a rectangle.
    for (int i : {0, 1, 2, 0, 2, 3}) {
        mIndices.push_back(base + i);
    }
    mTriangles += 2;
}

void SpriteBatch::Triangle(SDL_Texture* texture, SDL_BlendMode blend,
                           const std::array<glm::vec2, 3>& position,
                           const std::array<glm::vec2, 3>& uv, SDL_Color color) {
    Use(texture, blend);
    int base = static_cast<int>(mVertices.size());
    for (size_t i = 0; i < 3; ++i) {
        mVertices.push_back({{position[i].x, position[i].y}, color, {uv[i].x, uv[i].y}});
        mIndices.push_back(base + static_cast<int>(i));
    }
    mTriangles += 1;
}

void SpriteBatch::Flush() {
    if (mIndices.empty()) {
        return;
    }
    if (mTexture) {
        SDL_SetTextureBlendMode(mTexture, mBlend);
    }
    SDL_RenderGeometry(mRenderer, mTexture, mVertices.data(), static_cast<int>(mVertices.size()),
                       mIndices.data(), static_cast<int>(mIndices.size()));
    ++mDrawCalls;
    mVertices.clear();
    mIndices.clear();
}

} // namespace platform
