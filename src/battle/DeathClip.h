#pragma once

#include <string>

#include "platform/object/Component.h"

// The death clip a unit template names for its kind of body ("OrcDie", "DevilDie",
// "MachineDie"); a unit whose template names none plays "Die". Read once when the unit is made.
class DeathClip : public platform::Component {
public:
    void Configure(const platform::Settings& settings) override;

    std::string clip = "Die";
};
