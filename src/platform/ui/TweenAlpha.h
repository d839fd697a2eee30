#pragma once

#include "platform/ui/UITween.h"

namespace platform {

class GameObject;

// Fades from → to: the UIPanel alpha when its object has a panel, else the alpha of the object's
// UIWidget, else of its SpriteRenderer (a world sprite).
// Renderer: nothing; the alpha changes.
// Settings: from, to (default 1), plus the UITween settings.
class TweenAlpha : public UITween {
public:
    void Configure(const Settings& settings) override;

    float GetFrom() const { return mFrom; }
    void SetFrom(float v) { mFrom = v; }
    float GetTo() const { return mTo; }
    void SetTo(float v) { mTo = v; }

    // The alpha this tween acts on now (1 when there is nothing to fade).
    float GetCurrentAlpha() const;

    // Adds (or reuses) the tween: from the present alpha to `to`, reset, playing forward.
    static TweenAlpha* Begin(GameObject& object, float duration, float to);

protected:
    void Apply(float easedFactor, bool isEnd) override;

private:
    float mFrom = 1.0f;
    float mTo = 1.0f;
    void SetCurrentAlpha(float alpha);
};

} // namespace platform
