#pragma once

#include "platform/object/Component.h"

// The timed visual effects of a battle, a manager on "GlobalScripts" reached as
// Globals.MParticleManager. For now it only takes its place on the object and in the registry;
// it shows no effects yet.
class ParticleManager : public platform::Component {};
