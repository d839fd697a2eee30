/*
 * Measures and draws text by splitting it into segments, each served by one font. Widths, line
 * heights and ascents come from fonts opened at ReferenceSize and are scaled, while glyphs are
 * rasterised near their size on screen. DrawRun places each segment by the reference widths, so
 * drawn text takes the width that MeasureWidth reports. Render caches segment textures in mRuns,
 * stamped with the frame counter that EndFrame advances to expire them. Split's results live in
 * the shared mSegments, so measuring between a Split and the use of its segments would overwrite
 * them.
 */
#include "platform/backend/sdl/SdlText.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/SoftwareCanvas.h"
#include "platform/backend/sdl/SpriteBatch.h"
#include "platform/log/Log.h"
#include "platform/ui/UITextLayout.h"

namespace platform {

namespace {

// Metrics are taken at this size and scaled: outlines scale linearly, and one set of metrics
// keeps measuring cheap.
constexpr int ReferenceSize = 64;
constexpr int MinPixelSize = 2;
constexpr int MaxPixelSize = 512;
// Frames a run texture survives without being drawn.
constexpr uint64_t KeepFrames = 180;

// Encodes one code point in one to four bytes, six bits in each continuation byte: U+57CE becomes
// E5 9F 8E.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

SdlText::SdlText(SDL_Renderer* renderer, std::filesystem::path latinFont,
                 std::filesystem::path cjkFont, bool keepPixels)
    : mRenderer(renderer), mKeepPixels(keepPixels) {
    // Only a font that opens gets an index, so if the Latin one fails the other becomes font 0.
    // Its ReferenceSize entry goes into mFonts here and is never removed, which lets LineHeight
    // and Ascent use FontAt's answer without a null check.
    auto open = [&](const std::filesystem::path& file, const char* role, const char* package) {
        TtfFont f(TTF_OpenFont(file.c_str(), ReferenceSize));
        if (!f) {
            Log::Error(std::string("Font for ") + role + " text missing: " + file.string() + " (" +
                       TTF_GetError() + "); install the Debian package " + package);
            return;
        }
        int index = static_cast<int>(mFiles.size());
        mFiles.push_back(file);
        mFonts.emplace(std::make_pair(index, ReferenceSize), std::move(f));
    };
    open(latinFont, "Latin", "fonts-dejavu-core");
    open(cjkFont, "Chinese and Japanese", "fonts-wqy-microhei");
    if (mFiles.size() == 1) {
        Log::Warning("Only one font could be opened: " + mFiles[0].string() +
                     " draws every character");
    } else if (mFiles.empty()) {
        Log::Error("No font could be opened: labels are not drawn");
    }
}

// Closes the fonts and destroys the run textures, so it must run before TTF_Quit and while the
// renderer still exists.
SdlText::~SdlText() = default;

// Opens each font and size on first use and keeps it for this object's lifetime; the pointer stays
// owned by mFonts. A failed open answers null and is not remembered, so the next call tries again.
// The font must be an index into mFiles.
TTF_Font* SdlText::FontAt(int font, int pixelSize) const {
    auto key = std::make_pair(font, pixelSize);
    if (auto it = mFonts.find(key); it != mFonts.end()) {
        return it->second.get();
    }
    TtfFont f(TTF_OpenFont(mFiles[static_cast<size_t>(font)].c_str(), pixelSize));
    TTF_Font* raw = f.get();
    if (raw) {
        mFonts.emplace(key, std::move(f));
    }
    return raw;
}

size_t SdlText::Split(std::string_view utf8) const {
    size_t count = 0;
    if (mFiles.empty()) {
        return count;
    }
    TTF_Font* latin = FontAt(0, ReferenceSize);
    TTF_Font* cjk = mFiles.size() > 1 ? FontAt(1, ReferenceSize) : nullptr;
    size_t i = 0;
    while (i < utf8.size()) {
        uint32_t cp = UITextLayout::DecodeUtf8(utf8, i);
        int font = 0;
        // The second font is used only for a character the first lacks and it has. One that
        // neither has stays with font 0. A space belongs to the Latin font, so two Chinese words
        // with a space between them make three segments.
        if (cjk && !TTF_GlyphIsProvided32(latin, cp) && TTF_GlyphIsProvided32(cjk, cp)) {
            font = 1;
        }
        if (count == 0 || mSegments[count - 1].font != font) {
            // Old entries are reused to keep their string capacity, so only the first count
            // entries belong to this call.
            if (count == mSegments.size()) {
                mSegments.emplace_back();
            }
            mSegments[count].font = font;
            mSegments[count].text.clear();
            ++count;
        }
        AppendUtf8(mSegments[count - 1].text, cp);
    }
    return count;
}

float SdlText::SegmentWidth(const Segment& s) const {
    int w = 0;
    int h = 0;
    if (TTF_Font* f = FontAt(s.font, ReferenceSize);
        f && TTF_SizeUTF8(f, s.text.c_str(), &w, &h) == 0) {
        return static_cast<float>(w);
    }
    return 0.0f;
}

// A run 320 wide at ReferenceSize 64 measures 320 * 20 / 64 = 100 at font size 20. Without fonts
// there are no segments and the width is 0.
float SdlText::MeasureWidth(std::string_view utf8, float fontSize) const {
    float width = 0.0f;
    size_t count = Split(utf8);
    for (size_t k = 0; k < count; ++k) {
        width += SegmentWidth(mSegments[k]);
    }
    return width * fontSize / ReferenceSize;
}

// Font 0 sets the height for every line, even one drawn with the other font.
float SdlText::LineHeight(float fontSize) const {
    if (mFiles.empty()) {
        return fontSize;
    }
    return static_cast<float>(TTF_FontLineSkip(FontAt(0, ReferenceSize))) * fontSize /
           ReferenceSize;
}

float SdlText::Ascent(float fontSize) const {
    if (mFiles.empty()) {
        return fontSize;
    }
    return static_cast<float>(TTF_FontAscent(FontAt(0, ReferenceSize))) * fontSize / ReferenceSize;
}

// Answers the cached run or makes it, or null if a step fails; failures are not cached. The
// pointer stays good until EndFrame expires the run, since adding to a map moves no entries.
SdlText::Cached* SdlText::Render(int font, int pixelSize, const std::string& text) {
    if (auto it = mRuns.find(std::tuple<int, int, std::string_view>(font, pixelSize, text));
        it != mRuns.end()) {
        it->second.lastUsed = mFrame;
        return &it->second;
    }
    TTF_Font* f = FontAt(font, pixelSize);
    if (!f) {
        return nullptr;
    }
    // White glyphs take the tint's colour when drawn, so one texture serves every colour of the
    // same text.
    SdlSurface s(TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!s) {
        return nullptr;
    }
    SdlTexture t(SDL_CreateTextureFromSurface(mRenderer, s.get()));
    if (!t) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(t.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    Cached c{std::move(t), nullptr, {s->w, s->h}, mFrame};
    // SoftwareCanvas draws only ARGB8888. If the conversion fails, or the run was cached before
    // KeepPixels, pixels is null and DrawRun uses the batch instead.
    if (mKeepPixels) {
        c.pixels.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    }
    return &mRuns.emplace(std::make_tuple(font, pixelSize, text), std::move(c)).first->second;
}

void SdlText::DrawRun(SpriteBatch& batch, std::string_view utf8, float fontSize, float pixelSize,
                      glm::vec2 baseline, glm::vec2 xAxis, glm::vec2 yAxis, SDL_Color color,
                      SoftwareCanvas* canvas) {
    // Written as a negation so that a NaN pixelSize is turned away too.
    if (fontSize <= 0.0f || !(pixelSize > 0.0f)) {
        return;
    }
    // Clamping limits only the sharpness: at a pixelSize of 800 the glyphs are rasterised at 512
    // and perPixel stretches them to the full size.
    int px = std::clamp(static_cast<int>(std::lround(pixelSize)), MinPixelSize, MaxPixelSize);
    // Design pixels per rasterised pixel.
    float perPixel = fontSize / static_cast<float>(px);
    float advance = 0.0f;
    size_t count = Split(utf8);
    for (size_t k = 0; k < count; ++k) {
        const Segment& s = mSegments[k];
        // Taken from the reference size, not from the texture, whose width can differ by rounding
        // at another pixel size.
        float width = SegmentWidth(s) * fontSize / ReferenceSize;
        TTF_Font* f = FontAt(s.font, px);
        Cached* c = f ? Render(s.font, px, s.text) : nullptr;
        if (c) {
            // Heights count up from the baseline. At font size 20 and px 40, perPixel is 0.5, so
            // an ascent of 38 puts the top at 19, and a texture 47 high puts the bottom at -4.5.
            float top = static_cast<float>(TTF_FontAscent(f)) * perPixel;
            float left = advance;
            float right = left + static_cast<float>(c->size.x) * perPixel;
            float bottom = top - static_cast<float>(c->size.y) * perPixel;
            auto at = [&](float x, float y) { return baseline + x * xAxis + y * yAxis; };
            // Corners run bottom left, top left, top right, bottom right; SoftwareCanvas::Draw
            // derives its axes from this order. The texture's first row is its top, hence v = 1 at
            // the bottom.
            const std::array<glm::vec2, 4> quad{at(left, bottom), at(left, top), at(right, top),
                                                at(right, bottom)};
            const std::array<glm::vec2, 4> uv{glm::vec2(0, 1), glm::vec2(0, 0), glm::vec2(1, 0),
                                              glm::vec2(1, 1)};
            if (canvas && c->pixels) {
                canvas->Draw(*c->pixels, quad, uv, color, false);
            } else {
                batch.Quad(c->texture.get(), SDL_BLENDMODE_BLEND, quad, uv, color);
            }
        }
        // Advances even when nothing was drawn, so a failed segment leaves a gap instead of
        // shifting the rest.
        advance += width;
    }
}

// A run last drawn in frame 100 goes when the counter reaches 281. One drawn in the frame just
// ending is always kept.
void SdlText::EndFrame() {
    ++mFrame;
    for (auto it = mRuns.begin(); it != mRuns.end();) {
        if (it->second.lastUsed + KeepFrames < mFrame) {
            it = mRuns.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace platform
