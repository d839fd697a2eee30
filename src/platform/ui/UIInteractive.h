#pragma once

#include "platform/object/Component.h"

namespace platform {

// The base of the components that touches act on (buttons, check boxes). A touch that hits a
// widget goes to the nearest UIInteractive on the widget's object or above it; UIRoot tells it
// when it is hovered, pressed and clicked. While it does not accept touches, touches pass
// through its widgets to whatever lies below.
class UIInteractive : public Component {
public:
    // Active, enabled, and not switched off by the subclass (a disabled button).
    virtual bool AcceptsTouches() const { return IsActiveAndEnabled(); }

    bool IsHovered() const { return mHovered; }
    bool IsPressed() const { return mPressed; }

    // UIRoot side: called only when a state changes, and a click after a release that counts.
    // An exception escaping the click is logged against this component and goes no further.
    void SetInteractionState(bool hovered, bool pressed);
    void NotifyClick();

protected:
    // Subclass hooks.
    virtual void OnStateChanged() {}
    virtual void OnClick() {}

private:
    bool mHovered = false;
    bool mPressed = false;
};

} // namespace platform
