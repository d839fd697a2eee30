/*
 * Reads a panel's opacity and depth from settings, and folds the values of nested panels into one
 * by climbing from an object, itself included, through its parents.
 */
#include "platform/ui/UIPanel.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/object/Settings.h"

namespace platform {

void UIPanel::Configure(const Settings& settings) {
    SetAlpha(settings.GetFloat("alpha", mAlpha));
    mDepth = settings.GetInt("depth", mDepth);
}

void UIPanel::SetAlpha(float alpha) {
    // clamp lets NaN through, because comparisons with it are false, and one NaN would spoil each
    // product AlphaAbove takes.
    mAlpha = std::isnan(alpha) ? 0.0f : std::clamp(alpha, 0.0f, 1.0f);
}

float UIPanel::AlphaAbove(const GameObject& object) {
    float alpha = 1.0f;
    for (const GameObject* o = &object; o; o = o->GetParent()) {
        o->ForEachComponent<UIPanel>([&](const UIPanel& p) {
            if (p.IsEnabled()) {
                // Panels of 0.5 inside 0.5 give 0.25.
                alpha *= p.mAlpha;
            }
        });
    }
    return alpha;
}

int UIPanel::DepthAbove(const GameObject& object) {
    int depth = 0;
    for (const GameObject* o = &object; o; o = o->GetParent()) {
        o->ForEachComponent<UIPanel>([&](const UIPanel& p) {
            if (p.IsEnabled()) {
                depth += p.mDepth;
            }
        });
    }
    return depth;
}

} // namespace platform
