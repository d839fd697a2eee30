// Renders every sprite and animation clip of resources/Sprites into a few PNG contact sheets for
// review, rasterising each image through SDL2_image exactly as the game loads it (IMG_Load, or
// IMG_LoadSizedSVG_RW when a sprite gives a size). One sheet (or more pages) per sprite library
// file: each clip is a row of its frames, the event frame outlined in red; sprites that no clip
// uses follow in a grid. A composition file can also lay sprites out in world units, to judge
// them at battle scale. Every unreadable image, unknown frame and duplicate name is reported,
// and the exit status is 1 when there was any.
//
//   contact-sheet --resources DIR --out DIR [--filter TEXT] [--only PREFIX] [--page-height N]
//                 [--edges] [--compose FILE]...
//
// --filter keeps the library files whose name contains TEXT, --only the clips and sprites whose
// name starts with PREFIX; --page-height (default 4000) makes pages short enough to read at 1:1.
// --edges reports every clip frame whose drawing touches the left, right, top or bottom edge of
// its image (cut off in the game) or reaches more than five pixels below its pivot (into the
// road, for pictures that stand on a pivot in their bottom tenth; right for shadows and things
// lying on the road, wrong for a weapon).
//
// A composition file has one command per line ("#" starts a comment):
//   view WIDTH HEIGHT PIXELS_PER_UNIT CAMERA_X CAMERA_Y     (once, first)
//   sprite NAME X Y [SCALE_X SCALE_Y]    a negative SCALE_X mirrors (an enemy unit)
//   clip NAME X Y [SCALE_X SCALE_Y]      every frame of the clip, side by side from X
//   silhouette                            from here on a white ground and every picture solid
//                                         black (its alpha kept): a line-up of outlines

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One <sprite> entry of a library file. The defaults here stand wherever the XML attribute is
// absent or does not hold the expected count of numbers.
struct SpriteDef {
    std::string name;
    std::string library; // the library file, relative to Sprites/
    std::string file;
    bool hasRect = false;
    SDL_Rect rect{};
    // Both stay 0 unless a size is given; only when both are above 0 is the image rasterised as an
    // SVG at that pixel size.
    int sizeW = 0;
    int sizeH = 0;
    // Image pixels per world unit: a 400 pixel wide image at 200 is 2 units wide. Blit divides by
    // this to get the world size.
    float ppu = 200.0F;
    float pivotX = 0.5F;
    // Pivots are fractions of the image, with pivotY counted upwards from the bottom edge, while
    // surface rows count downwards; drawing code has to flip it.
    float pivotY = 0.5F;
    bool hasBorder = false;
};

// Refers to its sprite by name, not pointer, since clips may be read before the library that
// defines the sprite. An unknown name stays in the clip, so users must check what Find returns.
struct ClipFrame {
    std::string sprite;
    bool isEvent = false;
};

struct ClipDef {
    std::string name;
    std::string library;
    float fps = 12.0F;
    bool loop = true;
    std::vector<ClipFrame> frames;
};

// Lets unique_ptr free SDL surfaces. Every Surface must be gone before SDL shuts down, which the
// inner block in main ensures.
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Counts the calls to Report; main prints the total and turns any nonzero count into exit status
// 1.
int gErrors = 0;

void Report(const std::string& message) {
    std::fprintf(stderr, "contact-sheet: %s\n", message.c_str());
    ++gErrors;
}

// Reads numbers separated by white space and stops at the first token that is not one, so "10 20
// x" gives two values and an empty string none. Callers check the size of the result to decide
// whether an attribute counts as given.
std::vector<float> Numbers(const char* text) {
    std::vector<float> out;
    std::istringstream in(text);
    float v = 0;
    while (in >> v) {
        out.push_back(v);
    }
    return out;
}

// Holds all sprites and clips found under one directory. Read must run once before the lookups;
// afterwards nothing changes, so pointers and references handed out stay valid as long as the
// Library lives.
class Library {
public:
    explicit Library(fs::path spritesDir) : mDir(std::move(spritesDir)) {}

