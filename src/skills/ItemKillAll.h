#pragma once

#include "skills/ItemBase.h"

// Kill all: one hit of item 2's attack on every enemy unit, through the ordinary damage road
// (armour factor and defence apply), so a unit with enough blood survives it. Publishes nothing.
class ItemKillAll : public ItemBase {
public:
    void UseItem(const std::vector<float>& args) override;
};
