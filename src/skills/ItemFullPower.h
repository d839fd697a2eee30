#pragma once

#include "skills/ItemBase.h"

// Energy refill: fills the energy to its maximum and lets the map panel rewrite its balances.
class ItemFullPower : public ItemBase {
public:
    void UseItem(const std::vector<float>& args) override;
};
