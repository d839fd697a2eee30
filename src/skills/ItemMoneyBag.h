#pragma once

#include "core/AchieveEventPublisher.h"
#include "skills/ItemBase.h"

// Money bag: item 1's addMoney into the battle money, capped at the stage's limit (what passes the
// limit is lost).
class ItemMoneyBag : public ItemBase {
public:
    void UseItem(const std::vector<float>& args) override;

private:
    AchieveEventPublisher _achieveEventPublisher;
};
