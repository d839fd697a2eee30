#pragma once

// The state of a unit (MonsterBase). The values are fixed: skills test them.
enum class MonsterStatusEnum : int {
    run = 0,           // walking towards the opposing castle
    attack = 1,        // standing and attacking an opponent or the castle
    die = 2,           // set by a kind at the end of its skill; no behaviour in the core
    skill = 3,         // playing the kind's skill clip
    idle = 4,          // declared, no behaviour
    findEnemy = 5,     // a skill or spell has just ended; resolved on the next frame
    waitForAttack = 6, // declared, no behaviour
    skilling = 7,      // declared, no behaviour
    sheeping = 8,      // turned into a sheep by a spell
};
