/*
 * Moves two background wings between an open and a closed offset and fades five widgets along with
 * them, one step a frame in Update. SetAnimation picks the direction: at rest it sets state at
 * once, during a movement it fills _pendingState, which Update turns into state after a wait. The
 * wing positions and alphas live in the widgets themselves, and Update reads them back before each
 * step. The touch shield is worked out afresh from state, _pendingState and _isOpen after each of
 * these calls.
 */
#include "ui/UIPanelLoading.h"

#include <algorithm>
#include <string>

#include "core/Globals.h"
#include "platform/Engine.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "tables/DataTableManager.h"

namespace {

// A missing child or component empties the field instead of keeping an earlier binding.
template <class T> void Bind(platform::Weak<T>& field, platform::GameObject* child) {
    T* c = child ? child->GetComponent<T>() : nullptr;
    field = c ? c->template GetWeak<T>() : platform::Weak<T>();
}

} // namespace

void UIPanelLoading::OnCreate() {
    Bind(leftBackground, FindLayoutChild("leftBackground"));
    Bind(rightBackground, FindLayoutChild("rightBackground"));
    Bind(logoTexture, FindLayoutChild("logoTexture"));
    Bind(fontAlphaA, FindLayoutChild("fontAlphaA"));
    Bind(fontAlphaB, FindLayoutChild("fontAlphaB"));
    Bind(tips, FindLayoutChild("tips"));
    Bind(loading, FindLayoutChild("loading"));
    Bind(touchShield, FindLayoutChild("touchShield"));
    UpdateTouchShield();
}

void UIPanelLoading::Init() {
    SetUnVis();
    _speed = 1.2f;
    _alphaSpeed = 2.2222223f;
}

void UIPanelLoading::SetAnimation(bool isTrue) {
    int requested = isTrue ? 0 : 1;
    if (state == -1) {
        state = requested;
    } else {
        // The queue holds one request: a later one during the same movement replaces it and sets
        // the wait back to 0.
        _pendingState = requested;
        _mTime = 0.0f;
    }
    UpdateTouchShield();
}

void UIPanelLoading::GetTipsData() {
    platform::UILabel* label = tips.Get();
    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    if (!label || !tables) {
        return;
    }
    std::string tip = tables->GetTipsRandomString();
    tip.erase(std::remove(tip.begin(), tip.end(), '"'), tip.end());
    label->SetText(tip);
}

void UIPanelLoading::SetUnVis() {
    SetAlphas(0.0f);
    SetOffsets(-OpenOffset, OpenOffset);
}

void UIPanelLoading::SetVis() {
    SetAlphas(1.0f);
    SetOffsets(-ClosedOffset, ClosedOffset);
}

void UIPanelLoading::Update() {
    float dt = GetEngine().GetTime().DeltaTime();
    float step = _speed * dt;
    float fade = _alphaSpeed * dt;
    float left = LeftOffset();
    float right = RightOffset();
    // Each wing travels from 0.76 to 0.253, which is 0.507 and takes about 0.42 s at 1.2 a second.
    // The fade needs 0.45 s (1 / 2.2222223), so the end of the slide has to set the alphas to 1
    // itself.
    if (state == 0) {
        left += step;
        if (left >= -ClosedOffset) {
            left = -ClosedOffset;
            _isOpen = true;
        }
        right -= step;
        if (right <= ClosedOffset) {
            right = ClosedOffset;
        }
        SetOffsets(left, right);
        // The alpha of fontAlphaA decides for all five widgets; below the limit each one is still
        // clamped by itself, as their alphas may differ.
        if (FontAlpha() + fade >= 1.0f) {
            SetAlphas(1.0f);
        } else {
            for (int i = 0; i < 5; ++i) {
                if (platform::UIWidget* w = AlphaWidget(i)) {
                    w->SetAlpha(std::min(1.0f, w->GetAlpha() + fade));
                }
            }
        }
        // The exact comparison holds because both values were just clamped to these same
        // constants.
        if (left == -ClosedOffset && right == ClosedOffset) {
            state = -1;
            SetAlphas(1.0f);
        }
    } else if (state == 1) {
        left -= step;
        if (left <= -OpenOffset) {
            left = -OpenOffset;
            _isOpen = false;
        }
        right += step;
        if (right >= OpenOffset) {
            right = OpenOffset;
        }
        SetOffsets(left, right);
        if (FontAlpha() - fade <= 0.0f) {
            SetAlphas(0.0f);
        } else {
            for (int i = 0; i < 5; ++i) {
                if (platform::UIWidget* w = AlphaWidget(i)) {
                    w->SetAlpha(std::max(0.0f, w->GetAlpha() - fade));
                }
            }
        }
        if (left == -OpenOffset && right == OpenOffset) {
            state = -1;
            SetAlphas(0.0f);
        }
    } else if (_pendingState != -1) {
        // This branch runs only while state is -1, so the wait starts counting after the movement.
        // The new movement takes its first step in the next Update.
        _mTime += dt;
        if (_mTime > _waitTime) {
            _mTime = -1.0f;
            state = _pendingState;
            _pendingState = -1;
        }
    }
    UpdateTouchShield();
}

void UIPanelLoading::UpdateTouchShield() {
    platform::UIWidget* shield = touchShield.Get();
    if (!shield) {
        return;
    }
    // A queued close raises the shield while the curtain is still opening, and a queued opening
    // leaves it up until that movement starts.
    bool closing = state == 0 || _pendingState == 0 || (state == -1 && _isOpen);
    if (shield->GetGameObject().IsActiveSelf() != closing) {
        shield->GetGameObject().SetActive(closing);
    }
}

float UIPanelLoading::LeftOffset() const {
    platform::UIAnchor* a = leftBackground.Get();
    return a ? a->GetRelativeOffset().x : -OpenOffset;
}

float UIPanelLoading::RightOffset() const {
    platform::UIAnchor* a = rightBackground.Get();
    return a ? a->GetRelativeOffset().x : OpenOffset;
}

float UIPanelLoading::FontAlpha() const {
    platform::UISprite* s = fontAlphaA.Get();
    return s ? s->GetAlpha() : 0.0f;
}

void UIPanelLoading::SetOffsets(float left, float right) {
    if (platform::UIAnchor* a = leftBackground.Get()) {
        a->SetRelativeOffset({left, a->GetRelativeOffset().y});
    }
    if (platform::UIAnchor* a = rightBackground.Get()) {
        a->SetRelativeOffset({right, a->GetRelativeOffset().y});
    }
}

void UIPanelLoading::SetAlphas(float alpha) {
    for (int i = 0; i < 5; ++i) {
        if (platform::UIWidget* w = AlphaWidget(i)) {
            w->SetAlpha(alpha);
        }
    }
}

// The fade loops run over 0 to 4, so the default case stands for index 4.
platform::UIWidget* UIPanelLoading::AlphaWidget(int index) const {
    switch (index) {
    case 0:
        return fontAlphaA.Get();
    case 1:
        return fontAlphaB.Get();
    case 2:
        return logoTexture.Get();
    case 3:
        return tips.Get();
    default:
        return loading.Get();
    }
}
