/*
 * Places a widget's rectangle by its object's transform and answers where it lies and whether a
 * point hits it. The geometry runs in one chain: size and pivot give the local rectangle, the
 * matrix from the object to the root's design space turns it into four corners, and those give the
 * bounds in design and then in screen pixels. ContainsScreenPoint walks the chain backwards, from
 * the screen to the local rectangle.
 */
#include "platform/ui/UIWidget.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/object/Settings.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"

namespace platform {

namespace {

// The widget's object in the root's design space, reduced to the plane: x and y axes and origin.
struct Affine2 {
    glm::vec2 x, y, origin;
    glm::vec2 Apply(glm::vec2 p) const { return origin + p.x * x + p.y * y; }
};

Affine2 PlaneOf(const glm::mat4& m) {
    return {glm::vec2(m[0]), glm::vec2(m[1]), glm::vec2(m[3])};
}

} // namespace

void UIWidget::Configure(const Settings& settings) {
    SetSize({settings.GetFloat("width", mSize.x), settings.GetFloat("height", mSize.y)});
    mPivot = settings.GetVec2("pivot", mPivot);
    mDepth = settings.GetInt("depth", mDepth);
    mColor = settings.GetVec4("color", mColor);
    if (settings.Has("alpha")) {
        mColor.a = std::clamp(settings.GetFloat("alpha", mColor.a), 0.0f, 1.0f);
    }
    mHitTestable = settings.GetBool("hitTestable", mHitTestable);
}

float UIWidget::GetFinalAlpha() const {
    return mColor.a * UIPanel::AlphaAbove(GetGameObject());
}

UIRect UIWidget::GetLocalRect() const {
    glm::vec2 size = GetSize();
    // Size 100 by 50 with pivot (0.5, 0) gives (-50, 0) to (50, 50), so the origin sits at the
    // middle of the bottom edge.
    return {-mPivot * size, (glm::vec2(1.0f) - mPivot) * size};
}

std::array<glm::vec2, 4> UIWidget::GetUiCorners() const {
    UIRoot* root = GetRoot();
    if (!root) {
        return {};
    }
    Affine2 a = PlaneOf(root->UiFromObject(GetGameObject()));
    UIRect r = GetLocalRect();
    return {a.Apply(r.min), a.Apply({r.min.x, r.max.y}), a.Apply(r.max),
            a.Apply({r.max.x, r.min.y})};
}

UIRect UIWidget::GetUiRect() const {
    if (!GetRoot()) {
        return {};
    }
    auto c = GetUiCorners();
    UIRect r{c[0], c[0]};
    for (const auto& p : c) {
        r.min = glm::min(r.min, p);
        r.max = glm::max(r.max, p);
    }
    return r;
}

UIRect UIWidget::GetScreenRect() const {
    UIRoot* root = GetRoot();
    if (!root) {
        return {};
    }
    UIRect r = GetUiRect();
    return {root->UiToScreen(r.min), root->UiToScreen(r.max)};
}

bool UIWidget::ContainsScreenPoint(const glm::vec2& screen) const {
    UIRoot* root = GetRoot();
    if (!root) {
        return false;
    }
    Affine2 a = PlaneOf(root->UiFromObject(GetGameObject()));
    float det = a.x.x * a.y.y - a.y.x * a.x.y;
    if (std::abs(det) < 1e-9f) {
        return false; // scaled to nothing or turned edge-on
    }
    glm::vec2 d = root->ScreenToUi(screen) - a.origin;
    // Solves d = local.x times x plus local.y times y by Cramer's rule, which undoes Apply. With x
    // = (2, 0), y = (0, 2) and d = (10, 4), det is 4 and local is (5, 2).
    glm::vec2 local{(d.x * a.y.y - d.y * a.y.x) / det, (a.x.x * d.y - a.x.y * d.x) / det};
    return GetLocalRect().Contains(local);
}

UIRoot* UIWidget::GetRoot() const {
    return GetGameObject().GetComponentInParent<UIRoot>();
}

} // namespace platform
