#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/object/Component.h"

namespace platform {

// Which point of the text block sits at its object's origin.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A label in the world (the castles' blood): UTF-8 text, its lines split at "\n", in a colour
// (alpha fades it), each line `characterSize` world units tall before the object's scale, placed
// by its anchor and aligned to the anchor's side. The renderer draws it among the sprites by z
// and order, as it does a sprite renderer.
//
// Settings: text, color ("r g b a", default white), characterSize (default 0.1), anchor
// ("upperLeft" ... "lowerRight", default "middleCenter"; case ignored), order (default 0).
class TextMesh : public Component {
public:
    void Configure(const Settings& settings) override;

    const std::string& GetText() const { return mText; }
    void SetText(std::string text) { mText = std::move(text); }
    glm::vec4 GetColor() const { return mColor; }
    void SetColor(const glm::vec4& color) { mColor = color; }
    float GetCharacterSize() const { return mCharacterSize; }
    void SetCharacterSize(float size) { mCharacterSize = size; }
    TextAnchor GetAnchor() const { return mAnchor; }
    void SetAnchor(TextAnchor anchor) { mAnchor = anchor; }
    int GetOrder() const { return mOrder; }
    void SetOrder(int order) { mOrder = order; }

    // For the renderer: the anchor as a fraction of the block's width and height, from its lower
    // left corner (upper left is (0, 1), middle centre (0.5, 0.5)). The block's lower left corner
    // goes at the origin minus pivot times the block's size.
    glm::vec2 GetPivot() const { return AnchorPivot(mAnchor); }
    static glm::vec2 AnchorPivot(TextAnchor anchor);
    // By setting name; none for an unknown name.
    static std::optional<TextAnchor> ParseAnchor(std::string_view name);

private:
    std::string mText;
    glm::vec4 mColor{1.0f};
    float mCharacterSize = 0.1f;
    TextAnchor mAnchor = TextAnchor::MiddleCenter;
    int mOrder = 0;
};

} // namespace platform
