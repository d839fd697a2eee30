/*
 * Runs one particle's clock and leaves through the manager, or alone when the manager is gone. An
 * mTime of -1 means the clock is stopped: Start sets it to 0 only for a limited lifetime, so an
 * unlimited effect returns early from each Update.
 */
#include "skills/ParticleEffect.h"

#include "platform/Engine.h"
#include "skills/ParticleManager.h"

void ParticleEffect::Start() {
    if (mDuration != -1.0f) {
        mTime = 0.0f;
    }
}

void ParticleEffect::Update() {
    if (mTime == -1.0f) {
        return;
    }
    mTime += GetEngine().GetTime().DeltaTime();
    if (mDuration <= mTime) {
        // Stopped before the removal, which only takes effect at the end of the frame, so an
        // expired effect asks for it once.
        mTime = -1.0f;
        if (ParticleManager* manager = mManager.Get()) {
            manager->RemoveParticle(*this);
        } else {
            Release();
        }
    }
}

void ParticleEffect::OnDestroy() {
    if (ParticleManager* manager = mManager.Get()) {
        manager->Forget(*this);
    }
}

void ParticleEffect::Release() {
    GetEngine().Destroy(&GetGameObject());
}
