#pragma once

#include "platform/object/Component.h"

namespace platform {

class GameObject;

// A group of widgets: its alpha multiplies the alpha of every widget on its object and below it
// (nested panels multiply), and its depth lifts the whole group in the draw order: widgets draw
// sorted by the sum of the panel depths above them, then in tree order. Panels with equal depths
// stack in tree order (a later sibling draws over an earlier one).
//
// Renderer: draws nothing itself; UIDrawItem colours already carry the panel alpha.
//
// Settings: alpha, depth.
class UIPanel : public Component {
public:
    void Configure(const Settings& settings) override;

    float GetAlpha() const { return mAlpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    int GetDepth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }

    // The product of the alphas of the enabled panels on the object and its ancestors.
    static float AlphaAbove(const GameObject& object);
    // The sum of the depths of the enabled panels on the object and its ancestors.
    static int DepthAbove(const GameObject& object);

private:
    float mAlpha = 1.0f;
    int mDepth = 0;
};

} // namespace platform
