/*
 * Measures text through SdlText with real fonts and reads the log for what it says about fonts it
 * cannot open. Each test starts SDL_ttf first, then a log capture, then the SdlText, because the
 * font messages come while it is being constructed.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_ttf.h>

#include "platform/backend/sdl/SdlText.h"
#include "platform/log/Log.h"

using namespace platform;

namespace {

// SDL_ttf for the test's lifetime; measuring needs no renderer.
struct Ttf {
    Ttf() { EXPECT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    ~Ttf() { TTF_Quit(); }
};

} // namespace

TEST(SdlText, MeasuresLatinAndCjkWithTheirOwnFontsAndScalesWithSize) {
    // Declared first so that it is destroyed last: TTF_Quit must not run while text still exists.
    Ttf ttf;
    LogCapture log;
    SdlText text(nullptr);
    ASSERT_TRUE(text.HasFonts());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "both system fonts are installed";
    float latin = text.MeasureWidth("Castle", 20.0f);
    float cjk = text.MeasureWidth("城堡", 20.0f);
    EXPECT_GT(latin, 0.0f);
    // Chinese characters are about a whole em wide each.
    EXPECT_NEAR(cjk, 40.0f, 8.0f);
    // A mixed string is as wide as its parts measured alone, within half a pixel.
    EXPECT_NEAR(text.MeasureWidth("Castle城堡", 20.0f), latin + cjk, 0.5f);
    EXPECT_NEAR(text.MeasureWidth("Castle", 40.0f), 2.0f * latin, 0.01f);
    EXPECT_GT(text.LineHeight(20.0f), 20.0f);
    EXPECT_LT(text.Ascent(20.0f), text.LineHeight(20.0f));
    EXPECT_EQ(text.MeasureWidth("", 20.0f), 0.0f);
}

TEST(SdlText, AMissingFontIsReportedAndTheOtherServesEveryCharacter) {
    Ttf ttf;
    LogCapture log;
    // Only the Latin path is replaced, so the default CJK font has to measure both strings.
    SdlText text(nullptr, "/nonexistent/DejaVuSans.ttf");
    ASSERT_TRUE(text.HasFonts());
    EXPECT_TRUE(log.Contains("Font for Latin text missing: /nonexistent/DejaVuSans.ttf"));
    EXPECT_TRUE(log.Contains("fonts-dejavu-core"));
    EXPECT_GT(text.MeasureWidth("Castle", 20.0f), 0.0f);
    EXPECT_GT(text.MeasureWidth("お城", 20.0f), 0.0f);
}

TEST(SdlText, WithNoFontNothingIsMeasuredOrDrawn) {
    Ttf ttf;
    LogCapture log;
    SdlText text(nullptr, "/nonexistent/a.ttf", "/nonexistent/b.ttc");
    EXPECT_FALSE(text.HasFonts());
    EXPECT_TRUE(log.Contains("fonts-wqy-microhei"));
    EXPECT_TRUE(log.Contains("No font could be opened"));
    // Without fonts the width is zero rather than an error.
    EXPECT_EQ(text.MeasureWidth("Castle", 20.0f), 0.0f);
}
