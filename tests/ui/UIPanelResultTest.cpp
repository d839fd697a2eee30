/*
 * Opens the result panel over a running battle, fills it through SetUIInfo and checks what a win,
 * a loss and an endless run show, store and reset. The confirm button is followed through to the
 * next scene. One battle panel serves a whole test, so loops that open several results close each
 * one and let frames run before the next.
 */
#include "ui/panels/UIPanelResult.h"

#include <gtest/gtest.h>

#include "ui/BattlePanelFixture.h"

namespace {

using panel_test::BattlePanel;

class ResultPanelTest : public ::testing::Test {
protected:
    // The panel is requested by its window name and comes back as a general panel, hence the cast.
    UIPanelResult* Open() {
        auto* r =
            dynamic_cast<UIPanelResult*>(b.s.fx.ui->GetUIPanel(UIPanelResult::ClassWindowName));
        EXPECT_NE(r, nullptr);
        return r;
    }
    // The parts hang under mAnimationPart, so the path starts there and names only direct
    // children.
    platform::GameObject* Part(UIPanelResult* r, const char* name) {
        return r->GetGameObject().FindChild(std::string("mAnimationPart/") + name);
    }
    std::string Text(UIPanelResult* r, const char* name) {
        return Part(r, name)->GetComponent<platform::UILabel>()->GetText();
    }
    bool Shown(UIPanelResult* r, const char* name) { return Part(r, name)->IsActiveSelf(); }

    BattlePanel b;
};

TEST_F(ResultPanelTest, WinShowsTheExpAndLossShowsItsText) {
    UIPanelResult* r = Open();
    r->SetUIInfo(true, 120);
    EXPECT_EQ(Text(r, "mSuccessLabel1"), "EXP 120");
    EXPECT_EQ(Text(r, "mSuccessLabel2"), "Drop: W205"); // until a drop is shown
    EXPECT_TRUE(Shown(r, "mSuccessLabel1"));
    EXPECT_TRUE(Shown(r, "mMoneyObj"));
    EXPECT_TRUE(Shown(r, "gameObjectEffect"));
    EXPECT_FALSE(Shown(r, "mExp"));
    // The two title sprites are switched by enabling the component; the other parts by activating
    // their object.
    EXPECT_TRUE(Part(r, "SuccessSprite")->GetComponent<platform::UISprite>()->IsEnabled());
    EXPECT_FALSE(Part(r, "FailedSprite")->GetComponent<platform::UISprite>()->IsEnabled());
    r->Close();
    // Gives the closed panel a frame to go away, so that the next Open() starts a new one.
    b.s.fx.Frames(1);

    r = Open();
    r->SetUIInfo(false, 0);
    EXPECT_EQ(Text(r, "mExp"), "Lost\r\nagain");
    EXPECT_TRUE(Shown(r, "mExp"));
    EXPECT_FALSE(Shown(r, "mSuccessLabel1"));
    EXPECT_FALSE(Shown(r, "gameObjectEffect"));
    EXPECT_FALSE(Part(r, "SuccessSprite")->GetComponent<platform::UISprite>()->IsEnabled());
    EXPECT_FALSE(Shown(r, "HighScoreObj"));
}

// The endless stage keeps the best score in the store; a score that does not beat it leaves it.
TEST_F(ResultPanelTest, EndlessResultStoresOnlyABetterScore) {
    struct Case {
        const char* stored; // nullptr: no entry
        int score;
        int best;
    };
    // No entry stores the first score, 360 against 500 keeps 500, a tie stays at 360 and 200 is
    // replaced.
    for (Case c : {Case{nullptr, 360, 360}, Case{"500", 360, 500}, Case{"360", 360, 360},
                   Case{"200", 360, 360}}) {
        SCOPED_TRACE(c.stored ? c.stored : "none");
        // Removes the score left by the previous case.
        b.s.data->DeleteKey(UIPanelResult::HighScoreKey);
        if (c.stored) {
            b.s.data->SetDataString(UIPanelResult::HighScoreKey, c.stored);
        }
        UIPanelResult* r = Open();
        // The third argument, 1, makes this an endless result.
        r->SetUIInfo(true, c.score, 1);
        EXPECT_TRUE(r->IsEndless());
        EXPECT_EQ(Text(r, "mFailedLabel"),
                  "W2533" + std::to_string(c.score) + "\r\n\r\nW2543  " + std::to_string(c.best));
        EXPECT_EQ(b.s.data->GetDataString(UIPanelResult::HighScoreKey), std::to_string(c.best));
        EXPECT_TRUE(Part(r, "HighScoreWeibo")->IsActiveSelf());
        r->Close();
        b.s.fx.Frames(1);
    }
}

TEST_F(ResultPanelTest, ShowingTheResultEndsTheWishes) {
    b.s.data->SetDoubleLevel(2);
    b.s.data->SetCostLevel(1);
    Open();
    // SetUIInfo is not called: opening the panel and running a frame is enough to end the wishes.
    b.s.fx.Frames(1);
    EXPECT_EQ(b.s.data->GetDoubleLevel(), 0);
    EXPECT_EQ(b.s.data->GetCostLevel(), 0);
}

// The confirm is refused during the pop-in; then it closes both panels and leaves for the map,
// or once for the menu after the win that set is42Success.
TEST_F(ResultPanelTest, ConfirmWaitsForThePopInThenLeavesTheBattle) {
    auto* scenes = b.s.fx.Manager<ScenesManager>();
    struct Case {
        bool is42;
        const char* scene;
    };
    // The flagged case comes first. Leaving clears the flag, and the second case goes to the map.
    for (Case c : {Case{true, "MenuScene"}, Case{false, "BattleMap"}}) {
        SCOPED_TRACE(c.scene);
        b.s.data->is42Success = c.is42;
        UIPanelResult* r = Open();
        r->SetUIInfo(true, 10);
        // Half a second in, the pop-in still holds the lock; after the next 30 frames it is
        // released.
        b.s.fx.Frames(30);
        r->ConfirmButtonOnClick();
        EXPECT_TRUE(b.s.fx.ui->HasUIPanel(UIPanelResult::ClassWindowName));
        b.s.fx.Frames(30);
        EXPECT_FALSE(r->IsLocked());
        // Stops time so that the confirm has something to restore; without this the scale would be
        // 1 anyway.
        b.s.fx.engine.GetTime().SetTimeScale(0.0f);
        r->ConfirmButtonOnClick();
        EXPECT_EQ(b.s.fx.engine.GetTime().TimeScale(), 1.0f);
        EXPECT_FALSE(b.s.fx.ui->HasUIPanel(UIPanelResult::ClassWindowName));
        EXPECT_FALSE(b.s.fx.ui->HasUIPanel(UIPanelBattle::ClassWindowName));
        // The wait gives up after 300 frames, so the scene is checked again below.
        b.s.fx.FramesUntil([&] { return scenes->GetCurrentSceneName() == c.scene; }, 300);
        EXPECT_EQ(scenes->GetCurrentSceneName(), c.scene);
        EXPECT_FALSE(b.s.data->is42Success);
    }
}

} // namespace
