#include "ui/PlaneAnimation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Engine.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UIPanel.h"

namespace {

// Exactly the end value at a fraction of 1, so that the end tests below can compare exactly.
float Lerp(float a, float b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t >= 1.0f ? b : a + (b - a) * t;
}

glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t >= 1.0f ? b : a + (b - a) * t;
}

} // namespace

void PlaneAnimation::Start() {
    posSpeed = duration > 0.0f ? (endPos - startPos) / duration : 0.0f;
}

void PlaneAnimation::Update() {
    mTime += GetEngine().GetTime().DeltaTime();
    if (isHere) {
        return;
    }
    float elapsed = mTime - timeBegin;
    distCovered = elapsed;
    // A zero duration ends at once rather than dividing by zero.
    fracJourney = duration > 0.0f ? elapsed / duration : 1.0f;
    switch (type) {
    case Type::FadeIn: {
        float alpha = Lerp(startAlpha, endAlpha, fracJourney);
        if (std::abs(endAlpha - alpha) < 0.01f) {
            alpha = endAlpha;
            isHere = true;
        }
        SetPanelAlpha(alpha);
        break;
    }
    case Type::ScaleIn: {
        glm::vec3 scale = Lerp(startScale, endScale, fracJourney);
        GetTransform().SetLocalScale(scale);
        if (glm::length(scale - endScale) < 0.00001f) {
            isHere = true;
        }
        break;
    }
    case Type::FlyIn: {
        // The speed's magnitude: a fly-in towards smaller offsets (from the right) moves too,
        // and a reversed run keeps a positive fraction whichever way the first one went.
        float span = std::abs(endPos - startPos);
        float t = span > 0.0f && duration > 0.0f ? elapsed * std::abs(posSpeed) / span : 1.0f;
        float offset = Lerp(startPos, endPos, t);
        SetAnchorOffset(offset);
        if (offset == endPos) {
            isHere = true;
        }
        break;
    }
    case Type::None:
        break;
    }
}

void PlaneAnimation::initializePanel() {
    switch (type) {
    case Type::FlyIn:
        SetAnchorOffset(startPos);
        break;
    case Type::ScaleIn:
        GetTransform().SetLocalScale(startScale);
        break;
    case Type::FadeIn:
        SetPanelAlpha(startAlpha);
        break;
    case Type::None:
        break;
    }
    mTime = 0.0f;
    isHere = false;
}

void PlaneAnimation::RestUIAnchor() {
    SetAnchorOffset(startPos);
}

void PlaneAnimation::ButtonClicked() {
    isHere = false;
    mTime = 0.0f;
    isButtonPressed = -isButtonPressed;
    if (!firstPressed) {
        firstPressed = true;
        return;
    }
    // posSpeed is not recomputed; the fly-in uses its magnitude.
    std::swap(startPos, endPos);
    std::swap(startScale, endScale);
    std::swap(startAlpha, endAlpha);
}

void PlaneAnimation::SetAnchorOffset(float offset) {
    if (auto* anchor = GetComponent<platform::UIAnchor>()) {
        glm::vec2 rel = anchor->GetRelativeOffset();
        anchor->SetRelativeOffset({offset, rel.y});
    }
}

void PlaneAnimation::SetPanelAlpha(float alpha) {
    auto* panel = GetComponent<platform::UIPanel>();
    if (!panel) {
        panel = GetGameObject().AddComponent<platform::UIPanel>();
    }
    panel->SetAlpha(alpha);
}
