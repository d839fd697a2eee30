/*
 * Plays the screen flash frame by frame: while isStart is set, Update raises the sprite's alpha by
 * speed per second until it is full, counts mTime down, then clears the alpha and rearms both for
 * the next flash.
 */
#include "battle/BattleManager.h"

#include "platform/Engine.h"
#include "platform/object/Settings.h"
#include "platform/ui/UIWidget.h"

void BattleManager::Configure(const platform::Settings& settings) {
    mWhiteEffectPath = settings.GetString("whiteEffect", mWhiteEffectPath);
}

void BattleManager::Start() {
    if (WhiteEffect.Get() || mWhiteEffectPath.empty()) {
        return;
    }
    platform::GameObject* o = GetEngine().FindObject(mWhiteEffectPath);
    if (auto* w = o ? o->GetComponent<platform::UIWidget>() : nullptr) {
        WhiteEffect = w->GetWeak<platform::UIWidget>();
    }
}

void BattleManager::Update() {
    if (!isStart) {
        return;
    }
    platform::UIWidget* white = WhiteEffect.Get();
    float dt = GetEngine().GetTime().DeltaTime();
    if (!white) {
        // Without a sprite the flash ends here, so IsFlashing does not stay true.
        isStart = false;
        return;
    }
    white->SetAlpha(white->GetAlpha() + speed * dt);
    if (white->GetAlpha() < 1.0f) {
        return;
    }
    if (mTime > 0.0f) {
        mTime -= dt;
        return;
    }
    white->SetAlpha(0.0f);
    mTime = 0.5f;
    isStart = false;
}
