// Bakes the sprite library into texture atlases at build time, so that the game's start does not
// rasterise hundreds of SVG files: every sprite of resources/Sprites/*.sprites.xml is rasterised
// exactly as the game would (SpriteRasterizer), cut to its visible part, packed onto pages and
// written as PNG pages plus
// an index (AtlasIndex) that records each sprite's place and the fingerprint of its sources. The
// game uses an entry only while the fingerprint still matches, so a stale atlas is harmless.
//
//   bake-atlas --resources DIR --out DIR [--page-size N]
//
// A sprite that cannot be rasterised is reported and left out (the game then reports it when it
// is drawn); the exit status is 1 only when the atlas itself cannot be written.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/backend/sdl/AtlasIndex.h"
#include "platform/backend/sdl/AtlasPacker.h"
#include "platform/backend/sdl/SdlHandles.h"
#include "platform/backend/sdl/SpriteRasterizer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/resources/Resources.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

int Usage() {
    std::fprintf(stderr, "usage: bake-atlas --resources DIR --out DIR [--page-size N]\n");
    return 1;
}

struct Baked {
    std::string name;
    SdlSurface pixels;
    glm::ivec4 trim; // offset and whole size; zero when the whole image is kept
    uint64_t hash;
};

} // namespace

int main(int argc, char** argv) {
    fs::path resourcesDir;
    fs::path outDir;
    int pageSize = 2048;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (i + 1 >= argc) {
            return Usage();
        }
        if (a == "--resources") {
            resourcesDir = argv[++i];
        } else if (a == "--out") {
            outDir = argv[++i];
        } else if (a == "--page-size") {
            pageSize = std::atoi(argv[++i]);
        } else {
            return Usage();
        }
    }
    if (resourcesDir.empty() || outDir.empty() || pageSize < 64 || pageSize > 16384) {
        return Usage();
    }

    Resources resources(resourcesDir);
    SpriteLibrary library;
    library.Load(resources);

    std::vector<Baked> baked;
    std::vector<glm::ivec2> sizes;
    int failed = 0;
    for (const auto& [name, info] : library.All()) {
        std::string error;
        SdlSurface s = SpriteRasterizer::Rasterize(resources, info, error);
        if (!s) {
            std::fprintf(stderr, "bake-atlas: %s\n", error.c_str());
            ++failed;
            continue;
        }
        glm::ivec4 keep = SpriteRasterizer::OpaqueBounds(*s);
        glm::ivec4 trim{0};
        if (keep != glm::ivec4(0, 0, s->w, s->h)) {
            trim = {keep.x, keep.y, s->w, s->h};
            s = SpriteRasterizer::Crop(*s, keep);
            if (!s) {
                std::fprintf(stderr, "bake-atlas: sprite %s: %s\n", name.c_str(), SDL_GetError());
                ++failed;
                continue;
            }
        }
        sizes.emplace_back(s->w, s->h);
        baked.push_back({name, std::move(s), trim, SpriteRasterizer::SourceHash(resources, info)});
    }

    AtlasPacker packer(pageSize);
    std::vector<AtlasPacker::Placement> places = packer.Pack(sizes);
    std::vector<SdlSurface> pages;
    for (glm::ivec2 extent : packer.PageSizes()) {
        SdlSurface page(
            SDL_CreateRGBSurfaceWithFormat(0, extent.x, extent.y, 32, SDL_PIXELFORMAT_RGBA32));
        if (!page) {
            std::fprintf(stderr, "bake-atlas: cannot make a %dx%d page: %s\n", extent.x, extent.y,
                         SDL_GetError());
            return 1;
        }
        SDL_FillRect(page.get(), nullptr, 0);
        pages.push_back(std::move(page));
    }

    AtlasIndex index;
    for (size_t i = 0; i < baked.size(); ++i) {
        const AtlasPacker::Placement& p = places[i];
        SDL_Surface* src = baked[i].pixels.get();
        SDL_Rect to{p.position.x, p.position.y, src->w, src->h};
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(src, nullptr, pages[static_cast<size_t>(p.page)].get(), &to);
        index.AddEntry(
            baked[i].name,
            {p.page, {p.position.x, p.position.y, src->w, src->h}, baked[i].trim, baked[i].hash});
    }

    std::error_code ec;
    fs::create_directories(outDir, ec);
    // Pages of an earlier, larger bake would otherwise linger beside the new index.
    for (const auto& entry : fs::directory_iterator(outDir, ec)) {
        std::string file = entry.path().filename().string();
        if (file.starts_with("atlas-") && file.ends_with(".png")) {
            fs::remove(entry.path(), ec);
        }
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        std::string file = "atlas-" + std::to_string(i) + ".png";
        if (IMG_SavePNG(pages[i].get(), (outDir / file).c_str()) != 0) {
            std::fprintf(stderr, "bake-atlas: cannot write %s: %s\n", (outDir / file).c_str(),
                         IMG_GetError());
            return 1;
        }
        index.AddPage({file, {pages[i]->w, pages[i]->h}});
    }
    std::string error;
    if (!index.Write(outDir, error)) {
        std::fprintf(stderr, "bake-atlas: %s\n", error.c_str());
        return 1;
    }
    std::printf("bake-atlas: %zu sprites on %zu pages in %s%s\n", baked.size(), pages.size(),
                outDir.c_str(),
                failed ? (", " + std::to_string(failed) + " left out").c_str() : "");
    return 0;
}
