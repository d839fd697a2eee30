/*
 * Binds the two textures by child name and switches the backdrop between the "lit" and "unlit"
 * shaders; without a backdrop texture the switch does nothing.
 */
#include "ui/UIPanelLoginBackground.h"

#include "platform/ui/UITexture.h"

void UIPanelLoginBackground::OnCreate() {
    if (auto* t = FindLayoutComponent<platform::UITexture>("mSkyBox")) {
        mSkyBox = t->GetWeak<platform::UITexture>();
    }
    if (auto* t = FindLayoutComponent<platform::UITexture>("mBackground")) {
        mBackground = t->GetWeak<platform::UITexture>();
    }
}

void UIPanelLoginBackground::ChangeLoginBackgroundShader(bool temp) {
    if (platform::UITexture* t = mBackground.Get()) {
        t->SetShader(temp ? "lit" : "unlit");
    }
}
