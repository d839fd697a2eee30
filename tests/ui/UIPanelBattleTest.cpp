/*
 * Drives the battle panel the way a player would. A PanelSetup describes the stage, slots,
 * line-up, money and wishes, BattlePanel builds the panel from it, and the tests press its
 * handlers and read back slots, money, tips, time scale and item stock. Setup fields are filled in
 * before BattlePanel is constructed, because the panel starts from them. A press takes effect at
 * once, while cooldowns, tutorial waits, keys and auto play need frames, counted at 60 to the
 * second. Untouched defaults matter too: 100 money, unit 1 in slot 0, the unowned unit 5 in slot 1
 * and unit 6 in slot 2.
 */
#include "ui/panels/UIPanelBattle.h"

#include <gtest/gtest.h>

#include "ui/BattlePanelFixture.h"

namespace {

using panel_test::BattlePanel;
using panel_test::PanelSetup;

// Which slots open, and with what, for the two line-up modes and the purchase gate.
TEST(UIPanelBattle, SlotsOpenByStageListLineUpAndOwnership) {
    // Each list runs over slots 0 to 7. A -1 in slots closes the slot in both modes, while a -1 in
    // lineUp counts only when fixed is false.
    struct Case {
        const char* name;
        std::vector<int> slots;
        bool fixed;
        std::vector<int> lineUp;
        std::vector<int> units; // expected unit per slot, -1 closed
    };
    // In the first case the 2s of the line-up are ignored and the stage's units come through, even
    // the unowned 5. In the second, slot 5 closes because the stage has -1 there although the
    // line-up offers 6, and slot 2 closes for the opposite reason. In the third, the line-up's
    // unit 6 for slot 7 is dropped because of the stage's own entry, 5.
    const Case cases[] = {
        {"fixed list",
         {1, -1, 6, -1, -1, -1, -1, 5},
         true,
         {2, 2, 2, 2, 2, 2, 2, 2},
         {1, -1, 6, -1, -1, -1, -1, 5}},
        {"line-up masked by the stage's entries",
         {1, 1, 1, 1, 1, -1, 1, 1},
         false,
         {6, 1, -1, 2, 1, 6, 1, 6},
         {6, 1, -1, 2, 1, -1, 1, 6}},
        {"line-up slot 7 closed while the stage's unit there is not owned",
         {1, 1, -1, -1, -1, -1, -1, 5},
         false,
         {1, 2, -1, -1, -1, -1, -1, 6},
         {1, 2, -1, -1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelSetup setup;
        setup.slots = c.slots;
        setup.fixedLineUp = c.fixed;
        setup.lineUp = c.lineUp;
        BattlePanel b(setup);
        ASSERT_NE(b.panel, nullptr);
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(b.panel->GetSlotState(i).unit, c.units[i]);
            // Slots count from 0 but the button objects from 1, so slot 0 is initMonsterButton1.
            auto* button = b.Find(("initMonsterButton" + std::to_string(i + 1)).c_str())
                               ->GetComponent<platform::UIButton>();
            // Units 1, 2, 5 and 6 are all expected to show the same sprite, so this tells an open
            // slot from a closed one but not which unit it holds.
            EXPECT_EQ(button->GetNormalSprite(), c.units[i] == -1 ? "Grey" : "Footman");
        }
        // A closed slot ignores its clicks whatever the line-up holds there.
        int before = b.ActorUnits();
        // Only closed slots are pressed; a press on an open one could summon and change the count
        // for a valid reason.
        for (int i = 0; i < 8; ++i) {
            if (c.units[i] == -1) {
                b.panel->MonsterButton(i);
            }
        }
        EXPECT_EQ(b.ActorUnits(), before);
    }
}

TEST(UIPanelBattle, UnownedUnitIsRefusedWithItsTipAndCostsNothing) {
    BattlePanel b; // slot 1 holds unit 5, not owned
    // The slot is open even though its unit is not owned, so the refusal happens at the press and
    // not when the slots are built.
    b.panel->MonsterButton(1);
    EXPECT_EQ(b.ActorUnits(), 0);
    EXPECT_EQ(b.panel->GetMoney(), 100.0f);
    EXPECT_EQ(b.Tip(), "W2542");
    // A refused press must not start the cooldown either.
    EXPECT_TRUE(b.panel->GetSlotState(1).ready);
}

// Money must be above the price; the price leaves the money and the slot cools down for the
// unit's cd, standing still while paused.
TEST(UIPanelBattle, SummonNeedsMoneyAbovePriceAndStartsTheSlotCooldown) {
    struct Case {
        int money;
        bool summons;
    };
    // 10 equals the price and is still refused, which pins the comparison as strict; 11 pays and
    // leaves 1.
    for (Case c : {Case{10, false}, Case{9, false}, Case{11, true}}) {
        SCOPED_TRACE(c.money);
        PanelSetup setup;
        setup.moneyInit = c.money;
        BattlePanel b(setup);
        b.panel->MonsterButton(0); // unit 1, cost 10, cd 1 s
        EXPECT_EQ(b.ActorUnits(), c.summons ? 1 : 0);
        EXPECT_FLOAT_EQ(b.panel->GetMoney(), c.summons ? c.money - 10.0f : c.money);
        EXPECT_EQ(b.panel->GetSlotState(0).ready, !c.summons);
    }
    PanelSetup setup;
    setup.moneyInit = 200;
    BattlePanel b(setup);
    b.panel->MonsterButton(0);
    // 190 is left at this point, far above the price of 10, so only the running cooldown can
    // refuse the press.
    b.panel->MonsterButton(0); // cooling: nothing
    EXPECT_EQ(b.ActorUnits(), 1);
    EXPECT_FLOAT_EQ(b.panel->GetMoney(), 190.0f);
    Globals::Instance().ModifyTimeScale(TimeEnum::Pause);
    // Two seconds of frames, twice the unit's cd: a cooldown that ignored the pause would be over
    // by now.
    b.s.fx.Frames(120);
    EXPECT_FALSE(b.panel->GetSlotState(0).ready);
    Globals::Instance().ModifyTimeScale(TimeEnum::Normal);
    // Half a second of the one-second cd, so about 0.5 remains; the tolerance of 0.05 allows for
    // three frames.
    b.s.fx.Frames(30);
    EXPECT_FALSE(b.panel->GetSlotState(0).ready);
    EXPECT_NEAR(b.panel->GetSlotState(0).cooldown, 0.5f, 0.05f);
    // 65 running frames in total, five more than the cooldown needs.
    b.s.fx.Frames(35);
    EXPECT_TRUE(b.panel->GetSlotState(0).ready);
    b.panel->MonsterButton(0);
    EXPECT_EQ(b.ActorUnits(), 2);
}

TEST(UIPanelBattle, CostWishRoundsTheShownCostAndPaysTheExactPrice) {
    PanelSetup setup;
    // At level 1 the wish's factor is the percent itself, so prices are halved.
    setup.costLevel = 1;
    setup.costPercent = 0.5f;
    BattlePanel b(setup);
    EXPECT_FLOAT_EQ(b.panel->CostPercent(), 0.5f);
    // Unit 6 costs 25: shown 12 (12.5 to the even 12), paid 12.5.
    EXPECT_EQ(b.panel->GetSlotState(2).cost, 12);
    auto* label = b.Find("initMonsterButton3")->FindChild("MoneyObj/Label");
    EXPECT_EQ(label->GetComponent<platform::UILabel>()->GetText(), "12");
    b.panel->MonsterButton(2);
    // 100 - 12.5. Charging the shown cost would leave 88 instead.
    EXPECT_FLOAT_EQ(b.panel->GetMoney(), 87.5f);
}

TEST(UIPanelBattle, MoneyIsCappedAtTheLimitAndShownTruncated) {
    PanelSetup setup;
    setup.moneyLimit = 300;
    setup.moneyInit = 299;
    BattlePanel b(setup);
    // 299 + 5 would be 304; the sum is cut to the limit. With false as second argument the amount
    // is added to the current money.
    b.panel->UpdateMoney(5.0f, false);
    EXPECT_EQ(b.panel->GetMoney(), 300.0f);
    EXPECT_FALSE(b.panel->CanAddMoneyBag());
    // There is no lower bound: 300 - 300.7 goes below zero and stays there. The check below needs
    // a tolerance because the float subtraction is not exact.
    b.panel->UpdateMoney(-300.7f, false);
    EXPECT_NEAR(b.panel->GetMoney(), -0.7f, 1e-4f);
    // With true the amount replaces the money. Added to -0.7 it would give 12.2, not 12.9.
    b.panel->UpdateMoney(12.9f, true);
    EXPECT_FLOAT_EQ(b.panel->GetMoney(), 12.9f);
    // 12.9 is shown as 12; rounding would print 13.
    EXPECT_EQ(b.Find("money")->GetComponent<platform::UILabel>()->GetText(), "[FF7b00]12/300");
}

TEST(UIPanelBattle, WishValueFollowsTheFormulaChain) {
    WishStruct ww;
    ww.percent = 0.25f;
    // {0} takes the value of the level before, so from 0.25 at level 1 the chain gives 0.5 at
    // level 2 and 1.0 at level 3. Level 0 and negative levels give 0 without using the percent.
    ww.percentFormula = "{0}*2";
    struct Case {
        int level;
        float value;
    };
    for (Case c : {Case{0, 0.0f}, Case{-1, 0.0f}, Case{1, 0.25f}, Case{2, 0.5f}, Case{3, 1.0f}}) {
        EXPECT_FLOAT_EQ(UIPanelBattle::BuffProbability(c.level, ww), c.value) << c.level;
    }
    ww.percent = 0.001f; // at or below 0.001 the chain stops
    // Two more steps of the formula would have made 0.004.
    EXPECT_FLOAT_EQ(UIPanelBattle::BuffProbability(3, ww), 0.001f);
}

// One price buys two units when the double-summon wish's draw succeeds.
TEST(UIPanelBattle, DoubleSummonWishCreatesTwoUnitsForOnePrice) {
    struct Case {
        int level;
        float percent;
        int units;
    };
    // The percents 1 and 0 fix the outcome of the random draw, which keeps the test repeatable.
    // The first case shows that at level 0 even a certain draw adds no second unit.
    for (Case c : {Case{0, 1.0f, 1}, Case{1, 1.0f, 2}, Case{1, 0.0f, 1}}) {
        // Packs both inputs into one number for the trace: 1, 11 and 10 for the three cases.
        SCOPED_TRACE(c.level * 10 + c.percent);
        PanelSetup setup;
        setup.doubleLevel = c.level;
        setup.doublePercent = c.percent;
        BattlePanel b(setup);
        b.panel->MonsterButton(0);
        EXPECT_EQ(b.ActorUnits(), c.units);
        EXPECT_FLOAT_EQ(b.panel->GetMoney(), 90.0f);
    }
}

TEST(UIPanelBattle, CooldownRefreshReadiesEverySlotAndTheCastleDefenceNextFrame) {
    PanelSetup setup;
    // Enough for both presses below, which cost 10 and 25.
    setup.moneyInit = 200;
    BattlePanel b(setup);
    b.panel->MonsterButton(0);
    b.panel->MonsterButton(2);
    EXPECT_FALSE(b.panel->CastalDefenseReady());
    b.panel->ClearAllCD();
    // The refresh is seen on the frame after the call, so one has to run before the slots are
    // read.
    b.s.fx.Frames(1);
    // Slot 1 was never pressed; it is included to show that the refresh leaves a ready slot ready.
    for (int i : {0, 1, 2}) {
        EXPECT_TRUE(b.panel->GetSlotState(i).ready) << i;
    }
    EXPECT_TRUE(b.panel->CastalDefenseReady());
    auto* fill = b.Find("initMonsterButton1")->FindChild("Background");
    // A full background stands for a slot that is not cooling.
    EXPECT_EQ(fill->GetComponent<platform::UISprite>()->GetFillAmount(), 1.0f);
}

TEST(UIPanelBattle, CastleDefenceStartsCoolingAndStrikesOnlyWhenReady) {
    BattlePanel b;
    EXPECT_FLOAT_EQ(b.panel->CastleDefenseCD(), 20.0f);
    EXPECT_FLOAT_EQ(b.panel->CastleDefenseAttack(), 40.0f);
    // 19 of the 20 seconds, so the defence is one second short of ready.
    b.s.fx.Frames(60 * 19);
    EXPECT_FALSE(b.panel->CastalDefenseReady());
    b.panel->CastalDenfenseButton(); // cooling: nothing
    // With the 19 seconds before, this makes 1201 frames, one past the 20 seconds. Had the early
    // press restarted the cooldown, the defence would not be ready here.
    b.s.fx.Frames(61);
    EXPECT_TRUE(b.panel->CastalDefenseReady());
    b.panel->CastalDenfenseButton();
    EXPECT_FALSE(b.panel->CastalDefenseReady());
}

// Each item spends one of its stock, once, and refuses without a tip's worth of stock.
TEST(UIPanelBattle, ItemStockIsSpentOnceAndSaved) {
    // press is a pointer to the panel's handler for the item, and the kind also ends the item's
    // stock key, such as itemRootsubcd.
    struct Case {
        const char* kind;
        void (UIPanelBattle::*press)();
        const char* refusal;
    };
    const Case cases[] = {
        {"addmoney", &UIPanelBattle::Item1ButtonOnClick, "W2515"},
        {"subcd", &UIPanelBattle::ItemRefreshButtonOnClick, "W2517"},
        {"doublespeed", &UIPanelBattle::speedButtonOnClick, "W2514"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A new panel for each item, so no tip, money or speed carries over from the one before.
        BattlePanel b;
        std::string key = std::string("itemRoot") + c.kind;
        b.s.data->SetShopListItem(key, 1);
        (b.panel->*c.press)();
        EXPECT_EQ(b.s.data->GetShopListItem(key), 0);
        EXPECT_EQ(b.s.data->GetDataString(key), "0"); // written through to the store
        // Double speed is left out because its second press switches the speed back, which needs
        // no stock and gives no refusal.
        if (std::string(c.kind) != "doublespeed") {
            (b.panel->*c.press)();
            EXPECT_EQ(b.Tip(), c.refusal);
        }
        EXPECT_EQ(b.s.data->GetShopListItem(key), 0);
    }
}

TEST(UIPanelBattle, DoubleSpeedCostsOnceThenTogglesAndLeavesAPauseAlone) {
    BattlePanel b;
    // Two in stock and three presses below: one must be left, since only the press that first
    // turns the speed on is paid for.
    b.s.data->SetShopListItem("itemRootdoublespeed", 2);
    b.panel->speedButtonOnClick();
    EXPECT_EQ(b.TimeScale(), 2.0f);
    b.panel->speedButtonOnClick();
    EXPECT_EQ(b.TimeScale(), 1.0f);
    Globals::Instance().ModifyTimeScale(TimeEnum::Pause);
    // Neither 1 nor 2 may come out of this press, as either would end the pause.
    b.panel->speedButtonOnClick();
    EXPECT_EQ(b.TimeScale(), 0.0f);
    EXPECT_EQ(b.s.data->GetShopListItem("itemRootdoublespeed"), 1);
}

TEST(UIPanelBattle, MoneyBagAtTheLimitAndRepairAtFullBloodAreRefused) {
    PanelSetup setup;
    // The default limit, so the bag has no room to add anything. The castle has taken no damage
    // yet, which makes the repair pointless as well.
    setup.moneyInit = 500;
    BattlePanel b(setup);
    b.s.data->SetShopListItem("itemRootaddmoney", 1);
    b.s.data->SetShopListItem("itemRootaddblood", 1);
    b.panel->Item1ButtonOnClick();
    EXPECT_EQ(b.Tip(), "W207");
    b.panel->ItemAddBloodButtonOnClick();
    EXPECT_EQ(b.Tip(), "W206");
    // Both items are in stock, so the tips above come from the limit and the full blood, and a
    // refused use keeps its item.
    EXPECT_EQ(b.s.data->GetShopListItem("itemRootaddmoney"), 1);
    EXPECT_EQ(b.s.data->GetShopListItem("itemRootaddblood"), 1);
}

TEST(UIPanelBattle, PauseButtonResumesButOnlyContinueHidesTheOptionPanel) {
    BattlePanel b;
    platform::GameObject* option = b.Find("OptionPanel");
    b.panel->controlButtonOnClick();
    EXPECT_EQ(b.TimeScale(), 0.0f);
    EXPECT_TRUE(option->IsActiveSelf());
    // The second press restarts time but leaves the option panel up.
    b.panel->controlButtonOnClick();
    EXPECT_EQ(b.TimeScale(), 1.0f);
    EXPECT_TRUE(option->IsActiveSelf());
    // Pauses again, so that Continue has both a stopped clock and an open panel to undo.
    b.panel->controlButtonOnClick();
    b.panel->ContinueButtonClick();
    EXPECT_FALSE(option->IsActiveSelf());
    EXPECT_EQ(b.TimeScale(), 1.0f);
}

TEST(UIPanelBattle, ButtonGroupsSwapExceptOnStageOne) {
    for (int stage : {5, 1}) {
        SCOPED_TRACE(stage);
        PanelSetup setup;
        setup.stage = stage;
        setup.moneyInit = 10; // below the stage-1 guide's 40
        BattlePanel b(setup);
        platform::GameObject* one = b.Find("PanelOne");
        b.panel->ChangePanel();
        // A second of frames lets the swap's movement finish before the position is compared
        // exactly.
        b.s.fx.Frames(60);
        glm::vec3 p = one->GetTransform().GetLocalPosition();
        if (stage == 1) {
            EXPECT_EQ(p, glm::vec3(0.0f, 0.0f, -1.0f));
        } else {
            // The first group has moved away, so its button is disabled and the second group's,
            // from button 5 on, takes presses.
            EXPECT_EQ(p, glm::vec3(8.25f, -9.34f, 1.0f));
            auto* button = b.Find("initMonsterButton1")->GetComponent<platform::UIButton>();
            EXPECT_FALSE(button->IsEnabled());
            auto* fifth = b.Find("initMonsterButton5")->GetComponent<platform::UIButton>();
            EXPECT_TRUE(fifth->IsEnabled());
        }
    }
}

// Stage 0: each step shows after its wait, pauses the game and lets only its control through.
TEST(UIPanelBattle, TutorialStepsGateTheirControls) {
    PanelSetup setup;
    setup.stage = 0;
    setup.moneyInit = 200;
    // Slot 1 gets unit 6 in place of the default's unowned unit 5, because tutorial step 1 has to
    // summon from it.
    setup.slots = {1, 6, 1, 1, 1, 1, 1, 1};
    BattlePanel b(setup);
    platform::GameObject* box = b.Find("UserGuideObj");
    b.panel->MonsterButton(0); // step 0 not shown yet
    EXPECT_EQ(b.ActorUnits(), 0);
    // Steps 0 and 1 appear after five seconds and step 2 after four; the two extra frames carry
    // the clock past the wait.
    b.s.fx.Frames(5 * 60 + 2);
    EXPECT_EQ(b.TimeScale(), 0.0f);
    EXPECT_TRUE(box->IsActiveSelf());
    EXPECT_TRUE(b.Find("Guide1Finger")->IsActiveSelf());
    EXPECT_EQ(b.Find("UserGuideLabel")->GetComponent<platform::UILabel>()->GetText(), "W2800");
    b.panel->MonsterButton(1); // not this step's control
    b.panel->MonsterButton(4); // slots 4-7 are not gated
    // The one unit comes from slot 4. It is summoned while the step is showing, yet it does not
    // advance the step.
    EXPECT_EQ(b.ActorUnits(), 1);
    EXPECT_EQ(b.panel->CurrentIndex, 0);
    // The step's own control summons, moves on to the next step, restarts time and hides the box
    // and the finger.
    b.panel->MonsterButton(0);
    EXPECT_EQ(b.ActorUnits(), 2);
    EXPECT_EQ(b.panel->CurrentIndex, 1);
    EXPECT_EQ(b.TimeScale(), 1.0f);
    EXPECT_FALSE(box->IsActiveSelf());
    EXPECT_FALSE(b.Find("Guide1Finger")->IsActiveSelf());
    // Step 1 (slot 1), then step 2: the cooldown refresh, which brings its own item.
    b.s.fx.Frames(5 * 60 + 2);
    b.panel->MonsterButton(1);
    EXPECT_EQ(b.panel->CurrentIndex, 2);
    b.panel->ItemRefreshButtonOnClick(); // before the step shows: refused
    // The stock is still empty, so the tutorial has not handed out the item before its step shows.
    EXPECT_EQ(b.s.data->GetShopListItem("itemRootsubcd"), 0);
    EXPECT_EQ(b.panel->CurrentIndex, 2);
    b.s.fx.Frames(4 * 60 + 2);
    b.panel->ItemRefreshButtonOnClick();
    EXPECT_EQ(b.panel->CurrentIndex, 3);
    EXPECT_EQ(b.s.data->GetShopListItem("itemRootsubcd"), 0); // given, then spent
    b.s.fx.Frames(1);
    EXPECT_TRUE(b.panel->GetSlotState(1).ready);
    // The pause button does nothing in the tutorial; the swipe waits for step 8.
    b.panel->controlButtonOnClick();
    EXPECT_EQ(b.TimeScale(), 1.0f);
    b.panel->ChangePanel();
    b.s.fx.Frames(30);
    EXPECT_EQ(b.Find("PanelOne")->GetTransform().GetLocalPosition(), glm::vec3(0.0f, 0.0f, -1.0f));
}

TEST(UIPanelBattle, StageOneGuidePausesUntilTheFirstSlotSummons) {
    PanelSetup setup;
    setup.stage = 1;
    // Above the 40 the guide waits for, so it opens in the first frames and stops time.
    setup.moneyInit = 60;
    BattlePanel b(setup);
    b.s.fx.Frames(2);
    EXPECT_EQ(b.TimeScale(), 0.0f);
    EXPECT_TRUE(b.panel->_isShowGuide);
    // Unit 6 costs 25 and 60 is at hand, so the guide is the only reason for the refusal.
    b.panel->MonsterButton(2); // refused while the guide shows
    EXPECT_EQ(b.ActorUnits(), 0);
    b.panel->MonsterButton(0);
    EXPECT_EQ(b.ActorUnits(), 1);
    EXPECT_FALSE(b.panel->_isShowGuide);
    EXPECT_EQ(b.panel->_guideNum, 4);
    EXPECT_EQ(b.TimeScale(), 1.0f);
}

// The bot presses the first ready slot that the money covers, one a frame, as a tap would.
TEST(UIPanelBattle, AutoPlaySummonsTheFirstReadySlotTheMoneyCovers) {
    PanelSetup setup;
    setup.slots = {5, 6, 1, -1, -1, -1, -1, -1}; // 5 is not owned
    setup.moneyInit = 30;
    BattlePanel b(setup);
    // A static switch, not a member of this panel, so it is turned off again right after the frame
    // under test.
    UIPanelBattle::SetAutoPlay(true);
    b.s.fx.Frames(1);
    UIPanelBattle::SetAutoPlay(false);
    EXPECT_EQ(b.ActorUnits(), 1);
    EXPECT_FALSE(b.panel->GetSlotState(1).ready); // unit 6 for 25
    EXPECT_TRUE(b.panel->GetSlotState(2).ready);  // 5 left: not above 10
    EXPECT_FLOAT_EQ(b.panel->GetMoney(), 5.0f);
    // Pressing slot 0 would have raised the tip for an unowned unit, so an empty tip shows the bot
    // passed it over.
    EXPECT_EQ(b.Tip(), "");
}

TEST(UIPanelBattle, KeysPressTheirSlots) {
    BattlePanel b;
    // Keys count from 1 like the buttons, so "3" is slot 2. The key is read during the next frame.
    b.s.fx.engine.GetInput().InjectKeyDown("3");
    b.s.fx.Frames(1);
    EXPECT_EQ(b.ActorUnits(), 1);
    EXPECT_FALSE(b.panel->GetSlotState(2).ready);
}

} // namespace
