/*
 * Checks the two static helpers of TextMesh that need no engine: the one that reads an anchor name
 * and the one that turns an anchor into a pivot. The table runs through nine anchors, three rows
 * by three columns.
 */
#include <gtest/gtest.h>

#include "platform/fx/TextMesh.h"

using namespace platform;

TEST(TextMesh, AnchorsPlaceTheBlockAroundTheOrigin) {
    struct Case {
        const char* name;
        TextAnchor anchor;
        glm::vec2 pivot;
    };
    // The pivot's x goes from 0 at the left to 1 at the right, its y from 0 at the lower edge to 1
    // at the upper.
    const Case cases[] = {
        {"upperLeft", TextAnchor::UpperLeft, {0.0f, 1.0f}},
        {"upperCenter", TextAnchor::UpperCenter, {0.5f, 1.0f}},
        {"upperRight", TextAnchor::UpperRight, {1.0f, 1.0f}},
        {"middleLeft", TextAnchor::MiddleLeft, {0.0f, 0.5f}},
        {"middleCenter", TextAnchor::MiddleCenter, {0.5f, 0.5f}},
        {"middleRight", TextAnchor::MiddleRight, {1.0f, 0.5f}},
        {"lowerLeft", TextAnchor::LowerLeft, {0.0f, 0.0f}},
        {"lowerCenter", TextAnchor::LowerCenter, {0.5f, 0.0f}},
        {"lowerRight", TextAnchor::LowerRight, {1.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TextMesh::ParseAnchor(c.name), c.anchor);
        EXPECT_EQ(TextMesh::AnchorPivot(c.anchor), c.pivot);
    }
    // Case does not matter, but an unknown word gives no value, so a caller can choose its own
    // fallback.
    EXPECT_EQ(TextMesh::ParseAnchor("LOWERRIGHT"), TextAnchor::LowerRight);
    EXPECT_EQ(TextMesh::ParseAnchor("center"), std::nullopt);
}