    void Read() {
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(mDir)) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        // Directory iteration has no specified order. Sorting makes the output repeatable and
        // fixes which of two entries with the same name counts as the first.
        std::sort(files.begin(), files.end());
        for (const auto& path : files) {
            const std::string name = path.filename().string();
            if (name.ends_with(".sprites.xml")) {
                ReadSprites(path);
            } else if (name.ends_with(".clips.xml")) {
                ReadClips(path);
            }
        }
        // Frame names can be checked only after every file is read: a clips file sorts before the
        // sprites file of the same stem, and a clip may use sprites from another library.
        for (const auto& clip : mClips) {
            for (const auto& frame : clip.frames) {
                if (mSprites.find(frame.sprite) == mSprites.end()) {
                    Report("clip " + clip.name + " names unknown sprite " + frame.sprite);
                }
            }
        }
    }

    const std::map<std::string, SpriteDef>& Sprites() const { return mSprites; }
    const std::vector<ClipDef>& Clips() const { return mClips; }
    const std::vector<std::string>& LibraryFiles() const { return mLibraryFiles; }
    const fs::path& Dir() const { return mDir; }

    // Returns null for an unknown name. The pointer refers to the map's own entry and is owned by
    // the Library.
    const SpriteDef* Find(const std::string& name) const {
        auto it = mSprites.find(name);
        return it == mSprites.end() ? nullptr : &it->second;
    }

    // Linear search that returns the first match, so of several clips sharing a name the earliest
    // read is the one a composition gets. ReadClips also uses it to detect duplicates.
    const ClipDef* FindClip(const std::string& name) const {
        for (const auto& c : mClips) {
            if (c.name == name) {
                return &c;
            }
        }
        return nullptr;
    }

private:
    // Library names are kept relative to the sprites directory, subdirectories included, because
    // Stem builds the sheet names from them.
    std::string Relative(const fs::path& p) const { return fs::relative(p, mDir).string(); }

    void ReadSprites(const fs::path& path) {
        pugi::xml_document doc;
        // A file that does not parse is reported and left out of mLibraryFiles, so it gets no
        // sheet; reading goes on with the next file.
        if (!doc.load_file(path.c_str())) {
            Report("cannot parse " + path.string());
            return;
        }
        const std::string lib = Relative(path);
        mLibraryFiles.push_back(lib);
        for (auto node : doc.child("sprites").children("sprite")) {
            SpriteDef s;
            s.name = node.attribute("name").as_string();
            s.library = lib;
            s.file = node.attribute("file").as_string();
            // Name is the map key and file is needed to load anything, so an entry lacking either
            // is dropped while the rest of the library is still read.
            if (s.name.empty() || s.file.empty()) {
                Report(lib + ": sprite without name or file");
                continue;
            }
            // A rect takes effect only with exactly four numbers: x, y, width and height in pixels
            // of the loaded image, from its top left. Otherwise the whole image is used.
            if (auto r = Numbers(node.attribute("rect").as_string()); r.size() == 4) {
                s.hasRect = true;
                s.rect = {int(r[0]), int(r[1]), int(r[2]), int(r[3])};
            }
            if (auto sz = Numbers(node.attribute("size").as_string()); sz.size() == 2) {
                s.sizeW = int(sz[0]);
                s.sizeH = int(sz[1]);
            }
            s.ppu = node.attribute("ppu").as_float(200.0F);
            if (auto p = Numbers(node.attribute("pivot").as_string()); p.size() == 2) {
                s.pivotX = p[0];
                s.pivotY = p[1];
            }
            s.hasBorder = !node.attribute("border").empty();
            // The sprite is still stored after this report, so clips naming it resolve and its
            // cell shows as a solid block instead of vanishing.
            if (!fs::exists(mDir / s.file)) {
                Report(lib + ": sprite " + s.name + " names missing file " + s.file);
            }
            // emplace leaves an existing entry alone, so the first definition of a name wins and
            // the later one is only reported.
            if (!mSprites.emplace(s.name, s).second) {
                Report(lib + ": duplicate sprite name " + s.name);
            }
            mOrder.push_back(s.name);
        }
    }

    void ReadClips(const fs::path& path) {
        pugi::xml_document doc;
        if (!doc.load_file(path.c_str())) {
            Report("cannot parse " + path.string());
            return;
        }
        const std::string lib = Relative(path);
        mLibraryFiles.push_back(lib);
        for (auto node : doc.child("clips").children("clip")) {
            ClipDef c;
            c.name = node.attribute("name").as_string();
            c.library = lib;
            c.fps = node.attribute("fps").as_float(12.0F);
            // Only the exact value "once" turns looping off; an absent or different wrap value
            // means loop.
            c.loop = std::string(node.attribute("wrap").as_string("loop")) != "once";
            for (auto f : node.children("frame")) {
                c.frames.push_back(
                    {f.attribute("sprite").as_string(), !f.attribute("event").empty()});
            }
            if (c.frames.empty()) {
                Report(lib + ": clip " + c.name + " has no frames");
            }
            // The check comes before the push, or the clip would find itself. Unlike a duplicate
            // sprite, a duplicate clip is kept, so both get a row on the sheets.
            if (FindClip(c.name) != nullptr) {
                Report(lib + ": duplicate clip name " + c.name);
            }
            mClips.push_back(std::move(c));
        }
    }

    fs::path mDir;
    std::map<std::string, SpriteDef> mSprites;
    std::vector<std::string> mOrder;
    std::vector<ClipDef> mClips;
    std::vector<std::string> mLibraryFiles;
};

