/*
 * Reads a text mesh's settings and turns anchors into pivots and names into anchors. Configure
 * passes the current values as fallbacks and resolves the anchor through ParseAnchor.
 */
#include "platform/fx/TextMesh.h"

#include <array>
#include <cctype>

#include "platform/log/Log.h"
#include "platform/object/Settings.h"

namespace platform {

namespace {

// One row of the table that ParseAnchor searches; names must be lower case, since the input is
// lowered before comparing.
struct AnchorName {
    const char* name; // lower case
    TextAnchor anchor;
};

constexpr std::array<AnchorName, 9> AnchorNames{{
    {"upperleft", TextAnchor::UpperLeft},
    {"uppercenter", TextAnchor::UpperCenter},
    {"upperright", TextAnchor::UpperRight},
    {"middleleft", TextAnchor::MiddleLeft},
    {"middlecenter", TextAnchor::MiddleCenter},
    {"middleright", TextAnchor::MiddleRight},
    {"lowerleft", TextAnchor::LowerLeft},
    {"lowercenter", TextAnchor::LowerCenter},
    {"lowerright", TextAnchor::LowerRight},
}};

} // namespace

void TextMesh::Configure(const Settings& s) {
    mText = s.GetString("text", mText);
    mColor = s.GetVec4("color", mColor);
    mCharacterSize = s.GetFloat("characterSize", mCharacterSize);
    mOrder = s.GetInt("order", mOrder);
    if (auto name = s.Find("anchor")) {
        if (auto anchor = ParseAnchor(*name)) {
            mAnchor = *anchor;
        } else {
            Log::Error(s.Source() + ": unknown anchor \"" + *name + "\", keeping middleCenter");
        }
    }
}

glm::vec2 TextMesh::AnchorPivot(TextAnchor anchor) {
    // Relies on the enum running left to right, then top to bottom, three to a row. Value 5 gives
    // column 2 and row 1, so the pivot is (1, 0.5); y is 1 at the top.
    int i = static_cast<int>(anchor);
    int column = i % 3; // left, centre, right
    int row = i / 3;    // upper, middle, lower
    return {0.5f * static_cast<float>(column), 1.0f - 0.5f * static_cast<float>(row)};
}

std::optional<TextAnchor> TextMesh::ParseAnchor(std::string_view name) {
    std::string lower;
    for (char c : name) {
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const AnchorName& a : AnchorNames) {
        // Compares the text itself, as lower is a std::string.
        if (lower == a.name) {
            return a.anchor;
        }
    }
    return std::nullopt;
}

} // namespace platform
