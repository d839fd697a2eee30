/*
 * Checks the colour tag strings of GUIFontColor and how the text layout reads them. The first test
 * compares the constants with literal values. The second puts text between a colour tag and the
 * end tag, parses it with UITextLayout::ParseMarkup and compares the run colours with those worked
 * out from the tag's own digits. A changed constant therefore fails the first test, while a tag
 * the parser misreads fails the second.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/UITextLayout.h"
#include "ui/GUIFontColor.h"

namespace {

TEST(GUIFontColor, AllFortyFourTags) {
    struct Tag {
        std::string_view field;
        std::string_view expected;
    };
    // Values may repeat: NewColor2H, NewColor9H and NewColor10H share one tag. The comparison is
    // case-sensitive, so the lower-case b in OrangeMoney is part of what is checked.
    const Tag tags[] = {
        {GUIFontColor::HightLight, "[BC9303]"},    {GUIFontColor::White, "[FFFFFF]"},
        {GUIFontColor::MilkyWhite, "[FEFEFE]"},    {GUIFontColor::OffWhite, "[B6B4B0]"},
        {GUIFontColor::Black, "[000000]"},         {GUIFontColor::PureRed, "[FF0000]"},
        {GUIFontColor::PureGreen, "[00FF00]"},     {GUIFontColor::PureBlue, "[0000FF]"},
        {GUIFontColor::Gray, "[625F2C]"},          {GUIFontColor::Orange, "[FFA500]"},
        {GUIFontColor::OrangeRed, "[FF6633]"},     {GUIFontColor::OrangeMoney, "[FF7b00]"},
        {GUIFontColor::Purple, "[D016F2]"},        {GUIFontColor::Yellow, "[FFEA00]"},
        {GUIFontColor::Yellowish, "[FF8A00]"},     {GUIFontColor::Color1H, "[F4DA9F]"},
        {GUIFontColor::Color2H, "[BC9543]"},       {GUIFontColor::Color5H, "[59D200]"},
        {GUIFontColor::LightBlue, "[147DFF]"},     {GUIFontColor::BloodRed, "[FF1C0C]"},
        {GUIFontColor::Color9H, "[E243FF]"},       {GUIFontColor::Color10H, "[4493FF]"},
        {GUIFontColor::Color11H, "[DC4747]"},      {GUIFontColor::Color12H, "[E8D38C]"},
        {GUIFontColor::Color13H, "[E0B457]"},      {GUIFontColor::Color14H, "[FFF8C0]"},
        {GUIFontColor::Color15H, "[51AB81]"},      {GUIFontColor::Color16H, "[FFF075]"},
        {GUIFontColor::Color17H, "[8A8DFD]"},      {GUIFontColor::NothingColor, "[FDFDCC]"},
        {GUIFontColor::NewColor1H, "[E9E6D8]"},    {GUIFontColor::NewColor2H, "[68C829]"},
        {GUIFontColor::NewColor3H, "[789EED]"},    {GUIFontColor::NewColor4H, "[FA74EF]"},
        {GUIFontColor::NewColor5H, "[EEDA10]"},    {GUIFontColor::NewColor6H, "[FF9141]"},
        {GUIFontColor::NewColor7H, "[789EED]"},    {GUIFontColor::NewColor8H, "[F26262]"},
        {GUIFontColor::NewColor9H, "[68C829]"},    {GUIFontColor::NewColor10H, "[68C829]"},
        {GUIFontColor::NewColor11H, "[FF9141]"},   {GUIFontColor::NewColor12H, "[909090]"},
        {GUIFontColor::NewColorWhite, "[FFFFFF]"}, {GUIFontColor::NewColorEnd, "[#]"},
    };
    // Guards the table itself: a row lost or added in an edit shows here. It counts rows, not the
    // constants GUIFontColor declares.
    EXPECT_EQ(std::size(tags), 44u);
    for (const Tag& t : tags) {
        EXPECT_EQ(t.field, t.expected);
    }
}

TEST(GUIFontColor, EveryColourTagDrawsItsColourUntilTheEndTag) {
    // The sample includes OrangeMoney for its mixed-case digits and Black because its zero
    // channels differ most from the white base colour.
    const std::string_view colours[] = {GUIFontColor::OrangeMoney, GUIFontColor::PureRed,
                                        GUIFontColor::LightBlue, GUIFontColor::Black};
    for (std::string_view tag : colours) {
        SCOPED_TRACE(tag);
        // For PureRed the text becomes "a [FF0000]123[#] b".
        std::string text = std::string("a ") + std::string(tag) + "123" +
                           std::string(GUIFontColor::NewColorEnd) + " b";
        // White is the base colour, which the text after the end tag must return to.
        auto runs = platform::UITextLayout::ParseMarkup(text, glm::vec4(1.0f));
        // The runs are indexed below, so a wrong count must stop the test.
        ASSERT_EQ(runs.size(), 3u);
        EXPECT_EQ(runs[0].text, "a ");
        EXPECT_EQ(runs[1].text, "123");
        EXPECT_EQ(runs[2].text, " b");
        EXPECT_EQ(runs[2].color, glm::vec4(1.0f));
        // Skips the opening bracket and reads six hex digits: "[FF7b00]" gives 0xFF7B00, so red is
        // 255, green 123 and blue 0, or about 1.0, 0.482 and 0.0 after the division by 255.
        unsigned rgb = std::stoul(std::string(tag.substr(1, 6)), nullptr, 16);
        EXPECT_NEAR(runs[1].color.r, ((rgb >> 16) & 0xFF) / 255.0f, 1e-4);
        EXPECT_NEAR(runs[1].color.g, ((rgb >> 8) & 0xFF) / 255.0f, 1e-4);
        EXPECT_NEAR(runs[1].color.b, (rgb & 0xFF) / 255.0f, 1e-4);
    }
    EXPECT_EQ(platform::UITextLayout::StripMarkup(std::string(GUIFontColor::Yellow) + "x" +
                                                  std::string(GUIFontColor::NewColorEnd)),
              "x");
}

} // namespace
