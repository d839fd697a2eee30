/*
 * Runs the achievement engine from published event to paid reward: an event advances a counter in
 * memory and in the store, a reached target raises a notice, and a click on the tier's entry pays
 * it and adds a claim mark. Each test builds its own AchieveGame, puts earlier progress in the
 * store before Boot, and calls MenuPanel before it uses panel entries, because Entry answers null
 * until the panel exists. A counter's text begins with its count or tally and ends with the claim
 * marks, so "9|0done0done1done2" is nine wins with all three tiers claimed.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AchieveFixture.h"
#include "achievements/AchieveKillPointMonster.h"
#include "core/AchieveEventPublisher.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/prefs/TempFolder.h"
#include "ui/UIPanelLabelTip.h"

namespace {

using achieve_test::AchieveGame;

// Shared by all the tests: its events reach only the game now running, because AchieveGame drops
// every EventManager subscription when it is built and again when it is destroyed.
AchieveEventPublisher publisher;

// Every counting rule, from a new counter: the events published and the text they leave.
TEST(AchieveManagerCounting, EventsAdvanceTheirCounters) {
    struct Case {
        const char* what;
        std::function<void()> publish;
        int id;
        std::string text;
    };
    // Ids 7, 13, 15 and 21 have no row of their own in StandardRows and get the fixture's filler,
    // so their expected texts do not depend on the row's kind. Amounts add up (30 + 25 = 55),
    // while the chapter keeps its maximum (1, then 0, stays 1).
    const Case cases[] = {
        {"two wins",
         [] { publisher.NotifyAchieveFightTimes(), publisher.NotifyAchieveFightTimes(); }, 1,
         "2|0"},
        {"diamonds spent add their amounts",
         [] { publisher.NotifyAchieveCostDiamond(30), publisher.NotifyAchieveCostDiamond(25); }, 2,
         "55|0"},
        {"a no-blood win counts once, whatever the stage",
         [] { publisher.NotifyAchieveNoBloodStage(42); }, 13, "1|0"},
        {"a repair counts once, whatever the blood",
         [] { publisher.NotifyAchieveRecoverCastleBlood(700); }, 21, "1|0"},
        {"the highest chapter is kept",
         [] { publisher.NotifyAchieveAllClear(1), publisher.NotifyAchieveAllClear(0); }, 7, "1|0"},
        {"the first kill of a listed unit builds the tally",
         [] { publisher.NotifyAchieveKillPointMonster(1005); }, 8, "101;0|1005;1"},
        {"kills of unlisted units change nothing once the tally exists",
         [] {
             // A listed unit comes first so that the tally exists before 999 arrives. Unit 101
             // then ends at 2, 1005 stays at 0, and 999 gets no place in the text.
             publisher.NotifyAchieveKillPointMonster(101);
             publisher.NotifyAchieveKillPointMonster(999);
             publisher.NotifyAchieveKillPointMonster(101);
         },
         8, "101;2|1005;0"},
        {"nothing counts shares", [] { publisher.NotifyAchieveFightTimes(); }, 15, "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new game per case, so that no count carries over from the case before.
        AchieveGame game;
        game.Boot();
        c.publish();
        // Memory and store are both compared; a rule that counted without saving would pass the
        // first check and fail the second.
        EXPECT_EQ(game.Achieve().GetAchieveDataStore(c.id), c.text);
        EXPECT_EQ(game.Store().Plain(game.Achieve().KeyOf(c.id)), c.text);
    }
}

// With 25 counters, 0 and 26 lie just outside the range and answer "^^^1"; a known id that has
// counted nothing answers "-1" instead.
TEST(AchieveManagerCounting, UnknownIdsAndMissingTextsAnswerTheirMarks) {
    AchieveGame game;
    game.Boot();
    EXPECT_EQ(game.Achieve().GetAchieveDataStore(26), "^^^1");
    EXPECT_EQ(game.Achieve().GetAchieveDataStore(0), "^^^1");
    EXPECT_EQ(game.Achieve().GetAchieveDataStore(1), "-1");
}

// A first start stores "-1" for all 25 counters in one batch; a later start reads them back,
// claim marks included, and counts on from there.
TEST(AchieveManagerStore, CountersAreRestoredFromTheStore) {
    AchieveGame game;
    game.Store().PutPlain("arFightTimes", "12|0done0");
    game.Store().PutPlain("arAllClear", "0|0");
    game.Boot();
    AchieveManager& a = game.Achieve();
    EXPECT_EQ(a.GetAchieveDataStore(1), "12|0done0");
    // Counters missing from the store are still filled in with "-1" when others were already
    // there.
    EXPECT_EQ(game.Store().Plain("arCostExp"), "-1");
    EXPECT_EQ(game.Store().Plain("arBDRace"), "-1");
    // Only the number in front moves, 12 to 13; the claim mark behind it must survive, or tier 0
    // could be claimed again.
    publisher.NotifyAchieveFightTimes();
    EXPECT_EQ(game.Store().Plain("arFightTimes"), "13|0done0");
    publisher.NotifyAchieveAllClear(1);
    EXPECT_EQ(a.GetAchieveDataStore(7), "1|0");
}

// Refusing a single key holds back the whole first batch, so arFightTimes is absent too, while
// memory already answers "-1". Once writes are accepted, the next event stores its own count and
// the held-back values with it, which is why arLCount appears although no event touched it.
TEST(AchieveManagerStore, ARefusedFirstStartWritesNoCounterAlone) {
    AchieveGame game;
    game.Store().refusedKeys = {"arLCount"};
    game.Boot();
    EXPECT_EQ(game.Store().Plain("arFightTimes"), "<absent>");
    EXPECT_EQ(game.Achieve().GetAchieveDataStore(1), "-1");
    game.Store().refusedKeys.clear();
    publisher.NotifyAchieveFightTimes();
    EXPECT_EQ(game.Store().Plain("arFightTimes"), "1|0");
    EXPECT_EQ(game.Store().Plain("arLCount"), "-1");
}

TEST(AchieveManagerStore, ADebugBuildCountsInMemoryOnly) {
    AchieveGame game;
    game.Store().PutPlain("arFightTimes", "7|0");
    // Set after the game is built, since the AchieveGame constructor resets the flag to false, and
    // before Boot, so that the stored "7|0" is ignored and counting starts from "-1".
    profile_test::ScopedDebugFlag debug(true);
    game.Boot();
    EXPECT_EQ(game.Achieve().GetAchieveDataStore(1), "-1");
    publisher.NotifyAchieveFightTimes();
    EXPECT_EQ(game.Achieve().GetAchieveDataStore(1), "1|0");
    for (const auto& [id, key] : game.Achieve().AchieveList()) {
        EXPECT_EQ(game.Store().WrittenSet().count(key), 0u) << key;
    }
}

// One event reaches tier 0: the notice shows once, the claim pays once.
TEST(AchieveBaseClaim, ATierReachedByOneEventIsNoticedAndClaimedOnce) {
    AchieveGame game;
    // One win short of tier 0's target of 2, so the single event below takes it from 1 to 2.
    game.Store().PutPlain("arFightTimes", "1|0");
    game.Boot();
    game.MenuPanel();
    AchieveBase* tier0 = game.Entry(1, 0);
    ASSERT_NE(tier0, nullptr);
    EXPECT_EQ(tier0->IsReward(), AchieveState::NotDone);

    publisher.NotifyAchieveFightTimes();
    ASSERT_NE(game.Alert(), nullptr);
    EXPECT_EQ(game.Alert()->GetDescription(), "[f0f000]Warlord I[-] achieved!");
    EXPECT_EQ(tier0->IsReward(), AchieveState::Done);
    // Tier 1 needs 5 wins and must not follow tier 0 at 2.
    EXPECT_EQ(game.Entry(1, 1)->IsReward(), AchieveState::NotDone);

    // The second click finds the tier already claimed, so the balance stays at 500 rather than
    // 1000.
    tier0->ButtonClick(tier0->ButtonObj.Get());
    tier0->ButtonClick(tier0->ButtonObj.Get());
    EXPECT_EQ(game.Currency().GetEXP(), 500);
    EXPECT_EQ(game.Store().Plain("arFightTimes"), "2|0done0");
    EXPECT_EQ(tier0->IsReward(), AchieveState::AlreadyDone);
    game.Frames(1);
    publisher.NotifyAchieveFightTimes();
    EXPECT_EQ(game.Store().Plain("arFightTimes"), "3|0done0");
    EXPECT_EQ(tier0->IsReward(), AchieveState::AlreadyDone);
}

// One counter serves all three tiers and is not reset by a claim: wins run on to 2, 5 and 9, and
// the balance grows to 500, 2500 and 10500.
TEST(AchieveBaseClaim, TheThreeTiersAreReachedAndClaimedInOrder) {
    AchieveGame game;
    game.Boot();
    game.MenuPanel();
    const int targets[] = {2, 5, 9};
    const int rewards[] = {500, 2000, 8000};
    int wins = 0;
    int exp = 0;
    for (int tier = 0; tier < 3; ++tier) {
        SCOPED_TRACE(tier);
        AchieveBase* entry = game.Entry(1, tier);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Target(), targets[tier]);
        // Stops one win below the target; for tier 1 it goes from 2 to 4, and the event after the
        // refused click makes 5.
        while (wins < targets[tier] - 1) {
            publisher.NotifyAchieveFightTimes(), ++wins;
        }
        entry->ButtonClick(nullptr); // one short: refused
        EXPECT_EQ(game.Currency().GetEXP(), exp);
        EXPECT_EQ(entry->IsReward(), AchieveState::NotDone);
        publisher.NotifyAchieveFightTimes(), ++wins;
        EXPECT_EQ(entry->IsReward(), AchieveState::Done);
        if (tier < 2) {
            EXPECT_EQ(game.Entry(1, tier + 1)->IsReward(), AchieveState::NotDone);
        }
        entry->ButtonClick(nullptr);
        exp += rewards[tier];
        EXPECT_EQ(game.Currency().GetEXP(), exp);
        EXPECT_EQ(entry->IsReward(), AchieveState::AlreadyDone);
    }
    EXPECT_EQ(game.Store().Plain("arFightTimes"), "9|0done0done1done2");
    EXPECT_EQ(game.Store().Plain("money"), "10500");
}

// The notice of a tier is shown once ever: the mark it leaves outlives the run.
TEST(AchieveBaseClaim, TheNoticeIsShownOnceAlsoAfterARestart) {
    platform::test::TempFolder folder;
    auto path = folder.Path() / platform::SqlitePreferenceStore::FileName;
    {
        // The inner scope destroys the first game and its store before the same file is opened
        // again, as a restart would.
        AchieveGame game(platform::SqlitePreferenceStore::Open(path));
        game.Boot();
        game.MenuPanel();
        publisher.NotifyAchieveFightTimes();
        publisher.NotifyAchieveFightTimes();
        ASSERT_NE(game.Alert(), nullptr);
        // 200 frames of 1/60 s are about 3.3 s, enough to pass the notice's 3 s.
        game.Frames(200); // it closes itself after 3 s
        EXPECT_EQ(game.Alert(), nullptr);
        publisher.NotifyAchieveFightTimes();
        EXPECT_EQ(game.Alert(), nullptr);
    }
    // Three wins were saved, so the fourth is again past the target of 2. No notice returns, yet
    // the unclaimed tier is still Done.
    AchieveGame again(platform::SqlitePreferenceStore::Open(path));
    again.Boot();
    again.MenuPanel();
    EXPECT_EQ(again.Achieve().GetAchieveDataStore(1), "3|0");
    publisher.NotifyAchieveFightTimes();
    EXPECT_EQ(again.Alert(), nullptr);
    EXPECT_EQ(again.Entry(1, 0)->IsReward(), AchieveState::Done);
}

// Events of a battle come before the menu ever built the panel: they are counted and saved,
// the check builds the panel out of sight, and its entries take part from their first frame.
TEST(AchieveBaseClaim, EventsPublishedBeforeThePanelExistsAreCountedAndClaimable) {
    AchieveGame game;
    game.Boot();
    publisher.NotifyAchieveFightTimes();
    publisher.NotifyAchieveFightTimes();
    EXPECT_EQ(game.Store().Plain("arFightTimes"), "2|0");
    auto* panel = dynamic_cast<UIPanelAchieve*>(game.UI().FindUIPanel("UIPanelAchieve"));
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetGameObject().IsActiveInHierarchy());
    // Hidden means moved up to y = 5000 while still active; a deactivated panel would keep its
    // entries from running.
    EXPECT_EQ(panel->GetGameObject().GetTransform().GetLocalPosition().y, 5000.0f);
    // The entries need this frame to start before a tier can be asked for or claimed.
    game.Frames(1);
    AchieveBase* tier0 = game.Entry(1, 0);
    ASSERT_NE(tier0, nullptr);
    EXPECT_EQ(tier0->IsReward(), AchieveState::Done);
    tier0->ButtonClick(nullptr);
    EXPECT_EQ(game.Currency().GetEXP(), 500);
}

// Each reward type pays where it belongs, and the message strip says so.
TEST(AchieveBaseClaim, RewardsArePaidThroughTheBalancesAndTheItemStock) {
    struct Case {
        const char* what;
        std::function<void()> reach;
        int id;
        std::function<int(AchieveGame&)> paid;
        int amount;
    };
    // Each reach lands exactly on tier 0's target (2 wins, 50 diamonds, 1 Orc upgrade), so meeting
    // the target is enough.
    const Case cases[] = {
        {"EXP", [] { publisher.NotifyAchieveFightTimes(), publisher.NotifyAchieveFightTimes(); }, 1,
         [](AchieveGame& g) { return g.Currency().GetEXP(); }, 500},
        {"diamonds", [] { publisher.NotifyAchieveCostDiamond(50); }, 2,
         [](AchieveGame& g) { return g.Currency().GetDiamond(); }, 10},
        {"double-speed items", [] { publisher.NotifyAchieveOrcLevelUp(); }, 5,
         [](AchieveGame& g) { return g.Data().GetShopListItem("itemRootdoublespeed"); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AchieveGame game;
        game.Boot();
        game.MenuPanel();
        // Compared as a difference, so a starting balance or stock does not matter. The 50
        // diamonds are only reported as spent, not taken, so that case rises by the reward of 10.
        int before = c.paid(game);
        c.reach();
        game.Entry(c.id, 0)->ButtonClick(nullptr);
        EXPECT_EQ(c.paid(game), before + c.amount);
        auto* tip = dynamic_cast<UIPanelLabelTip*>(game.UI().FindUIPanel("UIPanelLabelTip"));
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->GetDescription(), "Reward received!");
    }
}

// A claim the store refuses keeps the mark and the reward together, in memory and for the
// next write: the store never holds one without the other, and the tier cannot be claimed
// twice meanwhile.
TEST(AchieveBaseClaim, ARefusedClaimLeavesNothingHalfClaimed) {
    AchieveGame game;
    game.Boot();
    game.MenuPanel();
    publisher.NotifyAchieveFightTimes();
    publisher.NotifyAchieveFightTimes();
    AchieveBase* tier0 = game.Entry(1, 0);
    // Only the balance is refused, yet the claim mark must stay out of the store too, because both
    // belong to one write.
    game.Store().refusedKeys = {"money"};
    tier0->ButtonClick(nullptr);
    EXPECT_EQ(game.Store().Plain("arFightTimes"), "2|0");
    EXPECT_EQ(game.Store().Plain("money"), "0");
    EXPECT_EQ(tier0->IsReward(), AchieveState::AlreadyDone);
    tier0->ButtonClick(nullptr);
    EXPECT_EQ(game.Currency().GetEXP(), 500);

    game.Store().refusedKeys.clear();
    // This event's write also carries the pending claim, so the count of 3, done0 and the 500
    // arrive together.
    publisher.NotifyAchieveFightTimes();
    EXPECT_EQ(game.Store().Plain("arFightTimes"), "3|0done0");
    EXPECT_EQ(game.Store().Plain("money"), "500");
}

// Targets and rewards come from the tier's piece of the record; the champion tally reads its
// targets after the unit list.
TEST(AchieveKinds, TiersReadTheirOwnPieceOfTheRecord) {
    AchieveGame game;
    game.Boot();
    game.MenuPanel();
    // Tier index 1 picks the second piece of "100|500|900" and of "7|8|9", and shows as II in the
    // label.
    AchieveBase* exp1 = game.Entry(3, 1);
    ASSERT_NE(exp1, nullptr);
    EXPECT_EQ(exp1->Target(), 500);
    EXPECT_EQ(exp1->RewardNumber(), 8);
    EXPECT_EQ(exp1->LabelText(),
              "[f0f000]Scholar II[-] [FFFFFF]Spend 500 EXP[-]\r\nReward: EXP x8");

    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    const int targets[] = {10, 50, 200};
    for (int tier = 0; tier < 3; ++tier) {
        // Id 8 gets no panel entry, as the shipped-table test below asserts, so its kind is put on
        // an object by hand. In "101|1005&10|50|200" the units stand before the "&" and the
        // targets after it.
        platform::GameObject* entry = game.Engine().CreateObject("Entry");
        game.Engine().CreateObject("Button", entry);
        auto* kind = entry->AddComponent<AchieveKillPointMonster>();
        kind->AchieveAttribute = tables->GetAchieveConfig(8);
        kind->AchieveNumberIndex = tier;
        game.Frames(1);
        EXPECT_EQ(kind->Target(), targets[tier]);
        EXPECT_EQ(kind->RewardNumber(), tier + 1);
    }
}

// Counters written as a bare number by other code take a "|" before their first claim mark.
TEST(AchieveKinds, PurchaseAndSignInCountersKeepTheirNumberWhenClaimed) {
    AchieveGame game;
    game.Boot();
    game.MenuPanel();
    // This writes past the manager, so its copy must be refreshed by UpdateAchieveDataStore before
    // the check can see 8 purchases. That meets tier 1's target of 8, and tier 1 can be claimed,
    // for 20 diamonds, while tier 0 is still open.
    game.Data().SetDataString("arBWRace", "8");
    game.Achieve().UpdateAchieveDataStore(23);
    game.Achieve().AchieveCheckFunction(23);
    game.Entry(23, 1)->ButtonClick(nullptr);
    EXPECT_EQ(game.Store().Plain("arBWRace"), "8|done1");
    EXPECT_EQ(game.Currency().GetDiamond(), 20);

    // The streak, not the counter, decides the sign-in tiers.
    game.Data().SetDataString("signInDays", "3");
    // A streak of 3 meets the first target although the counter is still "-1", so the mark is
    // added to that text. The manager is called directly, without an entry.
    EXPECT_TRUE(game.Achieve().ChangeAchieveDoneStatus(16, 0));
    EXPECT_EQ(game.Store().Plain("arCLogin"), "-1|done0");
}

// An empty row list makes the fixture load the shipped table. Four of the 25 ids get no entries,
// and the other 21 at three tiers each make 63, named AchieveItem101 to AchieveItem163 in the
// mapping's order.
TEST(UIPanelAchieveTest, TheShippedTablesGiveSixtyThreeEntriesThatStayActiveWhenHidden) {
    AchieveGame game(nullptr, {});
    game.Boot();
    UIPanelAchieve* panel = game.MenuPanel();
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> names;
    for (const auto& [id, entries] : panel->AchieveIDMapping) {
        EXPECT_TRUE(id != 8 && id != 15 && id != 16 && id != 22) << id;
        for (const auto& e : entries) {
            ASSERT_TRUE(e.Get());
            EXPECT_TRUE(e.Get()->GetGameObject().IsActiveInHierarchy());
            EXPECT_TRUE(e.Get()->HasData());
            names.push_back(e.Get()->GetGameObject().GetName());
        }
    }
    ASSERT_EQ(names.size(), 63u);
    EXPECT_EQ(names.front(), "AchieveItem101");
    EXPECT_EQ(names.back(), "AchieveItem163");
    EXPECT_EQ(panel->GetGameObject().GetTransform().GetLocalPosition().y, 5000.0f);
    // The argument reads the other way round from the name: true brings the panel into view, false
    // moves it away.
    panel->HideWindow(true);
    EXPECT_EQ(panel->GetGameObject().GetTransform().GetLocalPosition(), glm::vec3(0, 0, -99));
}

TEST(UIPanelAchieveAlertTest, ANoticeClosesOnTheFirstFrameItsTimeHasPassed) {
    AchieveGame game;
    game.Boot();
    auto* alert = game.UI().GetUIPanel<UIPanelAchieveAlert>(true);
    ASSERT_NE(alert, nullptr);
    alert->SetDestoryTime(0.5f);
    int frames = 0;
    // The cap of 100 ends the loop if the notice never closes, and the upper bound below then
    // fails.
    while (game.Alert() && frames < 100) {
        game.Frames(1), ++frames;
    }
    // 30 frames of 1/60 s make 0.5 s; the close lands at the end of that frame.
    EXPECT_GE(frames, 30);
    // Thirty added float steps of 1/60 may fall just short of 0.5, which moves the close to frame
    // 31.
    EXPECT_LE(frames, 31);
}

} // namespace
