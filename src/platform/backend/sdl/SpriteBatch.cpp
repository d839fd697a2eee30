#include "platform/backend/sdl/SpriteBatch.h"

#include <cmath>

namespace platform {

namespace {

// Corners from a broken transform (not a number, or absurdly far) are not drawn.
template <size_t N> bool Sane(const std::array<glm::vec2, N>& points) {
    for (const glm::vec2& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > 1e7f ||
            std::fabs(p.y) > 1e7f) {
            return false;
        }
    }
    return true;
}

// Corners that are equal within a thousandth of a pixel are made equal, so a quad that is
// axis-aligned up to rounding of its transform counts as one.
void Snap(float& a, float& b) {
    if (std::fabs(a - b) < 1e-3f) {
        b = a;
    }
}

} // namespace

void SpriteBatch::Prepare(SDL_Texture* texture, SDL_Color mod, SDL_BlendMode blend) {
    TextureState now{{255, 255, 255, 255}, SDL_BLENDMODE_BLEND};
    auto it = mChanged.find(texture);
    if (it != mChanged.end()) {
        now = it->second;
    }
    if (now.blend != blend) {
        SDL_SetTextureBlendMode(texture, blend);
    }
    if (now.mod.r != mod.r || now.mod.g != mod.g || now.mod.b != mod.b) {
        SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
    }
    if (now.mod.a != mod.a) {
        SDL_SetTextureAlphaMod(texture, mod.a);
    }
    // A remembered texture keeps its entry (a plain state counts as no entry), so that tinting
    // the same textures frame after frame allocates no map nodes.
    if (it != mChanged.end()) {
        it->second = {mod, blend};
    } else if (!IsPlain({mod, blend})) {
        mChanged.emplace(texture, TextureState{mod, blend});
    }
}

bool SpriteBatch::IsPlain(const TextureState& s) {
    return s.mod.r == 255 && s.mod.g == 255 && s.mod.b == 255 && s.mod.a == 255 &&
           s.blend == SDL_BLENDMODE_BLEND;
}

void SpriteBatch::EndFrame() {
    Flush();
    // Only textures tinted this frame are not plain, and those are alive; a plain entry may
    // name a texture freed since and is never passed to SDL.
    for (auto& [texture, state] : mChanged) {
        if (!IsPlain(state)) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            state = {{255, 255, 255, 255}, SDL_BLENDMODE_BLEND};
        }
    }
    if (mChanged.size() > MaxRemembered) {
        mChanged.clear(); // text textures come and go: forget the dead ones now and then
    }
}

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
    if (!Sane(position) || !Sane(uv)) {
        return;
    }
    std::array<glm::vec2, 4> p = position;
    Snap(p[0].x, p[1].x);
    Snap(p[3].x, p[2].x);
    Snap(p[0].y, p[3].y);
    Snap(p[1].y, p[2].y);
    if (mCopyQuads && texture) {
        Flush();
        if (Copy(texture, blend, p, uv, color)) {
            return;
        }
    }
    Use(texture, blend);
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

bool SpriteBatch::Copy(SDL_Texture* texture, SDL_BlendMode blend, const std::array<glm::vec2, 4>& p,
                       const std::array<glm::vec2, 4>& uv, SDL_Color color) {
    // The image's right and up directions on screen.
    glm::vec2 ex = p[3] - p[0];
    glm::vec2 ey = p[1] - p[0];
    float w = glm::length(ex);
    float h = glm::length(ey);
    if (w < 1e-3f || h < 1e-3f || std::fabs(glm::dot(ex, ey)) > 1e-3f * w * h ||
        glm::distance(p[2], p[1] + ex) > 1e-2f) {
        return false;
    }
    // Turned clockwise by the angle, up is (sin, -cos); a right that points against the turned
    // right is a mirror.
    float angle = std::atan2(ey.x, -ey.y);
    glm::vec2 right{std::cos(angle), std::sin(angle)};
    int flip = glm::dot(ex, right) < 0.0f ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    int tw = 0;
    int th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    // Texture coordinates run down the texture: an image shown the right way up has its
    // bottom-left corner below its top-left one.
    if (uv[0].x > uv[3].x) {
        flip ^= SDL_FLIP_HORIZONTAL;
    }
    if (uv[0].y < uv[1].y) {
        flip ^= SDL_FLIP_VERTICAL;
    }
    glm::vec2 lo = glm::min(glm::min(uv[0], uv[1]), glm::min(uv[2], uv[3]));
    glm::vec2 hi = glm::max(glm::max(uv[0], uv[1]), glm::max(uv[2], uv[3]));
    SDL_Rect src{static_cast<int>(std::lround(lo.x * static_cast<float>(tw))),
                 static_cast<int>(std::lround(lo.y * static_cast<float>(th))), 0, 0};
    src.w = static_cast<int>(std::lround(hi.x * static_cast<float>(tw))) - src.x;
    src.h = static_cast<int>(std::lround(hi.y * static_cast<float>(th))) - src.y;
    if (src.w <= 0 || src.h <= 0) {
        return true;
    }
    glm::vec2 centre = 0.5f * (p[0] + p[2]);
    SDL_FRect dst{centre.x - 0.5f * w, centre.y - 0.5f * h, w, h};
    double degrees = angle * 57.29577951308232;
    if (std::fabs(degrees) < 1e-3) {
        degrees = 0.0;
    }
    if (degrees == 0.0 || std::fabs(std::fabs(degrees) - 180.0) < 1e-3) {
        // Upright: edges on whole pixels, each rounded alone, so that pieces sharing an edge
        // (the nine slices of a panel) meet without a gap or an overlap.
        glm::vec2 lo = glm::min(glm::min(p[0], p[1]), glm::min(p[2], p[3]));
        glm::vec2 hi = glm::max(glm::max(p[0], p[1]), glm::max(p[2], p[3]));
        lo = glm::round(lo);
        hi = glm::round(hi);
        dst = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        if (dst.w <= 0.0f || dst.h <= 0.0f) {
            return true;
        }
    }
    Prepare(texture, color, blend);
    if (degrees == 0.0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(mRenderer, texture, &src, &dst);
    } else {
        SDL_RenderCopyExF(mRenderer, texture, &src, &dst, degrees, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
    ++mDrawCalls;
    mTriangles += 2;
    return true;
}

void SpriteBatch::Triangle(SDL_Texture* texture, SDL_BlendMode blend,
                           const std::array<glm::vec2, 3>& position,
                           const std::array<glm::vec2, 3>& uv, SDL_Color color) {
    if (!Sane(position) || !Sane(uv)) {
        return;
    }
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
        // Vertex colours tint the triangles; the texture itself stays white.
        Prepare(mTexture, SDL_Color{255, 255, 255, 255}, mBlend);
    }
    SDL_RenderGeometry(mRenderer, mTexture, mVertices.data(), static_cast<int>(mVertices.size()),
                       mIndices.data(), static_cast<int>(mIndices.size()));
    ++mDrawCalls;
    mVertices.clear();
    mIndices.clear();
}

} // namespace platform