// Loads sprite images the way the game does, once each.
class ImageCache {
public:
    explicit ImageCache(const Library& lib) : mLib(lib) {}

    // The returned surface belongs to the cache and lives as long as it does; callers must not
    // free it or alter its pixels. A failed load is cached as null too, so it is reported only
    // once however many frames use the sprite. The key is the sprite name, not the file, since
    // sprites can cut different rects from one image.
    SDL_Surface* Get(const SpriteDef& s) {
        auto it = mCache.find(s.name);
        if (it != mCache.end()) {
            return it->second.get();
        }
        Surface img = Load(s);
        SDL_Surface* raw = img.get();
        mCache.emplace(s.name, std::move(img));
        return raw;
    }

private:
    // Always hands back ARGB8888 or null, optionally cut to the sprite's rect. TouchedEdges and
    // Blit rely on that format when they read pixels as 32-bit words with alpha in the top byte.
    Surface Load(const SpriteDef& s) {
        const fs::path path = mLib.Dir() / s.file;
        Surface whole;
        // SDL_image's sized SVG loader needs an open stream and does not close it, hence the
        // explicit close below. If the file cannot be opened, whole stays null and the shared
        // check reports it.
        if (s.sizeW > 0 && s.sizeH > 0) {
            SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
            if (rw != nullptr) {
                whole.reset(IMG_LoadSizedSVG_RW(rw, s.sizeW, s.sizeH));
                SDL_RWclose(rw);
            }
        } else {
            whole.reset(IMG_Load(path.c_str()));
        }
        if (!whole) {
            Report("cannot load " + s.file + " for sprite " + s.name + ": " + IMG_GetError());
            return nullptr;
        }
        Surface argb(SDL_ConvertSurfaceFormat(whole.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!s.hasRect) {
            return argb;
        }
        Surface cut(
            SDL_CreateRGBSurfaceWithFormat(0, s.rect.w, s.rect.h, 32, SDL_PIXELFORMAT_ARGB8888));
        // With blending off, the blit copies colour and alpha unchanged. Blending onto the new,
        // fully transparent surface would not preserve the destination's alpha as a plain copy
        // does.
        SDL_SetSurfaceBlendMode(argb.get(), SDL_BLENDMODE_NONE);
        SDL_Rect src = s.rect;
        // SDL clips the source to the image, so any part of the rect outside it stays transparent
        // in the cut.
        SDL_BlitSurface(argb.get(), &src, cut.get(), nullptr);
        return cut;
    }

    // Held by reference, so the Library must outlive the cache; main declares it first for that
    // reason.
    const Library& mLib;
    std::map<std::string, Surface> mCache;
};

// A growing sheet of cells, written out as numbered PNG pages.
class Sheet {
public:
    Sheet(TTF_Font* font, fs::path outDir, std::string stem, int width, int pageHeight)
        : mFont(font), mOutDir(std::move(outDir)), mStem(std::move(stem)), mWidth(width),
          mPageHeight(pageHeight) {
        NewPage();
    }

    // Writes the last page. Pages before it are written by Need when they fill up, so a Sheet must
    // go out of scope before its output is complete.
    ~Sheet() { Flush(); }
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    // Closes any open row first so the text starts at the left margin, then takes 24 pixels of
    // height. The following cells start directly below.
    void Heading(const std::string& text) {
        NextRow();
        Need(24);
        Text(text, 8, mY + 2, SDL_Color{255, 240, 180, 255});
        mY += 24;
    }

