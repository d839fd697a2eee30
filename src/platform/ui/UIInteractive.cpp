#include "platform/ui/UIInteractive.h"

#include "platform/object/HookGuard.h"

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
        // Guarded here so that one failing handler costs no other target its click.
        HookGuard::Run(*this, "OnClick", [&] { OnClick(); });
    }
}

} // namespace platform
