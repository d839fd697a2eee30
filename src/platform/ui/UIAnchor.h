#pragma once

#include <glm/glm.hpp>

#include "platform/object/Component.h"

namespace platform {

enum class UIAnchorSide {
    Center,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight
};

// Pins its object to a side or corner of the screen: the object's position in the root's design
// space becomes that screen point plus relativeOffset × the visible design size (so 0.5 is half
// the screen's width or height) plus pixelOffset in design pixels. Reapplied every layout pass,
// so wider screens move side anchors outwards while the height stays 720 design pixels. The
// object keeps its z. With relativeSize set (a component above 0), the widget on the same object
// is sized to that fraction of the visible design size in each such component, so a backdrop or
// a curtain can span the screen whatever its width. With keepAspect, the widget keeps the
// proportions its layout gave it and grows to cover that area instead, the long side overhanging (a
// backdrop picture that fills any screen, cropped rather than stretched).
//
// Renderer: nothing; it only moves its object.
//
// Settings: side ("center", "left", "right", "top", "bottom", "topLeft", "topRight",
// "bottomLeft", "bottomRight"), relativeOffset ("x y"), pixelOffset ("x y"), relativeSize ("x y",
// 0 leaves that side alone), keepAspect (bool).
class UIAnchor : public Component {
public:
    void Configure(const Settings& settings) override;
    void Awake() override { Apply(); }
    void Animate() override { Apply(); }

    UIAnchorSide GetSide() const { return mSide; }
    void SetSide(UIAnchorSide side) { mSide = side; }
    glm::vec2 GetRelativeOffset() const { return mRelativeOffset; }
    void SetRelativeOffset(const glm::vec2& offset) { mRelativeOffset = offset; }
    glm::vec2 GetPixelOffset() const { return mPixelOffset; }
    void SetPixelOffset(const glm::vec2& offset) { mPixelOffset = offset; }
    glm::vec2 GetRelativeSize() const { return mRelativeSize; }
    void SetRelativeSize(const glm::vec2& size) { mRelativeSize = size; }
    void SetKeepAspect(bool keep) { mKeepAspect = keep; }

    // Where the anchor puts its object, in the root's design space.
    glm::vec2 TargetPoint() const;
    // Moves the object now (nothing when it is under no UIRoot).
    void Apply();

private:
    UIAnchorSide mSide = UIAnchorSide::Center;
    glm::vec2 mRelativeOffset{0.0f};
    glm::vec2 mPixelOffset{0.0f};
    glm::vec2 mRelativeSize{0.0f};
    bool mKeepAspect = false;
    glm::vec2 mAuthoredSize{0.0f};
};

} // namespace platform
