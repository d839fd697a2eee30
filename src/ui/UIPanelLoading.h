#pragma once

#include <string_view>

#include "platform/object/Weak.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "ui/UIWindow.h"

// The loading curtain over scene changes: two halves that slide together from the screen's
// sides (each placed by a screen anchor's horizontal relative offset) while the logo, two
// glyph sprites, a random tip and the loading text fade in, and slide apart again when the new
// scene is ready. A request that arrives while the curtain moves is queued and starts 0.4 s
// after the movement has ended. While it closes or stays closed, its touch shield takes every
// touch on the screen (a second tap must not start a second scene change); while it opens,
// the wings still take the touches that land on them. The fields are bound by child name in
// the layout.
class UIPanelLoading : public UIWindow {
public:
    static constexpr std::string_view ClassWindowName = "UIPanelLoading";
    UIPanelLoading() : UIWindow(ClassWindowName) {}

    // Curtain positions: open (off screen) and closed (covering the screen).
    static constexpr float OpenOffset = 0.76f;
    static constexpr float ClosedOffset = 0.253f;

    void Init() override;
    void Update() override;

    // true closes the curtain (covers the screen), false opens it.
    void SetAnimation(bool isTrue);
    // A random loading tip, without double quotes, into the tips label.
    void GetTipsData();
    // The curtain covers the screen.
    bool IsOpen() const { return _isOpen; }
    void SetUnVis();
    void SetVis();

    int GetState() const { return state; }
    int GetPendingState() const { return _pendingState; }
    float LeftOffset() const;
    float RightOffset() const;
    float FontAlpha() const;

    platform::Weak<platform::UIAnchor> leftBackground;
    platform::Weak<platform::UIAnchor> rightBackground;
    platform::Weak<platform::UITexture> logoTexture;
    platform::Weak<platform::UISprite> fontAlphaA;
    platform::Weak<platform::UISprite> fontAlphaB;
    platform::Weak<platform::UILabel> tips;
    platform::Weak<platform::UILabel> loading;
    platform::Weak<platform::UIWidget> touchShield;

protected:
    void OnCreate() override;

private:
    void SetOffsets(float left, float right);
    void SetAlphas(float alpha);
    platform::UIWidget* AlphaWidget(int index) const;
    void UpdateTouchShield();

    int state = -1; // -1 idle, 0 closing, 1 opening
    float _speed = 1.2f;
    float _alphaSpeed = 2.2222223f;
    int _pendingState = -1;
    float _waitTime = 0.4f;
    float _mTime = -1.0f;
    bool _isOpen = false;
};
