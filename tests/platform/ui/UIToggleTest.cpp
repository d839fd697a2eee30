/*
 * Drives toggles and buttons through simulated touches and checks their values, visuals and
 * callbacks. A scene of three boxes records each change as text, so a test can compare both the
 * final state and the order of events. The last test works on a single button without that scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "platform/ui/UIToggle.h"

using namespace platform;

namespace {

struct ToggleScene : UIFixture {
    std::vector<UIToggle*> boxes;
    std::vector<std::string> changes;

    // Three 100x100 boxes side by side at x = -150, 0, 150, each with a check-mark child.
    explicit ToggleScene(int group, bool canBeNone = false) {
        for (int i = 0; i < 3; ++i) {
            GameObject* o = Object("Box" + std::to_string(i), {-150.0f + 150.0f * i, 0.0f});
            o->AddComponent<UISprite>()->SetSize({100.0f, 100.0f});
            Object("Checkmark", {0, 0}, o)->AddComponent<UISprite>();
            auto* t = o->AddComponent<UIToggle>();
            t->SetGroup(group);
            t->SetCanBeNone(canBeNone);
            // The callback keeps a pointer to this scene, so a scene must stay where it was built
            // and not be copied or moved. An entry such as "1+" means box 1 was switched on, "1-"
            // off.
            t->AddChange(
                [this, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
            boxes.push_back(t);
        }
    }
    // Uses the same position formula as the constructor; change both together or the taps miss
    // their boxes.
    void Tap(int i) {
        glm::vec2 at{-150.0f + 150.0f * i, 0.0f};
        Down(at);
        Up(at);
    }
    // One digit per box from left to right: "010" means only the middle one is on.
    std::string Values() const {
        std::string s;
        for (auto* b : boxes) {
            s += b->GetValue() ? '1' : '0';
        }
        return s;
    }
};

} // namespace

// Group 0 leaves the boxes independent: taps on 1, 0 and 1 take the values through 010, 110 and
// 100.
TEST(UIToggle, TapsFlipUngroupedBoxesAndShowTheirCheckMarks) {
    ToggleScene s(0);
    EXPECT_FALSE(s.boxes[1]->GetCheckMark()->IsActiveSelf());
    s.Tap(1);
    EXPECT_EQ(s.Values(), "010");
    EXPECT_TRUE(s.boxes[1]->GetCheckMark()->IsActiveSelf());
    s.Tap(0);
    s.Tap(1);
    EXPECT_EQ(s.Values(), "100");
    EXPECT_EQ(s.changes, (std::vector<std::string>{"1+", "0+", "1-"}));
}

TEST(UIToggle, GroupedBoxesAreExclusive) {
    struct Case {
        bool canBeNone;
        std::vector<int> taps;
        std::string values;
        std::vector<std::string> changes;
    };
    // Switching to another box reports the old one going off before the new one goes on. Tapping
    // the box that is already on changes nothing and reports nothing, unless canBeNone lets the
    // group become empty.
    const std::vector<Case> cases = {
        {false, {0, 2}, "001", {"0+", "0-", "2+"}},
        {false, {1, 1}, "010", {"1+"}},
        {true, {1, 1}, "000", {"1+", "1-"}},
    };
    for (const auto& c : cases) {
        ToggleScene s(4, c.canBeNone);
        for (int t : c.taps) {
            s.Tap(t);
        }
        EXPECT_EQ(s.Values(), c.values);
        EXPECT_EQ(s.changes, c.changes);
    }
}

TEST(UIToggle, SettingTheValueQuietlyCallsNoEvents) {
    ToggleScene s(0);
    // The second argument suppresses the callbacks but the check mark still follows. The next call
    // would allow callbacks, yet the value is already true, so there is no change to report.
    s.boxes[2]->SetValue(true, false);
    s.boxes[2]->SetValue(true);
    EXPECT_TRUE(s.boxes[2]->GetCheckMark()->IsActiveSelf());
    EXPECT_TRUE(s.changes.empty());
}

// The button has no sprite when it is added and must pick up the later one. No normal sprite is
// set either, so the name restored on release is the one the sprite itself had, "LateUp".
TEST(UIButton, ButtonAddedBeforeItsSpriteStillTakesTouchesAndScalesWhilePressed) {
    UIFixture f;
    GameObject* o = f.Object("Late", {0, 0});
    auto* button = o->AddComponent<UIButton>();
    button->SetPressScale(0.5f);
    auto* sprite = o->AddComponent<UISprite>();
    sprite->SetSpriteName("LateUp");
    button->SetPressedSprite("LateDown");
    int clicks = 0;
    button->AddClick([&] { ++clicks; });
    f.Down({40, 40});
    EXPECT_EQ(sprite->GetSpriteName(), "LateDown");
    EXPECT_EQ(o->GetTransform().GetLocalScale(), glm::vec3(0.5f));
    f.Move({42, 42}); // outside the shrunk button, but the finger has hardly moved
    EXPECT_TRUE(button->IsPressed());
    f.Up({42, 42});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sprite->GetSpriteName(), "LateUp");
    EXPECT_EQ(o->GetTransform().GetLocalScale(), glm::vec3(1.0f));
}
