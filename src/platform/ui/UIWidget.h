#pragma once

#include <array>

#include <glm/glm.hpp>

#include "platform/object/Component.h"
#include "platform/ui/UIRect.h"

namespace platform {

class UIRoot;

// The base of every interface widget: a rectangle of a size, placed by its object's transform
// (local position in design pixels under the parent, rotation about z, scale), with a pivot, a
// depth among its siblings, a colour whose alpha fades it, and whether touches can hit it.
// Widgets are only drawn and hit under a UIRoot.
//
// Renderer: UIWidget itself draws nothing. Subclasses (UISprite, UITexture, UILabel) say what
// they draw; every draw uses the UIDrawItem that UIRoot::CollectDrawItems gives for the widget:
// its four screen corners and its final colour.
//
// Settings: width, height, pivot ("x y", fractions from the bottom left, default "0.5 0.5"),
// depth, color ("r g b a"), alpha (overrides the colour's alpha), hitTestable.
class UIWidget : public Component {
public:
    void Configure(const Settings& settings) override;

    // Size in design pixels before the object's scale. Labels may measure their text instead.
    virtual glm::vec2 GetSize() const { return mSize; }
    void SetSize(const glm::vec2& size) { mSize = glm::max(size, glm::vec2(0.0f)); }
    float GetWidth() const { return GetSize().x; }
    float GetHeight() const { return GetSize().y; }
    void SetWidth(float w) { SetSize({w, mSize.y}); }
    void SetHeight(float h) { SetSize({mSize.x, h}); }
    glm::vec2 GetPivot() const { return mPivot; }
    void SetPivot(const glm::vec2& pivot) { mPivot = pivot; }

    // Draw order among siblings: lower first; equal depths keep the order of the tree.
    int GetDepth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }

    glm::vec4 GetColor() const { return mColor; }
    void SetColor(const glm::vec4& color) { mColor = color; }
    float GetAlpha() const { return mColor.a; }
    void SetAlpha(float alpha) { mColor.a = alpha; }
    // The colour's alpha times the alpha of every UIPanel on this object and above it.
    float GetFinalAlpha() const;

    // Touches hit only hit-testable widgets. The widgets on a button's or check box's own object
    // always count as hit-testable, and a button makes its target sprite so; a plain sprite
    // marked so blocks touches to what lies under it.
    bool IsHitTestable() const { return mHitTestable; }
    void SetHitTestable(bool hit) { mHitTestable = hit; }

    // Geometry. The local rectangle is the size placed by the pivot around the object's origin.
    UIRect GetLocalRect() const;
    // Corners (bottom-left, top-left, top-right, bottom-right) in the root's design space.
    std::array<glm::vec2, 4> GetUiCorners() const;
    // Bounds in design pixels (origin at the screen centre, y up) and in screen pixels (origin at
    // the bottom left, y up). Zero rectangles when the widget is under no UIRoot.
    UIRect GetUiRect() const;
    UIRect GetScreenRect() const;
    // Inside the (possibly rotated) rectangle; the point in screen pixels.
    bool ContainsScreenPoint(const glm::vec2& screen) const;

    // The interface root above this widget, or none.
    UIRoot* GetRoot() const;

private:
    glm::vec2 mSize{100.0f, 100.0f};
    glm::vec2 mPivot{0.5f, 0.5f};
    glm::vec4 mColor{1.0f};
    int mDepth = 0;
    bool mHitTestable = false;
};

} // namespace platform
