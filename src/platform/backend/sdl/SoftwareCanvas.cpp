#include "platform/backend/sdl/SoftwareCanvas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/log/Log.h"

namespace platform {

namespace {

constexpr int FixedShift = 16;
constexpr float FixedOne = 65536.0f;
// About as many frame pixels as a core's cache holds beside the sprites' own.
constexpr int BandPixels = 64 * 1024;
// Helper threads at most: beyond a few, the frame's memory is the limit, not the cores.
constexpr unsigned MostHelpers = 3;

// dst over src with src's alpha a (0..255), two channels at a time.
inline uint32_t Blend(uint32_t src, uint32_t dst, uint32_t a) {
    uint32_t na = 255 - a;
    uint32_t rb = (((src & 0xff00ffu) * a + (dst & 0xff00ffu) * na + 0x800080u) >> 8) & 0xff00ffu;
    uint32_t g = (((src & 0x00ff00u) * a + (dst & 0x00ff00u) * na + 0x008000u) >> 8) & 0x00ff00u;
    return 0xff000000u | rb | g;
}

inline uint32_t Add(uint32_t src, uint32_t dst, uint32_t a) {
    uint32_t r = std::min(255u, ((dst >> 16) & 255u) + ((((src >> 16) & 255u) * a) >> 8));
    uint32_t g = std::min(255u, ((dst >> 8) & 255u) + ((((src >> 8) & 255u) * a) >> 8));
    uint32_t b = std::min(255u, (dst & 255u) + (((src & 255u) * a) >> 8));
    return 0xff000000u | (r << 16) | (g << 8) | b;
}

inline uint32_t Tint(uint32_t src, SDL_Color t, uint32_t& a) {
    a = (a * t.a + 127) / 255;
    uint32_t r = (((src >> 16) & 255u) * t.r + 127) / 255;
    uint32_t g = (((src >> 8) & 255u) * t.g + 127) / 255;
    uint32_t b = ((src & 255u) * t.b + 127) / 255;
    return (r << 16) | (g << 8) | b;
}

#if defined(__SSE2__)
// Four pixels at a time of an upright untinted span, without a branch per pixel: the edges of
// unit art mix clear, solid and soft pixels too irregularly for a branch to guess. Blends out[x]
// for x from xs while four fit before xe; answers where it stopped.
int BlendSpan4(const uint32_t* row, uint32_t* out, int xs, int xe, int32_t u, int32_t du) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    const __m128i opaque = _mm_set1_epi32(static_cast<int>(0xff000000u));
    int x = xs;
    for (; x + 4 <= xe; x += 4) {
        const uint32_t s0 = row[u >> FixedShift];
        const uint32_t s1 = row[(u + du) >> FixedShift];
        const uint32_t s2 = row[(u + 2 * du) >> FixedShift];
        const uint32_t s3 = row[(u + 3 * du) >> FixedShift];
        u += 4 * du;
        if (((s0 | s1 | s2 | s3) >> 24) == 0) {
            continue; // all clear
        }
        if (((s0 & s1 & s2 & s3) >> 24) == 255) {
            // All solid (backdrops are): nothing of the frame shows through.
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x),
                             _mm_set_epi32(static_cast<int>(s3), static_cast<int>(s2),
                                           static_cast<int>(s1), static_cast<int>(s0)));
            continue;
        }
        const __m128i src = _mm_set_epi32(static_cast<int>(s3), static_cast<int>(s2),
                                          static_cast<int>(s1), static_cast<int>(s0));
        __m128i* at = reinterpret_cast<__m128i*>(out + x);
        const __m128i dst = _mm_loadu_si128(at);
        __m128i sl = _mm_unpacklo_epi8(src, zero);
        __m128i sh = _mm_unpackhi_epi8(src, zero);
        __m128i dl = _mm_unpacklo_epi8(dst, zero);
        __m128i dh = _mm_unpackhi_epi8(dst, zero);
        // Each pixel's alpha in all four of its 16-bit lanes.
        __m128i al = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sl, 0xff), 0xff);
        __m128i ah = _mm_shufflehi_epi16(_mm_shufflelo_epi16(sh, 0xff), 0xff);
        // (s a + d (255 - a) + 128) / 255, the division as (x + x / 256) / 256.
        __m128i rl = _mm_add_epi16(
            _mm_add_epi16(_mm_mullo_epi16(sl, al), _mm_mullo_epi16(dl, _mm_sub_epi16(full, al))),
            half);
        __m128i rh = _mm_add_epi16(
            _mm_add_epi16(_mm_mullo_epi16(sh, ah), _mm_mullo_epi16(dh, _mm_sub_epi16(full, ah))),
            half);
        rl = _mm_srli_epi16(_mm_add_epi16(rl, _mm_srli_epi16(rl, 8)), 8);
        rh = _mm_srli_epi16(_mm_add_epi16(rh, _mm_srli_epi16(rh, 8)), 8);
        _mm_storeu_si128(at, _mm_or_si128(_mm_packus_epi16(rl, rh), opaque));
    }
    return x;
}
#endif

