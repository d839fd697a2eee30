#pragma once

#include <string>

#include "platform/ui/UIWidget.h"

namespace platform {

struct SpriteInfo;

enum class UISpriteType { Simple, Sliced, Filled };
enum class UIFillDirection { Horizontal, Vertical, Radial };

// A named sprite of the sprite library drawn over the widget's rectangle: simple (stretched),
// sliced (nine pieces from the sprite's border) or filled (a fraction of it shown), e.g. the
// cooldown fill of a unit slot.
//
// Renderer: draw the sprite stretched to the UIDrawItem corners, tinted by UIDrawItem::color.
// Sliced: the corners keep the sprite's border in pixels (times UIDrawItem::scale), the edges
// stretch along one axis, the middle along both. Filled, GetFillAmount() f of 0..1:
//   horizontal: the left f of the sprite (the right f when inverted), source and target cropped;
//   vertical: the bottom f (the top f when inverted);
//   radial: a pie from 12 o'clock turning clockwise over f × 360 degrees (counter-clockwise when
//   inverted). f 0 draws nothing, 1 the whole sprite. An empty or unknown name draws nothing.
//
// Settings: sprite, type ("simple", "sliced", "filled"), fillDirection ("horizontal",
// "vertical", "radial"), fillAmount, invert, plus the UIWidget settings.
class UISprite : public UIWidget {
public:
    void Configure(const Settings& settings) override;

    const std::string& GetSpriteName() const { return mSpriteName; }
    void SetSpriteName(std::string name) { mSpriteName = std::move(name); }
    // The sprite's library entry (its file, rectangle, border), or none.
    const SpriteInfo* GetSpriteInfo() const;

    UISpriteType GetType() const { return mType; }
    void SetType(UISpriteType type) { mType = type; }
    UIFillDirection GetFillDirection() const { return mFillDirection; }
    void SetFillDirection(UIFillDirection d) { mFillDirection = d; }
    float GetFillAmount() const { return mFillAmount; }
    // Clamped to 0..1; not a number counts as 0.
    void SetFillAmount(float amount);
    bool GetInvert() const { return mInvert; }
    void SetInvert(bool invert) { mInvert = invert; }

    // Sets the widget's size to the sprite's pixel size when the library knows it.
    void MakePixelPerfect();

private:
    std::string mSpriteName;
    UISpriteType mType = UISpriteType::Simple;
    UIFillDirection mFillDirection = UIFillDirection::Horizontal;
    float mFillAmount = 1.0f;
    bool mInvert = false;
};

} // namespace platform
