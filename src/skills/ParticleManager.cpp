/*
 * Builds particle effects under a parent and lists them by weak handle, so the list never keeps an
 * effect alive. An expiring ParticleEffect calls RemoveParticle, which unlists it and has it
 * destroy its object; an effect destroyed by another road calls Forget from its OnDestroy.
 */
#include "skills/ParticleManager.h"

#include <algorithm>
#include <string>

#include "platform/Engine.h"
#include "skills/ParticleEffect.h"
#include "tables/GameDefines.h"

ParticleEffect* ParticleManager::CreateParticle(std::string_view resourceName,
                                                platform::GameObject* parent, float duration) {
    platform::Engine& engine = GetEngine();
    platform::GameObject* fx =
        engine.Instantiate(std::string(GameDefines::ParticlePath) + std::string(resourceName));
    if (!fx) {
        return nullptr;
    }
    platform::Transform& t = fx->GetTransform();
    // Read before SetParent and written back as local values after it, so a stored position of (0,
    // 1, 0) becomes that offset from the parent, wherever the parent stands.
    glm::vec3 position = t.GetPosition();
    glm::vec3 scale = t.GetLossyScale();
    fx->SetParent(parent, true);
    t.SetLocalPosition(position);
    t.SetLocalScale(scale);
    auto* effect = fx->AddComponent<ParticleEffect>();
    // Must be set before the effect's Start, which reads it on the first frame to decide whether
    // the clock runs.
    effect->mDuration = duration;
    effect->SetManager(GetWeak<ParticleManager>());
    _particleList.push_back(effect->GetWeak<ParticleEffect>());
    return effect;
}

void ParticleManager::RemoveParticle(ParticleEffect& particle) {
    Forget(particle);
    particle.Release();
}

void ParticleManager::Forget(const ParticleEffect& particle) {
    std::erase_if(_particleList, [&particle](const platform::Weak<ParticleEffect>& w) {
        const ParticleEffect* p = w.Get();
        // Also sweeps out handles whose effect is already gone. A particle that is not listed
        // changes nothing, so a second Forget after RemoveParticle does no harm.
        return !p || p == &particle;
    });
}

void ParticleManager::Release() {
    std::vector<platform::Weak<ParticleEffect>> live;
    // The member is emptied before the walk, so a Forget arriving meanwhile edits the new list and
    // not the vector being walked.
    live.swap(_particleList);
    for (const platform::Weak<ParticleEffect>& w : live) {
        if (ParticleEffect* p = w.Get()) {
            p->Release();
        }
    }
}