    // Places one image cell (scaled to fit maxW x maxH when larger) with a caption.
    void Cell(SDL_Surface* img, const SpriteDef& s, const std::string& caption, bool event,
              int maxW, int maxH) {
        // A sprite that failed to load still takes a 64x64 cell, painted as a solid block, so the
        // frame order in a clip row stays readable.
        int w = img != nullptr ? img->w : 64;
        int h = img != nullptr ? img->h : 64;
        // Shrinks but never enlarges, keeping proportions: 800x300 within 400x400 gives min(1,
        // 0.5, 1.33) = 0.5, so 400x150. The max with 1 below keeps very thin images from
        // vanishing.
        const double fit = std::min({1.0, double(maxW) / w, double(maxH) / h});
        w = std::max(1, int(w * fit));
        h = std::max(1, int(h * fit));
        // At least 90 pixels are kept for the caption, plus 8 for margins; the 18 added to the
        // height hold the caption line. The 400x150 image above takes 408x168.
        const int cellW = std::max(w, 90) + 8;
        const int cellH = h + 18;
        // Wrapping must precede Need, because NextRow moves mY and Need tests the new position.
        if (mX + cellW > mWidth) {
            NextRow();
        }
        // May write out the page and start a new one, resetting mX and mY, so the box is computed
        // only after this call.
        Need(cellH);
        SDL_Rect box{mX + 4, mY + 2, w, h};
        Checker(box);
        if (img != nullptr) {
            // Lets the checkerboard show through transparent parts. The mode is stored on the
            // cached surface, so code needing another mode has to set it before its own blit.
            SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_BLEND);
            SDL_BlitScaled(img, nullptr, mPage.get(), &box);
            // the pivot, where the sprite's origin sits in the world
            const int px = box.x + int(s.pivotX * w);
            const int py = box.y + h - int(s.pivotY * h);
            Fill({px - 3, py, 7, 1}, 0xFF00FFFF);
            Fill({px, py - 3, 1, 7}, 0xFF00FFFF);
        } else {
            Fill(box, 0xFFFF00FF);
        }
        if (event) {
            // Drawn two pixels outside the picture, within the cell margin, so the frame does not
            // cover the drawing's own edge.
            Outline({box.x - 2, box.y - 2, w + 4, h + 4}, 0xFFFF3030);
        }
        Text(caption, mX + 4, mY + h + 3, SDL_Color{220, 220, 220, 255});
        mX += cellW;
        // The tallest cell so far sets the row height; mY moves down by it only when the row is
        // closed.
        mRowH = std::max(mRowH, cellH + 4);
    }

    // Harmless to repeat: with no cell placed in the row, mX is 0 and mY does not move, so callers
    // need not track whether a row is open.
    void NextRow() {
        if (mX > 0) {
            mY += mRowH;
        }
        mX = 0;
        mRowH = 0;
    }

private:
    void Need(int h) {
        // The test for mY > 0 keeps an item taller than the page from pushing out an empty page
        // first; it is drawn at the top instead.
        if (mY + h > mPageHeight && mY > 0) {
            Flush();
            NewPage();
        }
    }

