#pragma once

#include "skills/ItemBase.h"

// The castle-defence strike: args[0] of damage to every enemy unit inside the castle-defence zone.
// The battle panel keeps its cooldown, shows its effect and publishes its achievement.
class ItemCastalDefense : public ItemBase {
public:
    void UseItem(const std::vector<float>& args) override;
};
