/*
 * Turns a side, offsets and an optional relative size into a position and a widget size. Configure
 * stores the values, and Apply does the work from Awake and again on each Animate, so a change
 * made through a setter shows on the next pass. Apply first places the object at TargetPoint
 * through the UIRoot above it, then sizes the widget on the same object; the second step runs even
 * when no root was found.
 */
#include "platform/ui/UIAnchor.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/Settings.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIWidget.h"

namespace platform {

namespace {

// Names are compared exactly, case included, so "topleft" is rejected.
constexpr std::array<std::pair<std::string_view, UIAnchorSide>, 9> SideNames{{
    {"center", UIAnchorSide::Center},
    {"left", UIAnchorSide::Left},
    {"right", UIAnchorSide::Right},
    {"top", UIAnchorSide::Top},
    {"bottom", UIAnchorSide::Bottom},
    {"topLeft", UIAnchorSide::TopLeft},
    {"topRight", UIAnchorSide::TopRight},
    {"bottomLeft", UIAnchorSide::BottomLeft},
    {"bottomRight", UIAnchorSide::BottomRight},
}};

// The side's point as a fraction of the visible size from the screen's centre.
glm::vec2 SideFraction(UIAnchorSide side) {
    switch (side) {
    case UIAnchorSide::Center:
        return {0.0f, 0.0f};
    case UIAnchorSide::Left:
        return {-0.5f, 0.0f};
    case UIAnchorSide::Right:
        return {0.5f, 0.0f};
    case UIAnchorSide::Top:
        return {0.0f, 0.5f};
    case UIAnchorSide::Bottom:
        return {0.0f, -0.5f};
    case UIAnchorSide::TopLeft:
        return {-0.5f, 0.5f};
    case UIAnchorSide::TopRight:
        return {0.5f, 0.5f};
    case UIAnchorSide::BottomLeft:
        return {-0.5f, -0.5f};
    case UIAnchorSide::BottomRight:
        return {0.5f, -0.5f};
    }
    return {0.0f, 0.0f};
}

} // namespace

void UIAnchor::Configure(const Settings& settings) {
    if (auto side = settings.Find("side")) {
        bool known = false;
        for (const auto& [name, value] : SideNames) {
            if (*side == name) {
                mSide = value;
                known = true;
            }
        }
        // An unknown name is logged and leaves mSide as it was, so the anchor still works with its
        // earlier side.
        if (!known) {
            Log::Error(settings.Source() + ": UIAnchor side \"" + *side +
                       "\" is not one of center, left, right, top, bottom, topLeft, topRight, "
                       "bottomLeft, bottomRight");
        }
    }
    mRelativeOffset = settings.GetVec2("relativeOffset", mRelativeOffset);
    mPixelOffset = settings.GetVec2("pixelOffset", mPixelOffset);
    mRelativeSize = settings.GetVec2("relativeSize", mRelativeSize);
    mKeepAspect = settings.GetBool("keepAspect", mKeepAspect);
}

// The offsets add up in fractions first, then pixels. With a visible size of 1280 x 720, side
// Right and pixelOffset (-20, 0), the point is (0.5 * 1280 - 20, 0) = (620, 0).
glm::vec2 UIAnchor::TargetPoint() const {
    glm::vec2 visible = UIRoot::VisibleSize(GetEngine().GetScreen());
    return (SideFraction(mSide) + mRelativeOffset) * visible + mPixelOffset;
}

void UIAnchor::Apply() {
    UIRoot* root = GetGameObject().GetComponentInParent<UIRoot>();
    // An anchor on the root's own object is not placed, since the root would then be moved within
    // its own space.
    if (root && &root->GetGameObject() != &GetGameObject()) {
        root->PlaceAtUi(GetGameObject(), TargetPoint());
    }
    if (mRelativeSize.x > 0.0f || mRelativeSize.y > 0.0f) {
        if (UIWidget* widget = GetComponent<UIWidget>()) {
            glm::vec2 visible = UIRoot::VisibleSize(GetEngine().GetScreen());
            glm::vec2 size = widget->GetSize();
            // The proportions come from the size the layout gave, not from last pass's result.
            if (mAuthoredSize.x <= 0.0f && mAuthoredSize.y <= 0.0f) {
                // Taken before size is overwritten below, and kept for the anchor's life once a
                // side is above 0. While both sides are 0 the next pass tries again.
                mAuthoredSize = size;
            }
            if (mRelativeSize.x > 0.0f) {
                size.x = mRelativeSize.x * visible.x;
            }
            if (mRelativeSize.y > 0.0f) {
                size.y = mRelativeSize.y * visible.y;
            }
            // Example: a 400 x 200 layout asked to fill 1280 x 720 gives ratios 3.2 and 3.6; the
            // larger wins, so the widget becomes 1440 x 720. A side that was not asked for counts
            // as 0 and follows the other in proportion.
            if (mKeepAspect && mAuthoredSize.x > 0.0f && mAuthoredSize.y > 0.0f) {
                // Cover the asked area in the layout's proportions; the long side overhangs.
                float scale = std::max(mRelativeSize.x > 0.0f ? size.x / mAuthoredSize.x : 0.0f,
                                       mRelativeSize.y > 0.0f ? size.y / mAuthoredSize.y : 0.0f);
                if (scale > 0.0f) {
                    size = mAuthoredSize * scale;
                }
            }
            widget->SetSize(size);
        }
    }
}

} // namespace platform
