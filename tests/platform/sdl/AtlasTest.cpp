/*
 * Packs sprite sizes onto atlas pages and checks the places, then writes and reads the atlas index
 * and checks what survives. The packer tests share ExpectSound, which compares each placement with
 * its page's extent and each pair of placements with the padding. The index tests work in a
 * temporary folder: one sends entries out through Write and back through Read, the other reads XML
 * made by hand with wrong values in it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/backend/sdl/AtlasIndex.h"
#include "platform/backend/sdl/AtlasPacker.h"
#include "prefs/TempFolder.h"

using namespace platform;

namespace {

// The rect holds the position in x and y and the size in z and w, not a second corner.
struct Box {
    int page;
    glm::ivec4 rect;
};

bool Overlap(const Box& a, const Box& b, int gap) {
    if (a.page != b.page) {
        return false;
    }
    // The gap is added to the far edge of each box in turn, so boxes exactly the gap apart do not
    // count as overlapping. With a gap of 2, a box from 0 to 100 leaves room for the next at 102,
    // while one at 101 overlaps.
    return a.rect.x < b.rect.x + b.rect.z + gap && b.rect.x < a.rect.x + a.rect.z + gap &&
           a.rect.y < b.rect.y + b.rect.w + gap && b.rect.y < a.rect.y + a.rect.w + gap;
}

// Every placement inside its page's extent, no two closer than the padding.
void ExpectSound(const AtlasPacker& packer, const std::vector<glm::ivec2>& sizes,
                 const std::vector<AtlasPacker::Placement>& places, int padding) {
    // The loop below indexes both lists together, so their lengths must agree. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    ASSERT_EQ(places.size(), sizes.size());
    std::vector<Box> boxes;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const auto& p = places[i];
        ASSERT_GE(p.page, 0);
        ASSERT_LT(p.page, static_cast<int>(packer.PageSizes().size()));
        // The page number is checked against the list of pages just before, or this lookup could
        // run past its end.
        glm::ivec2 extent = packer.PageSizes()[static_cast<size_t>(p.page)];
        EXPECT_GE(p.position.x, 0);
        EXPECT_GE(p.position.y, 0);
        EXPECT_LE(p.position.x + sizes[i].x, extent.x) << "sprite " << i;
        EXPECT_LE(p.position.y + sizes[i].y, extent.y) << "sprite " << i;
        boxes.push_back({p.page, {p.position, sizes[i]}});
    }
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(Overlap(boxes[i], boxes[j], padding)) << "sprites " << i << ", " << j;
        }
    }
}

} // namespace

TEST(AtlasPacker, PacksManySpritesWithoutOverlapOntoFewPages) {
    std::vector<glm::ivec2> sizes;
    for (int i = 0; i < 300; ++i) {
        // The remainders scatter the sizes without a random source, so each run packs the same
        // set: widths from 20 to 199 and heights from 16 to 165, all well within a 1024 page.
        sizes.emplace_back(20 + (i * 37) % 180, 16 + (i * 53) % 150);
    }
    AtlasPacker packer(1024, 2);
    auto places = packer.Pack(sizes);
    ExpectSound(packer, sizes, places, 2);
    long long area = 0;
    for (auto s : sizes) {
        area += static_cast<long long>(s.x) * s.y;
    }
    // Shelves waste some room, but not half of it.
    EXPECT_LE(static_cast<long long>(packer.PageSizes().size()) * 1024 * 1024, area * 2);
}

TEST(AtlasPacker, OversizedSpriteGetsItsOwnPageAndTheShelfStaysOpen) {
    AtlasPacker packer(256, 2);
    auto a = packer.Add({100, 100});
    // Wider than the 256 page, so it gets page 1 at exactly its own size. The next small sprite
    // must still go back to page 0.
    auto big = packer.Add({300, 50});
    auto b = packer.Add({100, 100});
    EXPECT_EQ(a.page, 0);
    EXPECT_EQ(big.page, 1);
    EXPECT_EQ(packer.PageSizes()[1], glm::ivec2(300, 50));
    EXPECT_EQ(b.page, 0);
    // The first sprite takes 100 pixels and the padding 2, so the next on the same shelf starts at
    // 102.
    EXPECT_EQ(b.position, glm::ivec2(102, 0));
}

TEST(AtlasPacker, AddingOneByOneOpensNewShelvesAndPages) {
    AtlasPacker packer(128, 2);
    std::vector<glm::ivec2> sizes(12, glm::ivec2(60, 60));
    std::vector<AtlasPacker::Placement> places;
    for (auto s : sizes) {
        places.push_back(packer.Add(s));
    }
    ExpectSound(packer, sizes, places, 2);
    // Two 60-pixel sprites fit on a 128 shelf, two shelves on a page: four per page.
    EXPECT_EQ(packer.PageSizes().size(), 3u);
    // The third sprite opens the second shelf, below 60 pixels of sprite and 2 of padding.
    EXPECT_EQ(places[2].position, glm::ivec2(0, 62));
}

TEST(AtlasIndex, RoundTripsPagesAndEntries) {
    test::TempFolder dir;
    AtlasIndex out;
    out.AddPage({"atlas-0.png", {512, 256}});
    // This hash has its top bit set, so it comes back right only if it is written and read as an
    // unsigned 64-bit number.
    out.AddEntry("Coin", {0, {2, 4, 30, 40}, {}, 0xfedcba9876543210ull});
    out.AddEntry("Unit", {0, {40, 4, 60, 90}, {48, 30, 200, 150}, 7});
    std::string error;
    ASSERT_TRUE(out.Write(dir.Path(), error)) << error;

    AtlasIndex in;
    ASSERT_TRUE(in.Read(dir.Path(), error)) << error;
    ASSERT_EQ(in.Pages().size(), 1u);
    EXPECT_EQ(in.Pages()[0].file, "atlas-0.png");
    EXPECT_EQ(in.Pages()[0].size, glm::ivec2(512, 256));
    const AtlasIndex::Entry* e = in.Find("Coin");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->rect, glm::ivec4(2, 4, 30, 40));
    EXPECT_EQ(e->hash, 0xfedcba9876543210ull);
    EXPECT_EQ(e->trim, glm::ivec4(0)) << "a sprite kept whole has no trim";
    const AtlasIndex::Entry* unit = in.Find("Unit");
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->trim, glm::ivec4(48, 30, 200, 150));
}

TEST(AtlasIndex, DropsEntriesOutsideTheirPageAndRefusesBadFiles) {
    test::TempFolder dir;
    {
        // The inner scope closes the stream, so the whole text is on disk before Read opens the
        // file.
        std::ofstream f(dir.Path() / AtlasIndex::FileName);
        // Only the first sprite holds up. TooWide ends at 10 + 64 = 74 on a 64 page, NoPage names
        // page 3 where there is only page 0, BadHash has no number for a hash, and TrimTooSmall
        // would reach 60 + 8 = 68 in a whole image 64 wide.
        f << R"(<atlas version="1"><page file="atlas-0.png" width="64" height="64"/>
            <sprite name="Fits" page="0" rect="0 0 64 64" hash="1"/>
            <sprite name="TooWide" page="0" rect="10 0 64 64" hash="2"/>
            <sprite name="NoPage" page="3" rect="0 0 8 8" hash="3"/>
            <sprite name="BadHash" page="0" rect="0 0 8 8" hash="xyz"/>
            <sprite name="TrimTooSmall" page="0" rect="0 0 8 8" trim="60 0 64 64" hash="4"/>
            </atlas>)";
    }
    AtlasIndex in;
    std::string error;
    // Bad entries are dropped one by one; they do not make the read fail.
    ASSERT_TRUE(in.Read(dir.Path(), error)) << error;
    EXPECT_EQ(in.Entries().size(), 1u);
    EXPECT_NE(in.Find("Fits"), nullptr);

    {
        std::ofstream f(dir.Path() / AtlasIndex::FileName);
        // A page file that leads out of the atlas folder makes the whole read fail, unlike a bad
        // sprite entry.
        f << R"(<atlas version="1"><page file="../../etc/passwd" width="64" height="64"/></atlas>)";
    }
    EXPECT_FALSE(in.Read(dir.Path(), error));
    EXPECT_FALSE(in.Read(dir.Path() / "missing", error));
    EXPECT_NE(error.find("atlas.xml"), std::string::npos);
}
