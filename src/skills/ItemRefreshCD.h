#pragma once

#include "core/AchieveEventPublisher.h"
#include "skills/ItemBase.h"

// Cooldown refresh: every slot and the castle defence of the battle panel are ready on the next
// frame.
class ItemRefreshCD : public ItemBase {
public:
    void UseItem(const std::vector<float>& args) override;

private:
    AchieveEventPublisher _achieveEventPublisher;
};
