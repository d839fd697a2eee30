/*
 * Drives the buff bookkeeping directly, without an engine. An application turns a base value and a
 * percent into an offset and records a name; the name in force is what stops a second application
 * from adding up and a removal from subtracting something that was not added. The table test runs
 * short lists of calls on a new Buff and compares the three offsets and one name. The other tests
 * cover clearing and the base class, whose operations leave no trace.
 */
#include "battle/Buff.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Step = std::function<void(Buff&)>;

// Each name acts once: an application only when not in force, a taking-off only when it is.
TEST(Buff, EachBuffIsAppliedOnceAndTakenOffOnlyIfApplied) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        float attack;
        float attackSpeed;
        float blood;
        bool inForce;
        BuffName probe;
    };
    // The offset is base times percent, here 20 * 0.1 = 2, and taking it off with the same numbers
    // brings it back to 0.
    auto attackUp = [](Buff& b) { b.BuffAttack(20.0f, 0.1f, BuffName::WishAttack); };
    auto attackDown = [](Buff& b) { b.DeBuffAttack(20.0f, 0.1f, BuffName::WishAttack); };
    // A speed buff is a negative offset, 2 * 0.25 = 0.5 off the attack interval, so faster means a
    // lower number.
    auto faster = [](Buff& b) { b.BuffAttackSpeed(2.0f, 0.25f, BuffName::BloodThirsty); };
    auto slower = [](Buff& b) { b.DeBuffAttackSpeed(2.0f, 0.25f, BuffName::BloodThirsty); };
    // The Hydra pair runs the other way round: DeBuffAttackSpeedHydra applies the name and adds 2
    // * 0.5 = 1, and BuffAttackSpeedHydra takes both back.
    auto hydraSlow = [](Buff& b) { b.DeBuffAttackSpeedHydra(2.0f, 0.5f, BuffName::Hydra); };
    auto hydraOff = [](Buff& b) { b.BuffAttackSpeedHydra(2.0f, 0.5f, BuffName::Hydra); };
    auto bloodUp = [](Buff& b) { b.BuffBlood(100.0f, 0.2f, BuffName::WishBlood); };
    const Case cases[] = {
        {"attack once", {attackUp}, 2.0f, 0.0f, 0.0f, true, BuffName::WishAttack},
        {"attack twice counts once",
         {attackUp, attackUp},
         2.0f,
         0.0f,
         0.0f,
         true,
         BuffName::WishAttack},
        {"attack off", {attackUp, attackDown}, 0.0f, 0.0f, 0.0f, false, BuffName::WishAttack},
        {"attack off never applied", {attackDown}, 0.0f, 0.0f, 0.0f, false, BuffName::WishAttack},
        {"blood thirst twice lowers once",
         {faster, faster},
         0.0f,
         -0.5f,
         0.0f,
         true,
         BuffName::BloodThirsty},
        {"blood thirst off twice raises once",
         {faster, slower, slower},
         0.0f,
         0.0f,
         0.0f,
         false,
         BuffName::BloodThirsty},
        {"speed off never applied", {slower}, 0.0f, 0.0f, 0.0f, false, BuffName::BloodThirsty},
        {"hydra slows", {hydraSlow}, 0.0f, 1.0f, 0.0f, true, BuffName::Hydra},
        {"hydra twice slows once", {hydraSlow, hydraSlow}, 0.0f, 1.0f, 0.0f, true, BuffName::Hydra},
        {"hydra reversed", {hydraSlow, hydraOff}, 0.0f, 0.0f, 0.0f, false, BuffName::Hydra},
        {"hydra reversal never applied", {hydraOff}, 0.0f, 0.0f, 0.0f, false, BuffName::Hydra},
        {"blood once", {bloodUp, bloodUp}, 0.0f, 0.0f, 20.0f, true, BuffName::WishBlood},
        {"names apart", {attackUp, faster}, 2.0f, -0.5f, 0.0f, false, BuffName::Sheep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Buff b;
        for (const Step& s : c.steps) {
            s(b);
        }
        EXPECT_FLOAT_EQ(b.GetBuffAttack(), c.attack);
        EXPECT_FLOAT_EQ(b.GetBuffAttackSpeed(), c.attackSpeed);
        EXPECT_FLOAT_EQ(b.GetBuffBlood(), c.blood);
        EXPECT_EQ(b.IsBuff(c.probe), c.inForce);
    }
}

TEST(Buff, ClearDropsNamesAndAttackOffsetsButKeepsTheBlood) {
    Buff b;
    b.BuffAttack(10.0f, 0.5f, BuffName::WishAttack);
    b.BuffAttackSpeed(2.0f, 0.5f, BuffName::BloodThirsty);
    b.BuffBlood(100.0f, 0.5f, BuffName::WishBlood);
    // The offsets before this are 5, -1 and 50. Clear zeroes the first two and forgets WishBlood
    // as a name while its 50 stays, so afterwards IsBuff no longer tells whether blood was added.
    b.Clear();
    EXPECT_FALSE(b.IsBuff(BuffName::WishAttack));
    EXPECT_FALSE(b.IsBuff(BuffName::WishBlood));
    EXPECT_EQ(b.GetBuffAttack(), 0.0f);
    EXPECT_EQ(b.GetBuffAttackSpeed(), 0.0f);
    EXPECT_FLOAT_EQ(b.GetBuffBlood(), 50.0f);
}

// The base set answers for its names but gives the stat operations no meaning.
TEST(BuffBase, StatOperationsDoNothing) {
    BuffBase b;
    b.BuffAttack(10.0f, 0.5f, BuffName::WishAttack);
    b.DeBuffAttackSpeedHydra(2.0f, 0.5f, BuffName::Hydra);
    // On a Buff the same two calls would leave offsets of 5 and 1 and both names in force.
    EXPECT_FALSE(b.IsBuff(BuffName::WishAttack));
    EXPECT_FALSE(b.IsBuff(BuffName::Hydra));
    EXPECT_EQ(b.GetBuffAttack(), 0.0f);
    EXPECT_EQ(b.GetBuffAttackSpeed(), 0.0f);
}

} // namespace
