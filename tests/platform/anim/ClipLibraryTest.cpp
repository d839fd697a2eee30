/*
 * Loads clips from XML text or adds them directly, then checks what the library kept and what it
 * logged. A clip that cannot be played is refused with an error, one with a smaller flaw is kept
 * with an error, and a repeated name leaves the first clip in place with a warning. The LogCapture
 * is made before the clips go in, so the counts cover their lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/ClipLibrary.h"
#include "platform/log/Log.h"

using namespace platform;

TEST(ClipLibrary, BadClipsAreLoggedWithTheFileAndLeftOut) {
    struct Case {
        const char* clip;
        const char* logged;
    };
    // Two kinds of bad fps: 0, -12 and 1e6 are numbers outside the accepted range, while inf, nan
    // and a word are refused as not being numbers at all.
    const Case cases[] = {
        {R"(<clip name="Zero" fps="0"><frame sprite="a"/></clip>)", "needs a name, frames"},
        {R"(<clip name="Neg" fps="-12"><frame sprite="a"/></clip>)", "needs a name, frames"},
        {R"(<clip name="Fast" fps="1e6"><frame sprite="a"/></clip>)", "at most 1000"},
        {R"(<clip name="Inf" fps="inf"><frame sprite="a"/></clip>)", "fps \"inf\" is not a number"},
        {R"(<clip name="Nan" fps="nan"><frame sprite="a"/></clip>)", "fps \"nan\" is not a number"},
        {R"(<clip name="Word" fps="fast"><frame sprite="a"/></clip>)", "fps \"fast\""},
        {R"(<clip name="Empty" fps="12"/>)", "needs a name, frames"},
        {R"(<clip fps="12"><frame sprite="a"/></clip>)", "needs a name, frames"},
    };
    // A new library and capture for each case keep the counts of one clip apart from those of the
    // next.
    for (const Case& c : cases) {
        ClipLibrary clips;
        LogCapture log;
        clips.LoadText(std::string("<clips>") + c.clip + "</clips>", "Sprites/Units.clips.xml");
        EXPECT_EQ(clips.Count(), 0u) << c.clip;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.clip;
        EXPECT_TRUE(log.Contains(c.logged)) << c.clip;
        EXPECT_TRUE(log.Contains("Sprites/Units.clips.xml")) << c.clip;
    }
}

TEST(ClipLibrary, OddButUsableClipsAreKeptWithALine) {
    ClipLibrary clips;
    LogCapture log;
    clips.LoadText(R"(<clips>
        <clip name="Side" wrap="sideways"><frame sprite="a"/></clip>
        <clip name="Blank" fps="8"><frame sprite="a"/><frame event="hit"/></clip>
        <clip name="Side" fps="30"><frame sprite="b"/></clip>
    </clips>)",
                   "Sprites/Units.clips.xml");
    // Three clips go in and two stay, because the second "Side" repeats a name.
    ASSERT_EQ(clips.Count(), 2u);
    EXPECT_EQ(clips.Find("Side")->wrap, WrapMode::Loop);
    // The first "Side" sets no fps, so 12 is the default; 30 would mean that the repeat had
    // replaced it.
    EXPECT_FLOAT_EQ(clips.Find("Side")->fps, 12.0f); // the first definition
    EXPECT_EQ(clips.Find("Blank")->frames.size(), 2u);
    // One error for the unknown wrap, which falls back to Loop, and one for the frame without a
    // sprite, which still counts as a frame. Frames are numbered from 0, so the second one is
    // reported as frame 1.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("wrap \"sideways\" is neither loop nor once"));
    EXPECT_TRUE(log.Contains("clip \"Blank\": frame 1 names no sprite"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

TEST(ClipLibrary, AddRefusesClipsAnAnimatorCouldNotPlay) {
    ClipLibrary clips;
    LogCapture log;
    EXPECT_FALSE(clips.Add({"NoFrames", 12.0f, WrapMode::Loop, {}}));
    EXPECT_FALSE(clips.Add({"Still", 0.0f, WrapMode::Loop, {{"a", ""}}}));
    EXPECT_FALSE(clips.Add({"", 12.0f, WrapMode::Loop, {{"a", ""}}}));
    EXPECT_TRUE(clips.Add({"Run", 12.0f, WrapMode::Loop, {{"a", ""}}}));
    EXPECT_FALSE(clips.Add({"Run", 10.0f, WrapMode::Once, {{"b", ""}}}));
    EXPECT_EQ(clips.Count(), 1u);
    // The errors are for no frames, zero fps and an empty name; the second "Run" is only a
    // warning, though Add answers false for it too.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
}

// Neither element is closed, so the file is not well-formed XML and is dropped whole, even though
// it starts with a clip.
TEST(ClipLibrary, UnparsableFileIsOneLine) {
    ClipLibrary clips;
    LogCapture log;
    clips.LoadText("<clips><clip name=\"a\">", "Sprites/B.clips.xml");
    EXPECT_EQ(clips.Count(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Clip library Sprites/B.clips.xml"));
}
