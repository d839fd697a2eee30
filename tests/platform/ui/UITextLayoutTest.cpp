/*
 * Checks how marked-up text becomes coloured runs, how those runs are broken into lines and
 * placed, and how a label exposes the result. Tables of inputs go through small helpers that turn
 * the layout's output into plain values, so a failing row is reported with its input text. Markup
 * is tested first by itself, then together with wrapping, alignment and UTF-8 decoding. The last
 * test drives the same behaviour through a UILabel inside an engine scene. Expected widths rest on
 * the simple measurer, where at font size 20 a narrow character is 10 wide and a wide one 20.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/ui/SimpleTextMeasurer.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITextLayout.h"

using namespace platform;

namespace {

const glm::vec4 White{1.0f};

struct ExpectedRun {
    std::string text;
    glm::vec4 color;
};

// Copies just the text and colour out of the parser's runs, so that expectations can be written as
// brace lists. The base colour is what text outside a colour tag receives.
std::vector<ExpectedRun> Parse(const std::string& text, const glm::vec4& base = White) {
    std::vector<ExpectedRun> out;
    for (const auto& r : UITextLayout::ParseMarkup(text, base)) {
        out.push_back({r.text, r.color});
    }
    return out;
}

// The size check is an ASSERT because the loop indexes both vectors by the same i. It returns from
// this helper only, so a caller looping over a table still goes on to its next row.
void ExpectRuns(const std::string& text, const std::vector<ExpectedRun>& expected,
                const glm::vec4& base = White) {
    SCOPED_TRACE(text);
    auto runs = Parse(text, base);
    ASSERT_EQ(runs.size(), expected.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, expected[i].text) << "run " << i;
        for (int c = 0; c < 4; ++c) {
            // The tolerance is far below one 8-bit colour step (1/255, about 0.0039), so a channel
            // that is off by one still fails.
            EXPECT_NEAR(runs[i].color[c], expected[i].color[c], 1e-4f) << "run " << i;
        }
    }
}

// Joins the runs of a line into one string, so colour changes vanish and only the break positions
// are compared. A wrap of 0 means no wrapping: only line feeds then break the text.
std::vector<std::string> LinesOf(const std::string& text, float wrap, float fontSize = 20.0f) {
    UITextLayout::Options o;
    o.fontSize = fontSize;
    o.wrapWidth = wrap;
    auto layout = UITextLayout::Build(text, White, o, SimpleTextMeasurer::Default());
    std::vector<std::string> out;
    for (const auto& line : layout.Lines()) {
        std::string s;
        for (const auto& r : line.runs) {
            s += r.text;
        }
        out.push_back(s);
    }
    return out;
}

const glm::vec4 Red{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 Green{0.0f, 1.0f, 0.0f, 1.0f};
const glm::vec4 Gold{240.0f / 255.0f, 240.0f / 255.0f, 0.0f, 1.0f};

} // namespace

TEST(UITextLayout, ColourTagsEndTagsAndOddBracketsParse) {
    struct Case {
        std::string text;
        std::vector<ExpectedRun> runs;
    };
    // Colours nest like a stack: in the row with r, g, r, w the first [-] returns from green to
    // red and the second to the base colour. [#] closes a colour just as [-] does. Dropping a tag
    // that changes nothing must not split the text, hence one run "xy", and a colour without text
    // gives no run. Similar brackets part ways: [FF00] and [#FFF] are removed, while [2013] and
    // [fff] stay visible.
    const std::vector<Case> cases = {
        {"plain", {{"plain", White}}},
        {"[FF0000]red", {{"red", Red}}},
        {"a[ff0000]b[-]c", {{"a", White}, {"b", Red}, {"c", White}}},
        {"[f0f000]Tier I[-] done", {{"Tier I", Gold}, {" done", White}}},
        {"[ff0000]r[00ff00]g[-]r[-]w", {{"r", Red}, {"g", Green}, {"r", Red}, {"w", White}}},
        {"[ff0000]r[#]w", {{"r", Red}, {"w", White}}},
        {"[FF000080]half", {{"half", {1.0f, 0.0f, 0.0f, 128.0f / 255.0f}}}},
        {"[#FF0000]web[#]w", {{"web", Red}, {"w", White}}},
        // Tags that cannot be drawn are dropped.
        {"x[-]y", {{"xy", White}}},
        {"[#]end", {{"end", White}}},
        {"[ff0000]r[-]w[#]", {{"r", Red}, {"w", White}}},
        {"[GG0000]no", {{"no", White}}},
        {"[FF00]short", {{"short", White}}},
        {"[#FFF]hash", {{"hash", White}}},
        {"[b]bold[/b] [url=x]link[/url]", {{"bold link", White}}},
        // Not tags: shown as they are.
        {"[FF0000", {{"[FF0000", White}}},
        {"[]", {{"[]", White}}},
        {"[Boss] [2013] [fff]", {{"[Boss] [2013] [fff]", White}}},
        {"[ff0000 ]x", {{"[ff0000 ]x", White}}},
        {"[ff0000][-]", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        ExpectRuns(c.text, c.runs);
    }
}

// A six-digit tag replaces only red, green and blue. Its alpha comes from the base, so "b" is pure
// green at 0.5 and fades together with the untagged "a".
TEST(UITextLayout, TagColoursTakeTheLabelAlphaAndPlainTextItsColour) {
    glm::vec4 base{0.2f, 0.4f, 0.6f, 0.5f};
    ExpectRuns("a[00FF00]b", {{"a", base}, {"b", {0.0f, 1.0f, 0.0f, 0.5f}}}, base);
}

// With the third argument false, the whole string comes back as one run. StripMarkup removes what
// the parser treats as a tag and leaves other brackets, so "[q]" survives.
TEST(UITextLayout, MarkupOffKeepsTagsAsText) {
    auto runs = UITextLayout::ParseMarkup("[ff0000]x[-]", White, false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "[ff0000]x[-]");
    EXPECT_EQ(UITextLayout::StripMarkup("[ff0000]x[-] [q]"), "x [q]");
}

TEST(UITextLayout, BreaksLinesAtFeedsSpacesAndWideCharacters) {
    // Font 20: a narrow character is 10 wide, a wide one 20.
    struct Case {
        std::string text;
        float wrap;
        std::vector<std::string> lines;
    };
    // At wrap 60, "hello" takes 50 and the space 10, so "w" would reach 70 and the line breaks at
    // the space, which belongs to neither line. At 110 the eleven characters fit exactly, so the
    // limit is inclusive. A word wider than the line is cut between characters, and a line takes
    // at least one character even when that is too wide ("x" at wrap 5), which keeps the breaking
    // from stalling. Empty text gives no lines, but an empty line between two feeds is kept.
    const std::vector<Case> cases = {
        {"one\ntwo", 0.0f, {"one", "two"}},
        {"one\r\ntwo", 0.0f, {"one", "two"}},
        {"a\n\nb", 0.0f, {"a", "", "b"}},
        {"hello world", 0.0f, {"hello world"}},
        {"hello world", 60.0f, {"hello", "world"}},
        {"hello world", 110.0f, {"hello world"}},
        {"hello   world", 60.0f, {"hello", "world"}},
        {"abcdefgh", 50.0f, {"abcde", "fgh"}},
        {"ab cdefghij", 50.0f, {"ab", "cdefg", "hij"}},
        {"\xE4\xB8\x80\xE4\xBA\x8C\xE4\xB8\x89\xE5\x9B\x9B",
         40.0f,
         {"\xE4\xB8\x80\xE4\xBA\x8C", "\xE4\xB8\x89\xE5\x9B\x9B"}},
        {"x", 5.0f, {"x"}},
        {"", 50.0f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LinesOf(c.text, c.wrap), c.lines);
    }
}

// The break falls inside the red run "cd ef", so both halves must stay red while the space between
// them disappears. The font size is left at its default; the expected split needs five characters
// to fit in 60 and eight not to.
TEST(UITextLayout, WrappedRunsKeepTheirColoursAcrossLines) {
    UITextLayout::Options o;
    o.wrapWidth = 60.0f;
    auto layout =
        UITextLayout::Build("ab [ff0000]cd ef[-] gh", White, o, SimpleTextMeasurer::Default());
    ASSERT_EQ(layout.Lines().size(), 2u);
    const auto& first = layout.Lines()[0].runs;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].text, "ab ");
    EXPECT_EQ(first[1].text, "cd");
    EXPECT_EQ(first[1].color, Red);
    const auto& second = layout.Lines()[1].runs;
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].text, "ef");
    EXPECT_EQ(second[0].color, Red);
    // This space comes after [-], so it opens the white run instead of closing the red one.
    EXPECT_EQ(second[1].text, " gh");
}

TEST(UITextLayout, AlignsLinesAndReportsTheBlockSize) {
    UITextLayout::Options o;
    o.fontSize = 20.0f;
    o.lineSpacing = 4.0f;
    o.blockWidth = 100.0f;
    struct Case {
        UITextAlignment alignment;
        float x0, x1;
    };
    // The lines are 40 and 20 wide in a block of 100. Centring gives (100 - 40) / 2 = 30 and (100
    // - 20) / 2 = 40; right alignment gives 100 - 40 = 60 and 100 - 20 = 80.
    for (const auto& c : std::vector<Case>{{UITextAlignment::Left, 0.0f, 0.0f},
                                           {UITextAlignment::Center, 30.0f, 40.0f},
                                           {UITextAlignment::Right, 60.0f, 80.0f}}) {
        o.alignment = c.alignment;
        auto layout = UITextLayout::Build("abcd\nef", White, o, SimpleTextMeasurer::Default());
        ASSERT_EQ(layout.Lines().size(), 2u);
        EXPECT_FLOAT_EQ(layout.Lines()[0].x, c.x0);
        EXPECT_FLOAT_EQ(layout.Lines()[1].x, c.x1);
        // One line height of 20 plus the spacing of 4.
        EXPECT_FLOAT_EQ(layout.Lines()[1].y, 24.0f);
        // The size is that of the text, not of the block: the widest line is 40, and the height is
        // 20 + 4 + 20 = 44 with no spacing after the last line.
        EXPECT_EQ(layout.Size(), glm::vec2(40.0f, 44.0f));
    }
}

// DecodeUtf8 moves the index past what it read. Bad input yields the replacement character U+FFFD
// and moves it by a single byte, so decoding always gets further and the next byte is looked at
// afresh. The cases are a lead byte cut off by the end of the string and an overlong form of "/".
TEST(UITextLayout, MalformedUtf8CountsOneCharacterPerByte) {
    std::string bad = "a\xC3";
    size_t i = 1;
    EXPECT_EQ(UITextLayout::DecodeUtf8(bad, i), 0xFFFDu);
    EXPECT_EQ(i, 2u);
    std::string overlong = "\xC0\xAF";
    i = 0;
    EXPECT_EQ(UITextLayout::DecodeUtf8(overlong, i), 0xFFFDu);
    EXPECT_EQ(i, 1u);
    EXPECT_FLOAT_EQ(SimpleTextMeasurer::Default().MeasureWidth("a\xE4\xB8\x80", 20.0f), 30.0f);
}

TEST(UILabel, WrapsAtItsWidthAndMeasuresZeroSides) {
    Engine engine;
    GameObject* root = engine.CreateObject("UIRoot");
    root->AddComponent<UIRoot>();
    GameObject* o = engine.CreateObject("Label", root);
    auto* label = o->AddComponent<UILabel>();
    label->SetFontSize(20.0f);
    label->SetText("[ff0000]hello[-] world");
    // No width is set yet, so the label measures its text: eleven visible characters of 10 by one
    // line of 20. The tags add nothing.
    EXPECT_EQ(label->GetSize(), glm::vec2(110.0f, 20.0f));
    EXPECT_EQ(label->GetPrintedText(), "hello world");

    label->SetWidth(60.0f);
    EXPECT_EQ(label->GetPrintedText(), "hello\nworld");
    // The set width of 60 is reported although the widest line is only 50; the height is still
    // measured, as two lines of 20.
    EXPECT_EQ(label->GetSize(), glm::vec2(60.0f, 40.0f));
    auto runs = label->GetParsedRuns();
    ASSERT_EQ(runs.size(), 2u);
    // The first index is the line, the second the run within it.
    EXPECT_EQ(runs[0][0].color, Red);

    label->SetMaxWidth(200.0f); // maxWidth wins over the width
    EXPECT_EQ(label->GetPrintedText(), "hello world");
}
