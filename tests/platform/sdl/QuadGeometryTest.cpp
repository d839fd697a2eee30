#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/backend/sdl/QuadGeometry.h"

using namespace platform;

namespace {

float Area(const glm::vec4& r) {
    return (r.z - r.x) * (r.w - r.y);
}

float TriangleArea(const FanTriangle& t) {
    glm::vec2 a = t.st[1] - t.st[0];
    glm::vec2 b = t.st[2] - t.st[0];
    return 0.5f * std::fabs(a.x * b.y - a.y * b.x);
}

} // namespace

TEST(QuadGeometry, WorldCornersFollowPivotScaleAndATurnedObject) {
    // A 2x1 sprite with its pivot at the bottom centre, at (3, 1).
    glm::mat4 at = glm::translate(glm::mat4(1.0f), glm::vec3(3.0f, 1.0f, 0.0f));
    auto c = QuadGeometry::WorldCorners(at, {2.0f, 1.0f}, {0.5f, 0.0f}, {1.0f, 1.0f});
    EXPECT_EQ(glm::vec2(c[0]), glm::vec2(2.0f, 1.0f)); // bottom-left
    EXPECT_EQ(glm::vec2(c[2]), glm::vec2(4.0f, 2.0f)); // top-right

    // Turned 180 degrees about y, the image's left edge lies on the world's right.
    glm::mat4 turned = glm::rotate(at, glm::radians(180.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    auto t = QuadGeometry::WorldCorners(turned, {2.0f, 1.0f}, {0.5f, 0.0f}, {1.0f, 1.0f});
    EXPECT_NEAR(t[0].x, 4.0f, 1e-5f);
    EXPECT_NEAR(t[3].x, 2.0f, 1e-5f);

    // A sprite scale of 2 doubles the size about the pivot.
    auto s = QuadGeometry::WorldCorners(at, {2.0f, 1.0f}, {0.5f, 0.0f}, {2.0f, 2.0f});
    EXPECT_EQ(glm::vec2(s[2]), glm::vec2(5.0f, 3.0f));
}

TEST(QuadGeometry, ScrolledTextureIsCutIntoPiecesThatTileTheTarget) {
    struct Case {
        glm::vec2 offset;
        size_t pieces;
    };
    for (const Case& c : std::vector<Case>{{{0.0f, 0.0f}, 1},
                                           {{0.25f, 0.0f}, 2},
                                           {{0.0f, -0.75f}, 2},
                                           {{1.25f, 0.5f}, 4},
                                           {{3.0f, 0.0f}, 1}}) {
        auto pieces = QuadGeometry::Scrolled(c.offset);
        ASSERT_EQ(pieces.size(), c.pieces) << c.offset.x << " " << c.offset.y;
        float target = 0.0f;
        float image = 0.0f;
        for (const auto& p : pieces) {
            target += Area(p.st);
            image += Area(p.uv);
            // Each piece shows as much image as it covers: no stretching.
            EXPECT_NEAR(p.st.z - p.st.x, p.uv.z - p.uv.x, 1e-6f);
            EXPECT_NEAR(p.st.w - p.st.y, p.uv.w - p.uv.y, 1e-6f);
        }
        EXPECT_NEAR(target, 1.0f, 1e-6f);
        EXPECT_NEAR(image, 1.0f, 1e-6f);
    }
    // Scrolled a quarter to the left, the target's left edge shows the image at a quarter.
    auto p = QuadGeometry::Scrolled({0.25f, 0.0f});
    EXPECT_FLOAT_EQ(p[0].st.x, 0.0f);
    EXPECT_FLOAT_EQ(p[0].uv.x, 0.25f);
}

TEST(QuadGeometry, SlicedKeepsBordersAndStretchesTheMiddle) {
    // A 64-pixel image with 16-pixel borders over a 240x90 target at one pixel per pixel.
    auto pieces = QuadGeometry::Sliced({64, 64}, {16, 16, 16, 16}, {240, 90}, {1, 1});
    ASSERT_EQ(pieces.size(), 9u);
    const auto& corner = pieces[0]; // bottom-left
    EXPECT_FLOAT_EQ(corner.st.z * 240.0f, 16.0f);
    EXPECT_FLOAT_EQ(corner.st.w * 90.0f, 16.0f);
    EXPECT_FLOAT_EQ(corner.uv.z, 0.25f);
    const auto& middle = pieces[4];
    EXPECT_FLOAT_EQ(middle.uv.x, 0.25f);
    EXPECT_FLOAT_EQ(middle.uv.z, 0.75f);

    // Borders wider than the target shrink in proportion; the middle column vanishes.
    auto narrow = QuadGeometry::Sliced({64, 64}, {16, 16, 16, 16}, {20, 90}, {1, 1});
    EXPECT_EQ(narrow.size(), 6u);
    EXPECT_FLOAT_EQ(narrow[0].st.z, 0.5f);

    // No border: the whole image in one piece.
    EXPECT_EQ(QuadGeometry::Sliced({64, 64}, {0, 0, 0, 0}, {100, 100}, {1, 1}).size(), 1u);
    EXPECT_TRUE(QuadGeometry::Sliced({64, 64}, {8, 8, 8, 8}, {0, 100}, {1, 1}).empty());
}

TEST(QuadGeometry, FilledShowsTheFractionFromTheRightSide) {
    struct Case {
        UIFillDirection direction;
        float amount;
        bool invert;
        glm::vec4 rect;
    };
    const std::vector<Case> cases{
        {UIFillDirection::Horizontal, 0.3f, false, {0.0f, 0.0f, 0.3f, 1.0f}},
        {UIFillDirection::Horizontal, 0.3f, true, {0.7f, 0.0f, 1.0f, 1.0f}},
        {UIFillDirection::Vertical, 0.25f, false, {0.0f, 0.0f, 1.0f, 0.25f}},
        {UIFillDirection::Vertical, 0.25f, true, {0.0f, 0.75f, 1.0f, 1.0f}},
        {UIFillDirection::Horizontal, 7.0f, false, {0.0f, 0.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        auto p = QuadGeometry::Filled(c.direction, c.amount, c.invert);
        ASSERT_EQ(p.size(), 1u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(p[0].st[i], c.rect[i], 1e-6f);
        }
        EXPECT_EQ(p[0].st, p[0].uv) << "a fill crops the image, it does not squeeze it";
    }
    EXPECT_TRUE(QuadGeometry::Filled(UIFillDirection::Horizontal, 0.0f, false).empty());
    EXPECT_TRUE(QuadGeometry::Filled(UIFillDirection::Vertical, std::nanf(""), false).empty());
}

TEST(QuadGeometry, RadialFillTurnsClockwiseFromTwelveOClock) {
    for (float f : {0.125f, 0.25f, 0.5f, 0.625f, 1.0f}) {
        auto fan = QuadGeometry::RadialFill(f, false);
        float area = 0.0f;
        for (const auto& t : fan) {
            area += TriangleArea(t);
        }
        // At multiples of an eighth the pie's share of the square is the fraction itself.
        EXPECT_NEAR(area, f, 1e-5f) << f;
    }
    // A quarter covers the top-right quadrant; inverted, the top-left one.
    for (bool invert : {false, true}) {
        for (const auto& t : QuadGeometry::RadialFill(0.25f, invert)) {
            for (const auto& p : t.st) {
                EXPECT_GE(p.y, 0.5f - 1e-6f);
                if (invert) {
                    EXPECT_LE(p.x, 0.5f + 1e-6f);
                } else {
                    EXPECT_GE(p.x, 0.5f - 1e-6f);
                }
            }
        }
    }
    EXPECT_TRUE(QuadGeometry::RadialFill(0.0f, false).empty());
}

TEST(QuadGeometry, TrimmedPiecesKeepOnlyTheVisiblePartInPlace) {
    // The visible part is the middle half of the image across, the lower half up.
    const glm::vec4 trim{0.25f, 0.0f, 0.75f, 0.5f};
    auto whole = QuadGeometry::Trimmed(QuadPiece{}, trim);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->st, trim) << "drawn where it lies in the whole image";
    EXPECT_EQ(whole->uv, glm::vec4(0.0f, 0.0f, 1.0f, 1.0f)) << "all of the trimmed image";

    // The right half of a target showing the image's right half: a quarter of the trimmed
    // image, at the target's three quarters.
    auto right = QuadGeometry::Trimmed({{0.5f, 0.0f, 1.0f, 1.0f}, {0.5f, 0.0f, 1.0f, 1.0f}}, trim);
    ASSERT_TRUE(right);
    EXPECT_FLOAT_EQ(right->st.x, 0.5f);
    EXPECT_FLOAT_EQ(right->st.z, 0.75f);
    EXPECT_FLOAT_EQ(right->uv.x, 0.5f);
    EXPECT_FLOAT_EQ(right->uv.z, 1.0f);

    EXPECT_FALSE(QuadGeometry::Trimmed({{0, 0, 1, 1}, {0.8f, 0.0f, 1.0f, 1.0f}}, trim))
        << "a piece of empty border draws nothing";
}

TEST(QuadGeometry, ClippedTriangleStaysInsideTheTrimAndKeepsItsArea) {
    const glm::vec4 trim{0.25f, 0.25f, 0.75f, 0.75f};
    FanTriangle big{{glm::vec2(0.0f, 0.0f), glm::vec2(1.0f, 0.0f), glm::vec2(0.0f, 1.0f)}};
    float area = 0.0f;
    for (const auto& t : QuadGeometry::Clipped(big, trim)) {
        for (const auto& p : t.st) {
            EXPECT_GE(p.x, 0.25f - 1e-6f);
            EXPECT_LE(p.x, 0.75f + 1e-6f);
            EXPECT_GE(p.y, 0.25f - 1e-6f);
            EXPECT_LE(p.y, 0.75f + 1e-6f);
        }
        area += TriangleArea(t);
    }
    // The middle square (0.25) less its corner beyond the diagonal (half of 0.5 x 0.5).
    EXPECT_NEAR(area, 0.125f, 1e-5f);
    FanTriangle outside{{glm::vec2(0.8f, 0.8f), glm::vec2(1.0f, 0.8f), glm::vec2(0.8f, 1.0f)}};
    EXPECT_TRUE(QuadGeometry::Clipped(outside, trim).empty());
}
