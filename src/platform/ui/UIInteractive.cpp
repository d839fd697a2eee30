#include "platform/ui/UIInteractive.h"

namespace platform {

void UIInteractive::SetInteractionState(bool hovered, bool pressed) {
    if (hovered == mHovered && pressed == mPressed) {
        return;
    }
    mHovered = hovered;
    mPressed = pressed;
    OnStateChanged();
}

void UIInteractive::NotifyClick() {
    if (AcceptsTouches()) {
        OnClick();
    }
}

} // namespace platform
