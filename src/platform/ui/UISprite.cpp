/*
 * Reads a sprite's name, type and fill from settings, and looks the name up in the engine's sprite
 * library on each request, so a changed name takes effect at the next call.
 */
#include "platform/ui/UISprite.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/Settings.h"
#include "platform/render/SpriteLibrary.h"

namespace platform {

void UISprite::Configure(const Settings& settings) {
    UIWidget::Configure(settings);
    // The current value is the default here and below, so a missing setting leaves the member as
    // it was.
    mSpriteName = settings.GetString("sprite", mSpriteName);
    if (auto type = settings.Find("type")) {
        if (*type == "simple") {
            mType = UISpriteType::Simple;
        } else if (*type == "sliced") {
            mType = UISpriteType::Sliced;
        } else if (*type == "filled") {
            mType = UISpriteType::Filled;
        } else {
            // An unknown word is logged and the previous type stays.
            Log::Error(settings.Source() + ": UISprite type \"" + *type +
                       "\" is not simple, sliced or filled");
        }
    }
    if (auto dir = settings.Find("fillDirection")) {
        if (*dir == "horizontal") {
            mFillDirection = UIFillDirection::Horizontal;
        } else if (*dir == "vertical") {
            mFillDirection = UIFillDirection::Vertical;
        } else if (*dir == "radial") {
            mFillDirection = UIFillDirection::Radial;
        } else {
            Log::Error(settings.Source() + ": UISprite fillDirection \"" + *dir +
                       "\" is not horizontal, vertical or radial");
        }
    }
    SetFillAmount(settings.GetFloat("fillAmount", mFillAmount));
    mInvert = settings.GetBool("invert", mInvert);
}

const SpriteInfo* UISprite::GetSpriteInfo() const {
    if (mSpriteName.empty()) {
        return nullptr;
    }
    return GetEngine().GetSprites().Find(mSpriteName);
}

void UISprite::SetFillAmount(float amount) {
    // NaN is caught first because clamp would return it unchanged.
    mFillAmount = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void UISprite::MakePixelPerfect() {
    const SpriteInfo* info = GetSpriteInfo();
    if (!info) {
        return;
    }
    glm::ivec2 px = info->pixelSize;
    // The sources are tried in turn: pixel size, then the rectangle's z and w as width and height,
    // then the entry's size. One side of 0 rejects the pair, so 0 × 32 with a 64 × 32 rectangle
    // gives 64 × 32.
    if ((px.x <= 0 || px.y <= 0) && info->rect) {
        px = {info->rect->z, info->rect->w};
    }
    if ((px.x <= 0 || px.y <= 0) && info->size) {
        px = *info->size;
    }
    // With no usable source the widget keeps its size.
    if (px.x > 0 && px.y > 0) {
        SetSize(glm::vec2(px));
    }
}

} // namespace platform
