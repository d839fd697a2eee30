#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

#include "platform/backend/sdl/SdlHandles.h"
#include "platform/ui/TextMeasurer.h"

namespace platform {

class SoftwareCanvas;
class SpriteBatch;

// Label text through SDL_ttf: DejaVu Sans for Latin text, WenQuanYi Micro Hei for the characters
// it lacks (Chinese, Japanese), chosen character by character. It measures for label layout
// (TextMeasurer, in design pixels at any font size: a reference size scaled) and draws runs as
// textures of white text tinted by the run colour, cached while they are in use.
//
// A missing font is reported once with its path; the other font then serves every character.
// With neither, nothing is drawn and labels measure with the headless metrics.
class SdlText : public TextMeasurer {
public:
    static constexpr const char* LatinFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* CjkFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    // Opens the fonts (TTF_Init must have succeeded). keepPixels: runs keep their pixels too,
    // so that world text can be drawn on a SoftwareCanvas.
    SdlText(SDL_Renderer* renderer, std::filesystem::path latinFont = LatinFontPath,
            std::filesystem::path cjkFont = CjkFontPath, bool keepPixels = false);
    ~SdlText() override;
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    bool HasFonts() const { return !mFiles.empty(); }

    float MeasureWidth(std::string_view utf8, float fontSize) const override;
    float LineHeight(float fontSize) const override;
    // Distance from a line's top to its baseline, design pixels.
    float Ascent(float fontSize) const;

    // Draws one run of text on one line. The run starts at its baseline's left end; xAxis and
    // yAxis are the screen displacement (SDL pixels, y down) of one design pixel right and one
    // up, so rotated and scaled labels draw along their own axes; pixelSize is the font size in
    // screen pixels, the size the glyphs are rasterised at.
    void DrawRun(SpriteBatch& batch, std::string_view utf8, float fontSize, float pixelSize,
                 glm::vec2 baseline, glm::vec2 xAxis, glm::vec2 yAxis, SDL_Color color,
                 SoftwareCanvas* canvas = nullptr);
    // Keeps run pixels from now on (the software renderer's world text).
    void KeepPixels() { mKeepPixels = true; }

    // Drops run textures that were not drawn for a while.
    void EndFrame();

private:
    struct Segment {
        int font;
        std::string text;
    };
    struct Cached {
        SdlTexture texture;
        SdlSurface pixels; // ARGB8888, when kept
        glm::ivec2 size{0};
        uint64_t lastUsed = 0;
    };

    // Splits into mSegments by font and answers how many there are. The segments' strings are
    // reused from call to call, so that measuring and drawing every frame allocates nothing;
    // what the segments hold lasts until the next Split.
    size_t Split(std::string_view utf8) const;
    float SegmentWidth(const Segment& segment) const; // at ReferenceSize
    TTF_Font* FontAt(int font, int pixelSize) const;
    Cached* Render(int font, int pixelSize, const std::string& text);

    SDL_Renderer* mRenderer;
    std::vector<std::filesystem::path> mFiles;             // the fonts that opened: Latin first
    mutable std::map<std::pair<int, int>, TtfFont> mFonts; // (font, pixel size)
    // Found by (font, pixel size, text view) without making a key string.
    std::map<std::tuple<int, int, std::string>, Cached, std::less<>> mRuns;
    mutable std::vector<Segment> mSegments;
    uint64_t mFrame = 0;
    bool mKeepPixels = false;
};

} // namespace platform
