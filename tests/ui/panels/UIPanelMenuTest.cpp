/*
 * Clicks the main menu's buttons and checks where they lead: the tutorial battle, a chapter map,
 * the chapter chooser, the against battle, a refusal message or the login scene. The outcome turns
 * on inputs set before the click: the highest finished stage, the newbie guide mark and the debug
 * flag. Tests with a table of cases build a new MenuPanels for each row, so that one row's
 * progress and panels do not carry into the next. Where a click starts a scene change,
 * FinishSceneChange runs frames until loading ends.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenuPanelsFixture.h"
#include "platform/object/GameObject.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "ui/panels/UIPanelMenu.h"

namespace {

using menu_test::MenuPanels;

class UIPanelMenuTest : public ::testing::Test {
protected:
    UIPanelMenuTest() { menu = m.UI().GetUIPanel<UIPanelMenu>(); }

    // No value removes the key instead of storing 0, so a profile without a finished stage stays
    // distinct from one holding a number.
    void SetFinished(std::optional<int> stage) {
        if (stage) {
            m.Data().SetDataInt(GameDefines::FinishSceneID, *stage);
        } else {
            m.Data().DeleteKey(GameDefines::FinishSceneID);
        }
    }
    void SetNewbieGuideSeen() { m.Data().SetDataString(GameDefines::NewbieGuide, "1"); }
    bool ChooserShown() const { return menu->mChObj->IsActiveSelf(); }
    int Items(std::string_view item) const {
        return m.fx.Manager<DataCenter>()->GetShopListItem(std::string(GameDefines::ItemRoot) +
                                                           std::string(item));
    }

    MenuPanels m;
    UIPanelMenu* menu = nullptr;
};

TEST_F(UIPanelMenuTest, LayoutBindsEveryFieldAndCaptionsTheButtons) {
    ASSERT_NE(menu, nullptr);
    for (auto* field :
         {&menu->mCardButton, &menu->mAgainstButton, &menu->mSkillButton, &menu->mStoryButton,
          &menu->mBackButton, &menu->mModeButton, &menu->mWeiboButton, &menu->mRateButton,
          &menu->mChapter1, &menu->mChapter2, &menu->mChapter3}) {
        EXPECT_NE(field->Get(), nullptr);
    }
    ASSERT_NE(menu->mChObj.Get(), nullptr);
    EXPECT_FALSE(ChooserShown());
    EXPECT_NE(menu->mChObj->FindChild("AnimationPart"), nullptr);
    ASSERT_NE(menu->mCardButton->GetGameObject().FindChild("Alert"), nullptr);
    EXPECT_FALSE(menu->mCardButton->GetGameObject().FindChild("Alert")->IsActiveSelf());
    auto* tables = m.fx.Manager<DataTableManager>();
    struct Caption {
        platform::Weak<platform::UIButton>* button;
        int word;
    };
    for (Caption c : {Caption{&menu->mCardButton, 109}, Caption{&menu->mAgainstButton, 110},
                      Caption{&menu->mSkillButton, 108}, Caption{&menu->mStoryButton, 111},
                      Caption{&menu->mBackButton, 100}}) {
        auto* label =
            (*c.button)->GetGameObject().FindChild("Label")->GetComponent<platform::UILabel>();
        EXPECT_EQ(label->GetText(), tables->GetWordText(c.word)) << c.word;
        EXPECT_NE(label->GetText(), std::to_string(c.word));
    }
}

TEST_F(UIPanelMenuTest, FirstStoryClickStartsTheTutorialBattleWithFiveOfEachItem) {
    std::vector<std::string_view> items = {GameDefines::AddBlood, GameDefines::SubCD,
                                           GameDefines::AddMoney, GameDefines::DoubleSpeed};
    // Counts are taken before the click because the gift is checked as a difference of 5, whatever
    // the profile starts with.
    std::vector<int> before;
    for (auto item : items) {
        before.push_back(Items(item));
    }
    MenuPanels::Click(menu->mStoryButton);
    EXPECT_FALSE(m.UI().HasUIPanel("UIPanelMenu"));
    EXPECT_EQ(m.Scenes().SceneID(), 0);
    EXPECT_EQ(m.Data().GetDataString(GameDefines::NewbieGuide), "1");
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(Items(items[i]), before[i] + 5) << items[i];
    }
    EXPECT_EQ(m.FinishSceneChange(), "Battle");
    EXPECT_EQ(m.State(), GameState::GAME_STATE_BATTLE);

    // The next click, on a fresh menu, goes to the map of chapter 1 and gives nothing more.
    menu = m.UI().GetUIPanel<UIPanelMenu>();
    // The guide mark now exists but the test has stored no finished stage, so this click takes the
    // map branch. The menu was fetched again because the first click closed the panel it pointed
    // to.
    MenuPanels::Click(menu->mStoryButton);
    EXPECT_EQ(m.FinishSceneChange(), "BattleMap");
    EXPECT_EQ(m.State(), GameState::GAME_STATE_BATTLEMAP);
    EXPECT_EQ(m.Data().ChapterLevel, 1);
    EXPECT_EQ(Items(GameDefines::AddBlood), before[0] + 5);
}

TEST_F(UIPanelMenuTest, LaterStoryClicksGoToChapterOneUntilChapterOneIsWon) {
    struct Case {
        std::optional<int> finished;
        bool debug;
        std::string scene; // "" : the chooser opens instead
    };
    // 41 and 42 sit on either side of the switch: at 41 the click still goes straight to the
    // chapter 1 map, at 42 it opens the chooser.
    for (const Case& c : {Case{std::nullopt, false, "BattleMap"}, Case{41, false, "BattleMap"},
                          Case{42, false, ""}, Case{126, false, ""},
                          // The debug build skips the tutorial of a new profile.
                          Case{std::nullopt, true, "BattleMap"}}) {
        // Globals and GameStatusManager are shared singletons, and this constructor resets the
        // debug flag and the game state, so c.debug can be set only after it has run.
        MenuPanels fresh;
        auto* panel = fresh.UI().GetUIPanel<UIPanelMenu>();
        Globals::Instance().MIsDebug = c.debug;
        if (!c.debug) {
            // Without the mark, a click with debug off would start the tutorial. The debug row
            // leaves it out so that the check below can tell whether the click wrote it.
            fresh.Data().SetDataString(GameDefines::NewbieGuide, "1");
        }
        if (c.finished) {
            fresh.Data().SetDataInt(GameDefines::FinishSceneID, *c.finished);
        }
        // A marker value: the map branch must overwrite 3 with 1, while opening the chooser must
        // leave it alone.
        fresh.Data().ChapterLevel = 3;
        MenuPanels::Click(panel->mStoryButton);
        std::string label = c.finished ? std::to_string(*c.finished) : "none";
        EXPECT_EQ(fresh.FinishSceneChange(), c.scene) << label;
        EXPECT_FALSE(fresh.Data().DataHasKey(GameDefines::NewbieGuide) && c.debug) << label;
        if (c.scene.empty()) {
            EXPECT_TRUE(panel->mChObj->IsActiveSelf()) << label;
            EXPECT_EQ(fresh.Data().ChapterLevel, 3) << label;
            // The chooser's card drops in from above and lands at its place.
            platform::GameObject* part = panel->mChObj->FindChild("AnimationPart");
            // No frame has run since the click, because FinishSceneChange returns at once when
            // nothing is loading, so the card is still at its starting height.
            EXPECT_FLOAT_EQ(part->GetTransform().GetLocalPosition().y, 522.7201f);
            fresh.fx.Frames(80);
            EXPECT_FLOAT_EQ(part->GetTransform().GetLocalPosition().y, 35.46267f);
            EXPECT_TRUE(fresh.UI().HasUIPanel("UIPanelMenu"));
        } else {
            EXPECT_EQ(fresh.Data().ChapterLevel, 1) << label;
            EXPECT_FALSE(fresh.UI().HasUIPanel("UIPanelMenu")) << label;
        }
    }
}

TEST_F(UIPanelMenuTest, ChapterButtonsOpenByTheHighestStageWon) {
    struct Case {
        int chapter;
        int finished;
        bool enters;
        std::string tip;
    };
    // Chapter 2 is refused at 41 and opens at 42; chapter 3 is refused at 83 and opens at 84. Of
    // the two refusals, only chapter 3's shows a message.
    for (const Case& c : {Case{1, 42, true, ""}, Case{2, 41, false, ""}, Case{2, 42, true, ""},
                          Case{3, 83, false, "Locked 2810"}, Case{3, 84, true, ""}}) {
        MenuPanels fresh;
        auto* panel = fresh.UI().GetUIPanel<UIPanelMenu>();
        fresh.Data().SetDataInt(GameDefines::FinishSceneID, c.finished);
        fresh.Data().ChapterLevel = -1;
        platform::Weak<platform::UIButton>* buttons[] = {&panel->mChapter1, &panel->mChapter2,
                                                         &panel->mChapter3};
        MenuPanels::Click(*buttons[c.chapter - 1]);
        std::string label = std::to_string(c.chapter) + " at " + std::to_string(c.finished);
        EXPECT_EQ(fresh.FinishSceneChange(), c.enters ? "BattleMap" : "") << label;
        EXPECT_EQ(fresh.Data().ChapterLevel, c.enters ? c.chapter : -1) << label;
        EXPECT_EQ(fresh.UI().HasUIPanel("UIPanelMenu"), !c.enters) << label;
        // Word 2810 is stored with quotes around the whole text and around the number, so the
        // expected tip also proves that the inner quotes are dropped.
        EXPECT_EQ(fresh.Tip(), c.tip) << label;
    }
}

TEST_F(UIPanelMenuTest, ModeButtonHidesTheChooser) {
    SetNewbieGuideSeen();
    // 50 is past the 42 that opens the chooser, and the guide mark keeps the click from starting
    // the tutorial.
    SetFinished(50);
    MenuPanels::Click(menu->mStoryButton);
    ASSERT_TRUE(ChooserShown());
    MenuPanels::Click(menu->mModeButton);
    EXPECT_FALSE(ChooserShown());
    EXPECT_EQ(m.FinishSceneChange(), "");
}

TEST_F(UIPanelMenuTest, AgainstAndCardButtonsAreGatedByTheHighestStageWon) {
    struct Case {
        bool card; // else the against button
        std::optional<int> finished;
        bool debug;
        std::string tip;
        std::string scene;
    };
    for (const Case& c : {
             // The against button is refused at 20 and opens at 21; the card button is refused at
             // 2 and opens at 3. Debug lifts both gates even with no stage stored.
             Case{false, 20, false, "Locked 2538", ""},
             Case{false, std::nullopt, false, "Locked 2538", ""},
             Case{false, 21, false, "", "Battle"},
             Case{false, std::nullopt, true, "", "Battle"},
             Case{true, 2, false, "Locked 2537", ""},
             // The achievement panel is asked for; without its layout the request fails and
             // the menu stays.
             Case{true, 3, false, "", ""},
             Case{true, std::nullopt, true, "", ""},
         }) {
        MenuPanels fresh;
        auto* panel = fresh.UI().GetUIPanel<UIPanelMenu>();
        Globals::Instance().MIsDebug = c.debug;
        if (c.finished) {
            fresh.Data().SetDataInt(GameDefines::FinishSceneID, *c.finished);
        }
        MenuPanels::Click(c.card ? panel->mCardButton : panel->mAgainstButton);
        std::string label = std::string(c.card ? "card " : "against ") +
                            (c.finished ? std::to_string(*c.finished) : "none") +
                            (c.debug ? " debug" : "");
        EXPECT_EQ(fresh.Tip(), c.tip) << label;
        EXPECT_EQ(fresh.FinishSceneChange(), c.scene) << label;
        if (!c.card) {
            // An accepted against click selects stage 127, while a refused one leaves the id at
            // -1. The card button starts no battle, so its rows skip this.
            EXPECT_EQ(fresh.Scenes().SceneID(), c.scene.empty() ? -1 : 127) << label;
        }
        EXPECT_EQ(fresh.UI().HasUIPanel("UIPanelMenu"), c.scene.empty()) << label;
    }
}

TEST_F(UIPanelMenuTest, AchievementAlertShowsUntilTheCardButtonIsPressed) {
    platform::GameObject* alert = menu->mCardButton->GetGameObject().FindChild("Alert");
    menu->SetAchieveAlertVisible();
    EXPECT_TRUE(alert->IsActiveSelf());
    // No stage is stored and debug is off, so the 3 that the card button asks for is not met, yet
    // the press must still clear the alert.
    MenuPanels::Click(menu->mCardButton);
    EXPECT_FALSE(alert->IsActiveSelf());
}

TEST_F(UIPanelMenuTest, SkillButtonRequestFailsQuietlyWhileThePanelIsMissing) {
    MenuPanels::Click(menu->mSkillButton);
    // Two frames give a request handled after the click time to run before the panels are checked.
    m.fx.Frames(2);
    EXPECT_TRUE(m.UI().HasUIPanel("UIPanelMenu"));
    EXPECT_FALSE(m.UI().HasUIPanel("UIPanelSkillUpgrade"));
    EXPECT_EQ(m.FinishSceneChange(), "");
}

TEST_F(UIPanelMenuTest, BackButtonPressesItsArrowClosesTheMenuAndReturnsToLogin) {
    MenuPanels::Click(menu->mBackButton);
    // This reads through the menu after the click has closed it, so it has to stay ahead of
    // FinishSceneChange, which runs frames.
    auto* arrow = menu->mBackButton->GetGameObject()
                      .FindChild("Background")
                      ->GetComponent<platform::UISprite>();
    EXPECT_EQ(arrow->GetSpriteName(), "Return2");
    EXPECT_FALSE(m.UI().HasUIPanel("UIPanelMenu"));
    EXPECT_EQ(m.FinishSceneChange(), "Login");
    EXPECT_EQ(m.State(), GameState::GAME_STATE_LOGIN);
}

} // namespace
