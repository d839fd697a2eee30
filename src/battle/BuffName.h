#pragma once

// The buffs a unit can carry, each at most once (Buff). The values are fixed: skills and the wish
// bonuses name them.
enum class BuffName : int {
    Sheep = 0,
    BloodThirsty = 1,
    WishAttack = 2,
    WishBlood = 3,
    Hydra = 4,
};
