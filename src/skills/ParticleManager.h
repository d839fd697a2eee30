#pragma once

#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Weak.h"

namespace platform {
class GameObject;
}
class ParticleEffect;

// The particle effects that follow a unit for a while (a buff's glow, a heal, gold), a manager on
// "GlobalScripts" reached as Globals.MParticleManager. Skills and units make them; each one
// removes itself when its time is up, or goes with the unit it follows.
class ParticleManager : public platform::Component {
public:
    // Builds "Particle/" + resourceName under parent: the template's stored position and scale
    // become its offset and scale there. duration -1 lives as long as the parent. None when the
    // template is missing (logged by the template builder).
    ParticleEffect* CreateParticle(std::string_view resourceName, platform::GameObject* parent,
                                   float duration);
    // Removes a particle's object and forgets it.
    void RemoveParticle(ParticleEffect& particle);
    // Removes every live particle.
    void Release();
    void Initialize() {}

    // The live particles, for callers that walk them (and for tests).
    const std::vector<platform::Weak<ParticleEffect>>& Particles() const { return _particleList; }
    // A particle leaving by any road (its parent gone, say) is taken out of the list.
    void Forget(const ParticleEffect& particle);

private:
    std::vector<platform::Weak<ParticleEffect>> _particleList;
};
