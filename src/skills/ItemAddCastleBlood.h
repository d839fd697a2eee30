#pragma once

#include "battle/BattleScene.h"
#include "core/AchieveEventPublisher.h"
#include "platform/object/Weak.h"
#include "skills/ItemBase.h"

// Castle repair: heals the player's castle by item 4's attack (rounded, halves to even), capped at
// its full blood, and reports what it healed to the achievements. The battle panel uses it only
// below full blood.
class ItemAddCastleBlood : public ItemBase {
public:
    void UseItem(const std::vector<float>& args) override;

protected:
    void Initialize() override;

private:
    platform::Weak<BattleScene> mBattleScene;
    AchieveEventPublisher _achieveEventPublisher;
};