// The x range [lo, hi) where a linear function a0 + k x stays in [0, 1).
void Inside(float a0, float k, float& lo, float& hi) {
    if (k > 0.0f) {
        lo = std::max(lo, -a0 / k);
        hi = std::min(hi, (1.0f - a0) / k);
    } else if (k < 0.0f) {
        lo = std::max(lo, (1.0f - a0) / k);
        hi = std::min(hi, -a0 / k);
    } else if (a0 < 0.0f || a0 >= 1.0f) {
        hi = lo;
    }
}

} // namespace

bool SoftwareCanvas::Begin(SDL_Renderer* renderer, glm::ivec2 size, uint32_t background) {
    mPixels = 0;
    mQuads.clear();
    mRenderer = renderer;
    if (!mFrame || size != mSize) {
        mFrame.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
        mSize = size;
        if (!mFrame) {
            Log::Error(std::string("No frame for the software renderer: ") + SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(mFrame.get(), SDL_BLENDMODE_NONE);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(mFrame.get(), nullptr, &pixels, &pitch) != 0) {
        return false;
    }
    mTarget = static_cast<uint32_t*>(pixels);
    mPitch = pitch / 4;
    for (int y = 0; y < mSize.y; ++y) {
        std::fill_n(mTarget + static_cast<size_t>(y) * mPitch, mSize.x, background);
    }
    return true;
}

SoftwareCanvas::SoftwareCanvas() {
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned helpers = std::min(MostHelpers, cores > 1 ? cores - 1 : 0u);
    for (unsigned i = 0; i < helpers; ++i) {
        mHelpers.emplace_back([this] { Help(); });
    }
}

SoftwareCanvas::~SoftwareCanvas() {
    {
        std::lock_guard lock(mMutex);
        mStop = true;
    }
    mWake.notify_all();
    for (std::thread& t : mHelpers) {
        t.join();
    }
}

void SoftwareCanvas::Help() {
    uint64_t seen = 0;
    std::unique_lock lock(mMutex);
    for (;;) {
        mWake.wait(lock, [&] { return mStop || mGeneration != seen; });
        if (mStop) {
            return;
        }
        seen = mGeneration;
        // A helper that wakes when every band is taken stays out, so the frame never waits
        // for a thread that was not given the processor in time.
        if (mNextBand >= mBands) {
            continue;
        }
        ++mInside;
        lock.unlock();
        DrawBands();
        lock.lock();
        if (--mInside == 0) {
            mDone.notify_one();
        }
    }
}

void SoftwareCanvas::DrawBands() {
    size_t pixels = 0;
    for (int band = mNextBand++; band < mBands; band = mNextBand++) {
        const int from = band * mBandRows;
        const int to = std::min(mSize.y, from + mBandRows);
        for (const Quad& q : mQuads) {
            if (q.y0 < to && q.y1 > from) {
                pixels += Rows(q, std::max(from, q.y0), std::min(to, q.y1));
            }
        }
    }
    mBandPixels += pixels;
}

void SoftwareCanvas::End() {
    if (!mTarget) {
        return;
    }
    // Band by band, each band through every sprite in order, so that the band stays in the
    // cache while the sprites over it blend into it: a frame row after row per sprite would
    // stream the whole frame through memory once per layer. Bands share no pixel, so they may
    // be drawn at once.
    {
        std::lock_guard lock(mMutex);
        mBandRows = std::max(16, BandPixels / std::max(1, mSize.x));
        mBands = mQuads.empty() ? 0 : (mSize.y + mBandRows - 1) / mBandRows;
        mNextBand = 0;
        mBandPixels = 0;
        ++mGeneration;
    }
    if (!mHelpers.empty() && mBands > 1) {
        mWake.notify_all();
    }
    DrawBands();
    {
        // Every band is taken; those the helpers hold are being drawn.
        std::unique_lock lock(mMutex);
        mDone.wait(lock, [&] { return mInside == 0; });
    }
    mPixels = mBandPixels;
    mQuads.clear();
    SDL_UnlockTexture(mFrame.get());
    mTarget = nullptr;
    SDL_RenderCopy(mRenderer, mFrame.get(), nullptr, nullptr);
}

void SoftwareCanvas::Draw(SDL_Surface& image, const std::array<glm::vec2, 4>& c,
                          const std::array<glm::vec2, 4>& uv, SDL_Color tint, bool additive) {
    if (!mTarget || tint.a == 0 || image.format->format != SDL_PIXELFORMAT_ARGB8888) {
        return;
    }
    for (size_t i = 0; i < 4; ++i) {
        if (!std::isfinite(c[i].x) || !std::isfinite(c[i].y) || !std::isfinite(uv[i].x) ||
            !std::isfinite(uv[i].y) || std::fabs(c[i].x) > 1e7f || std::fabs(c[i].y) > 1e7f) {
            return;
        }
    }
    Quad q;
    // Target point p = BL + a ex + b ey with a, b in [0, 1): invert [ex ey].
    q.bl = c[0];
    const glm::vec2 ex = c[3] - c[0];
    const glm::vec2 ey = c[1] - c[0];
    const float det = ex.x * ey.y - ex.y * ey.x;
    if (std::fabs(det) < 1e-6f) {
        return;
    }
    q.i00 = ey.y / det;
    q.i01 = -ey.x / det;
    q.i10 = -ex.y / det;
    q.i11 = ex.x / det;
    // Source pixels per unit of a and of b, from the bottom-left corner's texture coordinate.
    const float iw = static_cast<float>(image.w);
    const float ih = static_cast<float>(image.h);
    q.u0 = uv[0].x * iw;
    q.uA = (uv[3].x - uv[0].x) * iw;
    q.v0 = uv[0].y * ih;
    q.vB = (uv[1].y - uv[0].y) * ih;
    // The texels the quad may sample: edges that fall on texel borders are not included.
    const int minU = static_cast<int>(std::floor(std::min(uv[0].x, uv[3].x) * iw + 1e-3f));
    const int maxU =
        std::max(minU, static_cast<int>(std::ceil(std::max(uv[0].x, uv[3].x) * iw - 1e-3f)) - 1);
    const int minV = static_cast<int>(std::floor(std::min(uv[0].y, uv[1].y) * ih + 1e-3f));
    const int maxV =
        std::max(minV, static_cast<int>(std::ceil(std::max(uv[0].y, uv[1].y) * ih - 1e-3f)) - 1);
    if (minU < 0 || minV < 0 || maxU >= image.w || maxV >= image.h) {
        return;
    }
    if (image.w > 32768 || image.h > 32768) {
        return; // beyond the fixed-point range
    }

    q.lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
    q.hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
    // Clamped as floats first: a wild corner must not overflow the conversion to int.
    const float height = static_cast<float>(mSize.y);
    q.y0 = static_cast<int>(std::floor(std::clamp(q.lo.y, 0.0f, height)));
    q.y1 = static_cast<int>(std::ceil(std::clamp(q.hi.y, 0.0f, height)));
    if (q.y0 >= q.y1) {
        return;
    }
    q.white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    q.tint = tint;
    q.additive = additive;
    q.src = static_cast<const uint32_t*>(image.pixels);
    q.srcPitch = image.pitch / 4;
    // Per target pixel step in source fixed point.
    q.du = static_cast<int32_t>(q.i00 * q.uA * FixedOne);
    q.dv = static_cast<int32_t>(q.i10 * q.vB * FixedOne);
    // Fixed-point limits: every sampled texel lies in [min, max] on each axis.
    q.loU = int64_t{minU} << FixedShift;
    q.hiU = (int64_t{maxU + 1} << FixedShift) - 1;
    q.loV = int64_t{minV} << FixedShift;
    q.hiV = (int64_t{maxV + 1} << FixedShift) - 1;
    mQuads.push_back(q);
}

size_t SoftwareCanvas::Rows(const Quad& q, int rowFrom, int rowTo) const {
    size_t pixels = 0;
    // How many steps from a start stay within [lo, hi]; the start is clamped into it first.
    auto steps = [](int64_t& at, int64_t step, int64_t lo, int64_t hi) -> int64_t {
        at = std::clamp(at, lo, hi);
        if (step > 0) {
            return (hi - at) / step + 1;
        }
        if (step < 0) {
            return (at - lo) / -step + 1;
        }
        return INT64_MAX;
    };
    const bool upright = q.dv == 0;
    const float width = static_cast<float>(mSize.x);

    for (int y = rowFrom; y < rowTo; ++y) {
        const float py = static_cast<float>(y) + 0.5f - q.bl.y;
        // a and b at pixel centre x + 0.5 are a0 + i00 x and b0 + i10 x.
        const float a0 = q.i00 * (0.5f - q.bl.x) + q.i01 * py;
        const float b0 = q.i10 * (0.5f - q.bl.x) + q.i11 * py;
        float xlo = std::max(0.0f, q.lo.x - 1.0f);
        float xhi = std::min(width, q.hi.x + 1.0f);
        Inside(a0, q.i00, xlo, xhi);
        Inside(b0, q.i10, xlo, xhi);
        const int xs = static_cast<int>(std::ceil(std::clamp(xlo, 0.0f, width)));
        int xe = static_cast<int>(std::ceil(std::clamp(xhi, 0.0f, width)));
        if (xs >= xe) {
            continue;
        }
        const float a = a0 + q.i00 * static_cast<float>(xs);
        const float b = b0 + q.i10 * static_cast<float>(xs);
        auto u = static_cast<int64_t>((q.u0 + a * q.uA) * FixedOne);
        auto v = static_cast<int64_t>((q.v0 + b * q.vB) * FixedOne);
        int64_t n = std::min<int64_t>(xe - xs, steps(u, q.du, q.loU, q.hiU));
        n = std::min(n, steps(v, q.dv, q.loV, q.hiV));
        xe = xs + static_cast<int>(n);
        uint32_t* out = mTarget + static_cast<size_t>(y) * mPitch;
        pixels += static_cast<size_t>(xe - xs);
        auto uu = static_cast<int32_t>(u);
        auto vv = static_cast<int32_t>(v);
        const int32_t du = q.du;
        if (upright && q.white && !q.additive) {
            // The common case: an untinted, unturned sprite, scaled or mirrored.
            const uint32_t* row = q.src + static_cast<size_t>(vv >> FixedShift) * q.srcPitch;
            int x = xs;
#if defined(__SSE2__)
            x = BlendSpan4(row, out, x, xe, uu, du);
            uu += du * (x - xs);
#endif
            for (; x < xe; ++x, uu += du) {
                const uint32_t s = row[uu >> FixedShift];
                const uint32_t alpha = s >> 24;
                if (alpha == 255) {
                    out[x] = s;
                } else if (alpha != 0) {
                    out[x] = Blend(s, out[x], alpha);
                }
            }
            continue;
        }
        for (int x = xs; x < xe; ++x, uu += du, vv += q.dv) {
            uint32_t s = q.src[static_cast<size_t>(vv >> FixedShift) * q.srcPitch +
                               static_cast<size_t>(uu >> FixedShift)];
            uint32_t alpha = s >> 24;
            if (alpha == 0) {
                continue;
            }
            if (!q.white) {
                s = Tint(s, q.tint, alpha);
                if (alpha == 0) {
                    continue;
                }
            }
            if (q.additive) {
                out[x] = Add(s, out[x], alpha);
            } else if (alpha == 255) {
                out[x] = s | 0xff000000u;
            } else {
                out[x] = Blend(s, out[x], alpha);
            }
        }
    }
    return pixels;
}

} // namespace platform
