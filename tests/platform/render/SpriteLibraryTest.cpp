/*
 * Feeds sprite lists to SpriteLibrary as XML text and checks what it keeps, what it falls back to
 * and what it logs. An entry with a bad name, file or rect is dropped, while a bad optional
 * setting costs only that setting. Most tests need no image on disk, since an entry is kept even
 * when its file is missing; the image size test writes real files into a temporary folder and
 * roots its Resources there.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/log/Log.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/resources/Resources.h"
#include "prefs/TempFolder.h"

using namespace platform;

namespace {

std::string Library(const std::string& sprite) {
    return "<sprites>" + sprite + "</sprites>";
}

} // namespace

// One bad sprite per case, so a count of zero shows that this very entry was refused. The cases
// cover paths that climb out with either kind of slash or start at the root, a missing name or
// file, and rects read as x, y, width, height: "0 0 64 0" has no height and "-1 0 64 64" starts
// left of the image.
TEST(SpriteLibrary, BadSpritesAreLoggedWithTheFileAndLeftOut) {
    struct Case {
        const char* sprite;
        const char* logged;
    };
    const Case cases[] = {
        {R"(<sprite name="Up" file="../secret.png"/>)", "is outside Sprites/"},
        {R"(<sprite name="Abs" file="/etc/secret.png"/>)", "is outside Sprites/"},
        {R"(<sprite name="Back" file="..\secret.png"/>)", "is outside Sprites/"},
        {R"(<sprite file="a.png"/>)", "a sprite needs a name and a file"},
        {R"(<sprite name="NoFile"/>)", "a sprite needs a name and a file"},
        {R"(<sprite name="Neg" file="a.png" rect="0 0 -64 64"/>)", "rect \"0 0 -64 64\""},
        {R"(<sprite name="Flat" file="a.png" rect="0 0 64 0"/>)", "rect \"0 0 64 0\""},
        {R"(<sprite name="Left" file="a.png" rect="-1 0 64 64"/>)", "rect \"-1 0 64 64\""},
        {R"(<sprite name="Huge" file="a.png" rect="0 0 100000 64"/>)", "rect \"0 0 100000 64\""},
        {R"(<sprite name="Inf" file="a.png" rect="0 0 inf 64"/>)", "rect \"0 0 inf 64\""},
        {R"(<sprite name="Nan" file="a.png" rect="nan 0 64 64"/>)", "rect \"nan 0 64 64\""},
    };
    for (const Case& c : cases) {
        Resources resources;
        SpriteLibrary library;
        // The capture has to exist before LoadText runs, and a fresh one per case keeps an earlier
        // case's lines from satisfying the checks.
        LogCapture log;
        library.LoadText(Library(c.sprite), "Sprites/Units.sprites.xml", resources);
        EXPECT_EQ(library.Count(), 0u) << c.sprite;
        EXPECT_TRUE(log.Contains(c.logged)) << c.sprite;
        EXPECT_TRUE(log.Contains("Units.sprites.xml")) << c.sprite;
    }
}

// Each case spoils one attribute, yet all four settings are checked: the spoiled one must take its
// default, and the others, not given, must have theirs. The defaults are no size, 200 ppu, a
// centred pivot and no border.
TEST(SpriteLibrary, UnreadableOptionalSettingsFallBackAndTheSpriteIsKept) {
    struct Case {
        const char* attributes;
        const char* logged;
    };
    const Case cases[] = {
        {R"(size="100000 100000")", "size \"100000 100000\""},
        {R"(size="0 64")", "size \"0 64\""},
        {R"(size="-5 -5")", "size \"-5 -5\""},
        {R"(ppu="0")", "ppu must be above 0"},
        {R"(ppu="-3")", "ppu must be above 0"},
        {R"(ppu="nan")", "\"ppu\" = \"nan\""},
        {R"(ppu="inf")", "\"ppu\" = \"inf\""},
        {R"(pivot="inf 0")", "\"pivot\" = \"inf 0\""},
        {R"(border="-4 0 0 0")", "negative border"},
        {R"(border="nan 1 1 1")", "\"border\" = \"nan 1 1 1\""},
    };
    for (const Case& c : cases) {
        Resources resources;
        SpriteLibrary library;
        LogCapture log;
        library.LoadText(
            Library(std::string("<sprite name=\"S\" file=\"a.svg\" ") + c.attributes + "/>"),
            "Sprites/UI.sprites.xml", resources);
        const SpriteInfo* s = library.Find("S");
        ASSERT_NE(s, nullptr) << c.attributes;
        // Exactly one error, so a bad value is neither passed over silently nor reported twice.
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.attributes;
        EXPECT_TRUE(log.Contains(c.logged)) << c.attributes;
        EXPECT_FALSE(s->size.has_value()) << c.attributes;
        EXPECT_FLOAT_EQ(s->ppu, 200.0f) << c.attributes;
        EXPECT_EQ(s->pivot, glm::vec2(0.5f)) << c.attributes;
        EXPECT_EQ(s->border, glm::vec4(0.0f)) << c.attributes;
    }
}

// Coin is listed twice: the count stays 2, the first entry's file is kept and the repeat costs one
// warning, not an error. The pixel size comes from the rect's last two numbers for Coin, so "4 8
// 64 32" gives 64 by 32, and from the size attribute for Big.
TEST(SpriteLibrary, GoodSpritesReadEverySettingAndTheFirstOfTwoNamesIsKept) {
    Resources resources;
    SpriteLibrary library;
    LogCapture log;
    library.LoadText(Library(R"(<sprite name="Coin" file="UI/sheet.png" rect="4 8 64 32" ppu="100"
                                        pivot="0.5 0" border="1 2 3 4"/>
                                <sprite name="Big" file="UI/big.svg" size="512 256"/>
                                <sprite name="Coin" file="UI/other.png"/>)"),
                     "Sprites/UI.sprites.xml", resources);
    EXPECT_EQ(library.Count(), 2u);
    const SpriteInfo* coin = library.Find("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->file, "UI/sheet.png");
    EXPECT_EQ(coin->rect, glm::ivec4(4, 8, 64, 32));
    EXPECT_EQ(coin->pixelSize, glm::ivec2(64, 32));
    EXPECT_FLOAT_EQ(coin->ppu, 100.0f);
    EXPECT_EQ(coin->pivot, glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(coin->border, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(library.Find("Big")->pixelSize, glm::ivec2(512, 256));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(SpriteLibrary, ImageSizesOutsideTheLimitsAreLeftUnknown) {
    test::TempFolder tmp;
    auto dir = tmp.Path() / "Sprites";
    std::filesystem::create_directories(dir);
    // Writes only the first 24 bytes of a PNG, up to the end of the width and height. There is no
    // pixel data, so the sizes expected below must be readable from the header alone.
    auto png = [&](const char* name, uint32_t w, uint32_t h) {
        unsigned char header[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                    0,    0,   0,   13,  'I',  'H',  'D',  'R'};
        // PNG stores both numbers with the highest byte first: a width of 64 becomes 0, 0, 0, 64
        // at offsets 16 to 19, and the height follows at 20 to 23.
        for (int i = 0; i < 4; ++i) {
            header[16 + i] = static_cast<unsigned char>(w >> (24 - 8 * i));
            header[20 + i] = static_cast<unsigned char>(h >> (24 - 8 * i));
        }
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before the library reads it.
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<char*>(header), 24);
    };
    png("ok.png", 64, 32);
    // 0x80000000 is one more than a signed 32-bit int can hold, so it cannot be stored as a
    // positive ivec2 component.
    png("wide.png", 0x80000000u, 32);
    png("zero.png", 0, 32);
    std::ofstream(dir / "ok.svg") << R"(<svg width="48" height="24"/>)";
    std::ofstream(dir / "huge.svg") << R"(<svg width="1e30" height="24"/>)";
    std::ofstream(dir / "nan.svg") << R"(<svg width="nan" height="nan" viewBox="0 0 nan 3"/>)";
    std::ofstream(dir / "box.svg") << R"(<svg viewBox="0 0 30 20"/>)";
    Resources resources(tmp.Path());
    SpriteLibrary library;
    library.LoadText(
        Library(R"(<sprite name="ok" file="ok.png"/><sprite name="wide" file="wide.png"/>
        <sprite name="zero" file="zero.png"/><sprite name="svg" file="ok.svg"/>
        <sprite name="huge" file="huge.svg"/><sprite name="nan" file="nan.svg"/>
        <sprite name="box" file="box.svg"/><sprite name="gone" file="gone.png"/>)"),
        "Sprites/T.sprites.xml", resources);
    // A pixel size of 0 by 0 means unknown. The sprite must still be found in that case, even
    // "gone", which has no file at all. "box" has no width or height attribute and takes 30 by 20
    // from its viewBox.
    const std::pair<const char*, glm::ivec2> expected[] = {
        {"ok", {64, 32}}, {"wide", {0, 0}}, {"zero", {0, 0}},  {"svg", {48, 24}},
        {"huge", {0, 0}}, {"nan", {0, 0}},  {"box", {30, 20}}, {"gone", {0, 0}},
    };
    for (const auto& [name, size] : expected) {
        ASSERT_NE(library.Find(name), nullptr) << name;
        EXPECT_EQ(library.Find(name)->pixelSize, size) << name;
    }
}

// The sprite has a name and a file, but its tag is never closed, so the parse fails as a whole and
// nothing from the text is added.
TEST(SpriteLibrary, UnparsableFileIsOneLineAndAddsNothing) {
    Resources resources;
    SpriteLibrary library;
    LogCapture log;
    library.LoadText("<sprites><sprite name=\"a\" file=\"a.png\"></sprites>",
                     "Sprites/B.sprites.xml", resources);
    EXPECT_EQ(library.Count(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Sprite library Sprites/B.sprites.xml"));
}
