/*
 * Checks that a label whose colour keeps changing gives the same layout as one built from nothing
 * in that colour. One label per text goes through a list of colours, and after each change its
 * layout is compared with a fresh build, line by line and run by run.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/SimpleTextMeasurer.h"
#include "platform/ui/UILabel.h"

namespace {

using namespace platform;

// A fading label (a floating text's) recolours its cached lines instead of laying them out
// again; what it prints must stay exactly what a fresh layout at that colour gives.
void ExpectSameLayout(const UITextLayout& got, const UITextLayout& want, const std::string& at) {
    // Stops before the loop indexes lines that got does not have. The comparisons are exact, with
    // no tolerance.
    ASSERT_EQ(got.Lines().size(), want.Lines().size()) << at;
    EXPECT_EQ(got.Size(), want.Size()) << at;
    for (size_t i = 0; i < want.Lines().size(); ++i) {
        const UITextLine& g = got.Lines()[i];
        const UITextLine& w = want.Lines()[i];
        EXPECT_EQ(g.x, w.x) << at;
        EXPECT_EQ(g.y, w.y) << at;
        ASSERT_EQ(g.runs.size(), w.runs.size()) << at << " line " << i;
        for (size_t k = 0; k < w.runs.size(); ++k) {
            EXPECT_EQ(g.runs[k].text, w.runs[k].text) << at;
            EXPECT_EQ(g.runs[k].color, w.runs[k].color) << at << " run " << k;
            EXPECT_EQ(g.runs[k].width, w.runs[k].width) << at;
        }
    }
}

TEST(UILabel, FadingPrintsWhatAFreshLayoutAtThatColourPrints) {
    // Covers plain text, nested colour tags with and without their own alpha, a tag equal to one
    // of the label's colours, wrapping, and empty text.
    const char* texts[] = {
        "Critical hit for 1234 damage",
        "[ff0000]red [00ff0080]half green[-] red again[-] plain",
        "[ffffff]same as the label[-] then the label",
        "a long line that wraps at the label's width, twice or more",
        "",
    };
    // The order matters, as the label carries over from one colour to the next. Alpha drops to 0
    // and comes back to 0.7, which scaling the previous alpha could not do, and 1e-30 tries the
    // same just above zero.
    const glm::vec4 colors[] = {
        {1.0f, 1.0f, 1.0f, 1.0f},   {1.0f, 1.0f, 1.0f, 0.5f}, {1.0f, 1.0f, 1.0f, 0.123f},
        {1.0f, 1.0f, 1.0f, 0.0f},   {1.0f, 1.0f, 1.0f, 0.7f}, {0.2f, 0.4f, 1.0f, 0.7f},
        {0.2f, 0.4f, 1.0f, 1e-30f}, {0.2f, 0.4f, 1.0f, 0.3f},
    };
    for (const char* text : texts) {
        UILabel label;
        label.SetMeasurer(&SimpleTextMeasurer::Default());
        label.SetText(text);
        label.SetMaxWidth(150.0f);
        for (const glm::vec4& c : colors) {
            label.SetColor(c);
            UITextLayout::Options o;
            // The fresh build must use the label's own font size and wrap width, or the two would
            // differ for reasons other than colour.
            o.fontSize = label.GetFontSize();
            o.wrapWidth = 150.0f;
            UITextLayout want = UITextLayout::Build(text, c, o, SimpleTextMeasurer::Default());
            ExpectSameLayout(label.GetLayout(), want,
                             std::string(text) + " at alpha " + std::to_string(c.a));
        }
    }
}

} // namespace