    void NewPage() {
        mPage.reset(
            SDL_CreateRGBSurfaceWithFormat(0, mWidth, mPageHeight, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(mPage.get(), nullptr, 0xFF303338);
        mX = 0;
        mY = 0;
        mRowH = 0;
    }

    // Saves the current page and releases it, leaving mPage null. Drawing may go on only after
    // NewPage, which Need calls straight away.
    void Flush() {
        if (!mPage) {
            return;
        }
        // Closes the open row so that its height counts in mY; otherwise the last row would be
        // trimmed off.
        NextRow();
        // Pages are cut to the height used, with at least 32 rows so that a sheet without content
        // still gives a valid image.
        const int used = std::max(mY, 32);
        Surface trimmed(
            SDL_CreateRGBSurfaceWithFormat(0, mWidth, used, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_Rect src{0, 0, mWidth, used};
        SDL_SetSurfaceBlendMode(mPage.get(), SDL_BLENDMODE_NONE);
        SDL_BlitSurface(mPage.get(), &src, trimmed.get(), nullptr);
        char name[32];
        std::snprintf(name, sizeof name, "-%d.png", mPageNumber++);
        const fs::path file = mOutDir / (mStem + name);
        if (IMG_SavePNG(trimmed.get(), file.c_str()) != 0) {
            Report("cannot write " + file.string());
        } else {
            std::printf("%s\n", file.c_str());
        }
        mPage.reset();
    }

    void Fill(SDL_Rect r, Uint32 argb) { SDL_FillRect(mPage.get(), &r, argb); }

    void Outline(SDL_Rect r, Uint32 argb) {
        Fill({r.x, r.y, r.w, 2}, argb);
        Fill({r.x, r.y + r.h - 2, r.w, 2}, argb);
        Fill({r.x, r.y, 2, r.h}, argb);
        Fill({r.x + r.w - 2, r.y, 2, r.h}, argb);
    }

    // Paints 8 pixel squares in two greys, with the last column and row narrowed to fit the box: a
    // 20 pixel width gives squares of 8, 8 and 4.
    void Checker(SDL_Rect box) {
        for (int y = 0; y < box.h; y += 8) {
            for (int x = 0; x < box.w; x += 8) {
                const bool dark = ((x / 8) + (y / 8)) % 2 == 0;
                SDL_Rect r{box.x + x, box.y + y, std::min(8, box.w - x), std::min(8, box.h - y)};
                SDL_FillRect(mPage.get(), &r, dark ? 0xFF5A5E66 : 0xFF6A6E76);
            }
        }
    }

    void Text(const std::string& text, int x, int y, SDL_Color color) {
        // Without a font the sheets are still made, only without text; main warns about that once.
        if (mFont == nullptr || text.empty()) {
            return;
        }
        Surface t(TTF_RenderUTF8_Blended(mFont, text.c_str(), color));
        if (t) {
            SDL_Rect dst{x, y, t->w, t->h};
            SDL_BlitSurface(t.get(), nullptr, mPage.get(), &dst);
        }
    }

    TTF_Font* mFont;
    fs::path mOutDir;
    std::string mStem;
    int mWidth;
    int mPageHeight;
    Surface mPage;
    int mX = 0;
    int mY = 0;
    int mRowH = 0;
    int mPageNumber = 1;
};

// Turns a library path into a flat file name: "a/b.sprites.xml" and "a/b.clips.xml" both become
// "a_b". That shared stem is what puts a clips file and its sprites on the same sheet.
std::string Stem(const std::string& library) {
    std::string s = library;
    for (const char* suffix : {".sprites.xml", ".clips.xml"}) {
        if (s.ends_with(suffix)) {
            s.resize(s.size() - std::string(suffix).size());
        }
    }
    std::replace(s.begin(), s.end(), '/', '_');
    return s;
}

struct SheetOptions {
    std::string filter; // library files whose name contains this
    std::string only;   // clips and sprites whose name starts with this
    int pageHeight = 4000;
    bool edges = false;
};

// Which edges of a frame its opaque pixels touch: "left", "right", "top", "bottom" and "ground"
// (more than five pixels under the pivot line, where the feet stand).
std::string TouchedEdges(SDL_Surface* img, const SpriteDef& s) {
    // Images under 3 pixels in either direction are nearly all edge, so they are never reported; a
    // failed load is passed over as well.
    if (img == nullptr || img->w < 3 || img->h < 3) {
        return {};
    }
    // The top byte is alpha, so a pixel counts from alpha 16 of 255 upwards; fainter traces of
    // antialiasing do not count as touching.
    constexpr Uint32 Opaque = 0x10000000U;
    SDL_LockSurface(img);
    auto alphaAt = [&](int x, int y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(img->pixels) +
                                                          y * img->pitch);
        return (row[x] & 0xFF000000U) >= Opaque;
    };
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
    bool ground = false;
    for (int y = 0; y < img->h; ++y) {
        left = left || alphaAt(0, y);
        right = right || alphaAt(img->w - 1, y);
    }
    for (int x = 0; x < img->w; ++x) {
        top = top || alphaAt(x, 0);
        bottom = bottom || alphaAt(x, img->h - 1);
    }
    // only pictures standing on their pivot (feet within the bottom tenth) have a road to cut into
    const int groundRow =
        s.pivotY <= 0.1F ? img->h - int(std::lround(s.pivotY * img->h)) + 6 : img->h;
    // For a 200 pixel high image with pivotY 0.05 the pivot line is at row 190, so the scan covers
    // rows 196 to 199. With a pivot above the bottom tenth the start equals the height and the
    // loop does not run.
    for (int y = std::max(groundRow, 0); y < img->h && !ground; ++y) {
        for (int x = 0; x < img->w && !ground; ++x) {
            ground = alphaAt(x, y);
        }
    }
    SDL_UnlockSurface(img);
    std::string out;
    for (const auto& [hit, name] :
         {std::pair{left, "left"}, std::pair{right, "right"}, std::pair{top, "top"},
          std::pair{bottom, "bottom"}, std::pair{ground, "ground"}}) {
        if (hit) {
            out += out.empty() ? name : std::string(" ") + name;
        }
    }
    return out;
}

// Prints its findings to standard output without calling Report, so touched edges do not affect
// the exit status; failed image loads met on the way do.
void ReportEdges(const Library& lib, ImageCache& cache, const SheetOptions& options) {
    for (const auto& c : lib.Clips()) {
        if (!c.name.starts_with(options.only) ||
            (!options.filter.empty() && c.library.find(options.filter) == std::string::npos)) {
            continue;
        }
        for (const auto& f : c.frames) {
            if (const SpriteDef* s = lib.Find(f.sprite)) {
                const std::string edges = TouchedEdges(cache.Get(*s), *s);
                if (!edges.empty()) {
                    std::printf("edges: %s %s: %s\n", c.name.c_str(), f.sprite.c_str(),
                                edges.c_str());
                }
            }
        }
    }
}

void RenderLibraries(const Library& lib, ImageCache& cache, TTF_Font* font, const fs::path& out,
                     const SheetOptions& options) {
    const std::string& filter = options.filter;
    // An empty prefix matches every name, so no separate test for a missing --only is needed.
    auto wanted = [&](const std::string& name) { return name.starts_with(options.only); };
    // Gathered from all clips, whatever the filters say, so a sprite used by a clip of another
    // library is also left out of the grid.
    std::set<std::string> inClip;
    for (const auto& c : lib.Clips()) {
        for (const auto& f : c.frames) {
            inClip.insert(f.sprite);
        }
    }
    // A set, so the clips and sprites files of one stem give a single sheet, and sheets come out
    // in name order.
    std::set<std::string> stems;
    for (const auto& f : lib.LibraryFiles()) {
        stems.insert(Stem(f));
    }
    for (const auto& stem : stems) {
        // The filter is compared with the stem, where slashes have already become underscores and
        // the suffix is gone.
        if (!filter.empty() && stem.find(filter) == std::string::npos) {
            continue;
        }
        Sheet sheet(font, out, stem, 1560, options.pageHeight);
        const bool big =
            stem.find("Backdrop") != std::string::npos || stem.find("Map") != std::string::npos;
        // At 1560 pixels page width, three full 400 pixel cells of 408 fit in a row, but only one
        // of 1150.
        const int maxW = big ? 1150 : 400;
        const int maxH = big ? 700 : 400;
        for (const auto& c : lib.Clips()) {
            if (Stem(c.library) != stem || !wanted(c.name)) {
                continue;
            }
            char head[160];
            std::snprintf(head, sizeof head, "%s  (%zu frames, %.0f fps, %s)", c.name.c_str(),
                          c.frames.size(), c.fps, c.loop ? "loop" : "once");
            sheet.Heading(head);
            for (size_t i = 0; i < c.frames.size(); ++i) {
                const SpriteDef* s = lib.Find(c.frames[i].sprite);
                // Unknown sprites were reported by Read already. The index in the caption still
                // counts them, so a gap in the numbers shows where one is absent.
                if (s == nullptr) {
                    continue;
                }
                sheet.Cell(cache.Get(*s), *s, std::to_string(i) + " " + s->name,
                           c.frames[i].isEvent, maxW, maxH);
            }
        }
        bool headed = false;
        for (const auto& [name, s] : lib.Sprites()) {
            if (Stem(s.library) != stem || inClip.count(name) != 0 || !wanted(name)) {
                continue;
            }
            // The heading waits for the first sprite that passes the tests, so a sheet without
            // loose sprites has no empty section.
            if (!headed) {
                sheet.Heading("sprites");
                headed = true;
            }
            SDL_Surface* img = cache.Get(s);
            char caption[160];
            std::snprintf(caption, sizeof caption, "%s %dx%d", name.c_str(),
                          img != nullptr ? img->w : 0, img != nullptr ? img->h : 0);
            sheet.Cell(img, s, caption, false, maxW, maxH);
        }
    }
}

// Draws one picture with its pivot at world point (x, y), y pointing up, and the camera point at
// the centre of the view. A negative sx mirrors about the pivot; sy contributes only its size.
void Blit(SDL_Surface* dst, SDL_Surface* img, const SpriteDef& s, float x, float y, float sx,
          float sy, float camX, float camY, float ppuView, bool silhouette) {
    if (img == nullptr) {
        return;
    }
    const float worldW = img->w / s.ppu * std::fabs(sx);
    const float worldH = img->h / s.ppu * std::fabs(sy);
    // Mirroring swaps the distances from the pivot to the two sides. A picture 2 units wide with
    // pivotX 0.25 at x 0 starts at -0.5 normally and at -1.5 when mirrored.
    const float left = x - (sx < 0 ? 1.0F - s.pivotX : s.pivotX) * worldW;
    const float bottom = y - s.pivotY * worldH;
    // World to pixels: in an 800x600 view at 100 pixels per unit with the camera at 0, a left of
    // -1.5 gives 250. A picture 1 unit high with its bottom at 0 gets top 300 - 100 = 200, since
    // rows count downwards.
    SDL_Rect r{int(std::lround((left - camX) * ppuView + dst->w / 2.0)),
               int(std::lround(dst->h / 2.0 - (bottom + worldH - camY) * ppuView)),
               int(std::lround(worldW * ppuView)), int(std::lround(worldH * ppuView))};
    Surface source;
    SDL_Surface* from = img;
    // Mirroring and blackening work on a temporary copy, because img is shared through the cache
    // and later draws need it unchanged.
    if (sx < 0 || silhouette) {
        source.reset(
            SDL_CreateRGBSurfaceWithFormat(0, img->w, img->h, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_LockSurface(img);
        SDL_LockSurface(source.get());
        for (int row = 0; row < img->h; ++row) {
            auto* in =
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(img->pixels) + row * img->pitch);
            auto* outRow = reinterpret_cast<Uint32*>(static_cast<Uint8*>(source->pixels) +
                                                     row * source->pitch);
            for (int col = 0; col < img->w; ++col) {
                const Uint32 px = in[sx < 0 ? img->w - 1 - col : col];
                // The mask keeps alpha and zeroes the colour, so soft outline edges survive in
                // black.
                outRow[col] = silhouette ? (px & 0xFF000000U) : px;
            }
        }
        SDL_UnlockSurface(source.get());
        SDL_UnlockSurface(img);
        from = source.get();
    }
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
    SDL_BlitScaled(from, nullptr, dst, &r);
}

// Runs the commands in file order, so later pictures cover earlier ones. Unknown names and
// commands are reported and skipped, and the image is saved at the end.
void Compose(const Library& lib, ImageCache& cache, const fs::path& file, const fs::path& out) {
    std::ifstream in(file);
    if (!in) {
        Report("cannot read composition " + file.string());
        return;
    }
    Surface view;
    float ppuView = 200;
    float camX = 0;
    float camY = 0;
    bool silhouette = false;
    std::string line;
    while (std::getline(in, line)) {
        // Cuts the comment off before parsing; a line left blank yields no command word and is
        // skipped.
        if (auto hash = line.find('#'); hash != std::string::npos) {
            line.resize(hash);
        }
        std::istringstream words(line);
        std::string cmd;
        if (!(words >> cmd)) {
            continue;
        }
        if (cmd == "view") {
            int w = 0;
            int h = 0;
            words >> w >> h >> ppuView >> camX >> camY;
            // Width and height are raised to at least 1, so a zero or unreadable size still asks
            // for a valid surface.
            view.reset(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                                      SDL_PIXELFORMAT_ARGB8888));
            SDL_FillRect(view.get(), nullptr, 0xFF202020);
            continue;
        }
        if (cmd == "silhouette") {
            if (view) {
                // Repaints the whole view, wiping anything drawn before, so the command belongs
                // ahead of the pictures. Nothing switches the mode off again within the file.
                SDL_FillRect(view.get(), nullptr, 0xFFFFFFFF);
            }
            silhouette = true;
            continue;
        }
        std::string name;
        float x = 0;
        float y = 0;
        float sx = 1;
        float sy = 1;
        words >> name >> x >> y;
        // A failed read can leave either value changed, so both go back to 1 unless both were
        // read: a line with a single scale of 2 is drawn at 1 by 1.
        if (!(words >> sx >> sy)) {
            sx = 1;
            sy = 1;
        }
        // Gives up on the whole file, and since no view exists no image is written.
        if (!view) {
            Report(file.string() + ": 'view' must come first");
            return;
        }
        if (cmd == "sprite") {
            const SpriteDef* s = lib.Find(name);
            if (s == nullptr) {
                Report(file.string() + ": unknown sprite " + name);
                continue;
            }
            Blit(view.get(), cache.Get(*s), *s, x, y, sx, sy, camX, camY, ppuView, silhouette);
        } else if (cmd == "clip") {
            const ClipDef* c = lib.FindClip(name);
            if (c == nullptr) {
                Report(file.string() + ": unknown clip " + name);
                continue;
            }
            float at = x;
            for (const auto& f : c->frames) {
                if (const SpriteDef* s = lib.Find(f.sprite)) {
                    SDL_Surface* img = cache.Get(*s);
                    Blit(view.get(), img, *s, at, y, sx, sy, camX, camY, ppuView, silhouette);
                    if (img != nullptr) {
                        // Steps by 80 percent of the frame's width, so neighbours overlap
                        // slightly: a 400 pixel frame at 200 pixels per unit and scale 1 advances
                        // 1.6 units. A frame that failed to load takes no space.
                        at += img->w / s->ppu * std::fabs(sx) * 0.8F;
                    }
                }
            }
        } else {
            Report(file.string() + ": unknown command " + cmd);
        }
    }
    if (view) {
        // Named after the composition file without its extension, so "line.txt" gives "line.png"
        // in the output directory.
        const fs::path png = out / (file.stem().string() + ".png");
        if (IMG_SavePNG(view.get(), png.c_str()) != 0) {
            Report("cannot write " + png.string());
        } else {
            std::printf("%s\n", png.c_str());
        }
    }
}

} // namespace

// Exit status 2 means bad arguments, 1 a failed SDL start or any reported problem, and 0 a run
// without reports.
int main(int argc, char** argv) {
    fs::path resources = "resources";
    fs::path out;
    SheetOptions options;
    std::vector<fs::path> compositions;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last fails its test and falls through to the
        // usage message.
        const bool hasValue = i + 1 < argc;
        if (arg == "--resources" && hasValue) {
            resources = argv[++i];
        } else if (arg == "--out" && hasValue) {
            out = argv[++i];
        } else if (arg == "--filter" && hasValue) {
            options.filter = argv[++i];
        } else if (arg == "--only" && hasValue) {
            options.only = argv[++i];
        } else if (arg == "--edges") {
            options.edges = true;
        } else if (arg == "--page-height" && hasValue) {
            // Clamped to 400 to 16000; atoi gives 0 for text that is not a number, so that ends up
            // as 400.
            options.pageHeight = std::clamp(std::atoi(argv[++i]), 400, 16000);
        } else if (arg == "--compose" && hasValue) {
            compositions.emplace_back(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: contact-sheet --resources DIR --out DIR [--filter TEXT] "
                                 "[--only PREFIX] [--page-height N] [--edges] "
                                 "[--compose FILE]...\n");
            return 2;
        }
    }
    if (out.empty()) {
        std::fprintf(stderr, "contact-sheet: --out is required\n");
        return 2;
    }
    fs::create_directories(out);
    // No subsystem is requested, since everything is drawn on memory surfaces and no window or
    // display is needed.
    if (SDL_Init(0) != 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "contact-sheet: SDL start failed: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 12);
    if (font == nullptr) {
        std::fprintf(stderr, "contact-sheet: no DejaVu Sans font, captions left out\n");
    }
    {
        // This block ends before the shutdown calls below, so the cached surfaces are freed while
        // SDL is still running.
        Library lib(resources / "Sprites");
        lib.Read();
        ImageCache cache(lib);
        // Edge checking replaces the sheets, and giving a composition also suppresses them;
        // compositions are drawn in either case.
        if (options.edges) {
            ReportEdges(lib, cache, options);
        } else if (compositions.empty()) {
            RenderLibraries(lib, cache, font, out, options);
        }
        for (const auto& c : compositions) {
            Compose(lib, cache, c, out);
        }
        std::printf("%zu sprites, %zu clips, %d problems\n", lib.Sprites().size(),
                    lib.Clips().size(), gErrors);
    }
    if (font != nullptr) {
        TTF_CloseFont(font);
    }
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return gErrors == 0 ? 0 : 1;
}
