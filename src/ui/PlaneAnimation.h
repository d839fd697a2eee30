#pragma once

#include <glm/glm.hpp>

#include "platform/object/Component.h"

// The open animation of a panel, added to its root object by UIWindow::CreateAnimation: a
// fly-in (the horizontal relative offset of the root's screen anchor), a scale-in (the root's
// local scale) or a fade-in (the root's panel alpha), on the frame's scaled delta time, so a
// paused game freezes it. Once the end value is reached it changes nothing until
// ButtonClicked plays it backwards.
class PlaneAnimation : public platform::Component {
public:
    enum class Type { FlyIn = 0, ScaleIn = 1, FadeIn = 2, None = 3 };

    void Awake() override { initializePanel(); }
    void Start() override;
    void Update() override;

    // Applies the start value of the type and resets the clock.
    void initializePanel();
    // Sets the anchor's horizontal relative offset to startPos.
    void RestUIAnchor();
    // Reverses start and end and plays again (a layout binds it to its own control).
    void ButtonClicked();

    Type type = Type::None;
    glm::vec3 startScale{0.0f};
    glm::vec3 endScale{0.0f};
    float startPos = -1.0f;
    float endPos = 0.0f;
    float startAlpha = 0.0f;
    float endAlpha = 1.0f;
    float panelAlpha = 0.0f;
    float timeBegin = 0.0f;
    float duration = 3.0f;
    float posSpeed = 0.5f; // offset units per second, from the first frame on
    float distCovered = 0.0f;
    float fracJourney = 0.0f;
    float mTime = 0.0f;
    float bTime = 0.0f;
    bool isHere = false;
    int isButtonPressed = -1;
    bool firstPressed = true;

private:
    void SetAnchorOffset(float offset);
    void SetPanelAlpha(float alpha);
};
