// Checks the pixels of a screenshot for the windowed scenario tests.
//
//   screenshot-check FILE CHECK...
//     X,Y=RRGGBB       the pixel at X,Y (from the top left) is that colour, within 48 a channel
//     X,Y!=RRGGBB      the pixel is clearly not that colour
//     text:X,Y,W,H     the rectangle holds light pixels on a darker ground (drawn text)
//     colours>=N       at least N different colours in the picture (not blank)
//
// Prints every failed check and exits 1 when there was any.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

struct Rgb {
    int r, g, b;
};

Rgb At(SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    const Uint8* p = row + static_cast<size_t>(x) * 4;
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(*reinterpret_cast<const Uint32*>(p), s->format, &r, &g, &b);
    return {r, g, b};
}

int Distance(Rgb a, Rgb b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

Rgb Hex(const std::string& s) {
    unsigned v = static_cast<unsigned>(std::stoul(s, nullptr, 16));
    return {static_cast<int>((v >> 16) & 255), static_cast<int>((v >> 8) & 255),
            static_cast<int>(v & 255)};
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: screenshot-check FILE CHECK...\n");
        return 2;
    }
    std::unique_ptr<SDL_Surface, SurfaceFree> loaded(IMG_Load(argv[1]));
    if (!loaded) {
        std::fprintf(stderr, "screenshot-check: cannot read %s: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    std::unique_ptr<SDL_Surface, SurfaceFree> s(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    int failed = 0;
    auto fail = [&](const std::string& check, const std::string& why) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[1], check.c_str(), why.c_str());
        ++failed;
    };
    for (int i = 2; i < argc; ++i) {
        std::string c = argv[i];
        int x = 0, y = 0, w = 0, h = 0, n = 0;
        char hex[7] = {};
        if (std::sscanf(c.c_str(), "%d,%d!=%6s", &x, &y, hex) == 3 ||
            std::sscanf(c.c_str(), "%d,%d=%6s", &x, &y, hex) == 3) {
            bool negate = c.find("!=") != std::string::npos;
            if (x < 0 || y < 0 || x >= s->w || y >= s->h) {
                fail(c, "outside the picture");
                continue;
            }
            Rgb got = At(s.get(), x, y);
            int d = Distance(got, Hex(hex));
            if (negate ? d < 96 : d > 48) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "found %02x%02x%02x", got.r, got.g, got.b);
                fail(c, buf);
            }
        } else if (std::sscanf(c.c_str(), "text:%d,%d,%d,%d", &x, &y, &w, &h) == 4) {
            int light = 0, dark = 0;
            for (int yy = std::max(y, 0); yy < std::min(y + h, s->h); ++yy) {
                for (int xx = std::max(x, 0); xx < std::min(x + w, s->w); ++xx) {
                    Rgb p = At(s.get(), xx, yy);
                    int lum = (p.r * 3 + p.g * 6 + p.b) / 10;
                    light += lum > 170;
                    dark += lum < 90;
                }
            }
            // Glyph strokes are thin: some light pixels among many dark ones.
            if (light < 40 || dark < light) {
                fail(c, "no text there (" + std::to_string(light) + " light, " +
                            std::to_string(dark) + " dark pixels)");
            }
        } else if (std::sscanf(c.c_str(), "colours>=%d", &n) == 1) {
            std::set<Uint32> colours;
            for (int yy = 0; yy < s->h; ++yy) {
                for (int xx = 0; xx < s->w; ++xx) {
                    Rgb p = At(s.get(), xx, yy);
                    colours.insert(static_cast<Uint32>((p.r << 16) | (p.g << 8) | p.b));
                }
            }
            if (static_cast<int>(colours.size()) < n) {
                fail(c, "only " + std::to_string(colours.size()) + " colours");
            }
        } else {
            fail(c, "not a check");
        }
    }
    return failed ? 1 : 0;
}
