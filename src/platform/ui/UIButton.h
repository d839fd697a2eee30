#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/object/Callback.h"
#include "platform/object/Weak.h"
#include "platform/ui/UIInteractive.h"

namespace platform {

class SpriteRenderer;
class UISprite;

enum class UIButtonState { Normal, Hover, Pressed, Disabled };

// An image button: shows its normal, hover, pressed or disabled sprite on its target sprite and
// calls its click events when a touch is released over it. Empty hover, pressed and disabled
// names fall back to the normal one; an empty normal name takes the target's sprite at start.
// A disabled button shows the disabled sprite and lets touches pass through.
//
// The target is the UISprite on the button's object, else its child "Background" (or the child
// named by the target setting); on a world object outside the interface, its SpriteRenderer. A
// world button is hit through the main camera by the BoxCollider on its object.
//
// Renderer: nothing of its own; the button changes its target's sprite name and, while pressed
// with a press scale, its object's scale.
//
// Settings: normalSprite, hoverSprite, pressedSprite, disabledSprite, isEnabled, pressScale (1:
// none), target (a child path).
class UIButton : public UIInteractive {
public:
    using ClickEvent = std::function<void()>;

    void Configure(const Settings& settings) override;
    void Awake() override;
    bool AcceptsTouches() const override;

    // Click events, called in the order added. They may close the panel the button is on. An
    // event that throws is logged against the component whose hook added it (else the button),
    // and the events after it still run.
    void AddClick(ClickEvent event);
    void ClearClicks() { mClicks.clear(); }
    size_t ClickCount() const { return mClicks.size(); }
    // Calls the click events as a tap would (nothing while disabled).
    void Click();

    bool IsButtonEnabled() const { return mIsEnabled; }
    void SetButtonEnabled(bool enabled);
    UIButtonState GetState() const;

    const std::string& GetNormalSprite() const { return mNormalSprite; }
    void SetNormalSprite(std::string name);
    const std::string& GetHoverSprite() const { return mHoverSprite; }
    void SetHoverSprite(std::string name);
    const std::string& GetPressedSprite() const { return mPressedSprite; }
    void SetPressedSprite(std::string name);
    const std::string& GetDisabledSprite() const { return mDisabledSprite; }
    void SetDisabledSprite(std::string name);
    // The sprite the current state shows.
    const std::string& GetShownSprite() const;

    float GetPressScale() const { return mPressScale; }
    void SetPressScale(float scale) { mPressScale = scale; }

    // The sprite whose name the states change (none when there is none).
    UISprite* GetTargetSprite() const;
    void SetTargetSprite(UISprite* sprite);

protected:
    void OnStateChanged() override;
    void OnClick() override;

private:
    void Bind();
    void FindTarget();
    void Refresh();

    std::vector<Callback<void()>> mClicks;
    std::string mNormalSprite, mHoverSprite, mPressedSprite, mDisabledSprite;
    std::string mTargetPath;
    bool mIsEnabled = true;
    float mPressScale = 1.0f;
    bool mScaled = false;
    glm::vec3 mRestScale{1.0f};
    Weak<UISprite> mTarget;
    Weak<SpriteRenderer> mWorldTarget;
};

} // namespace platform
