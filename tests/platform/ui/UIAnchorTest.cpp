#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFixture.h"
#include "platform/ui/UIAnchor.h"

using namespace platform;

TEST(UIAnchor, PinsToScreenSidesOfTheVisibleDesignWidth) {
    struct Case {
        glm::ivec2 screen;
        UIAnchorSide side;
        glm::vec2 relative, pixels;
        glm::vec2 expected; // design pixels from the screen's centre
    };
    const std::vector<Case> cases = {
        {{1280, 720}, UIAnchorSide::Left, {0, 0}, {0, 0}, {-640, 0}},
        {{1920, 720}, UIAnchorSide::Left, {0, 0}, {0, 0}, {-960, 0}},
        {{960, 720}, UIAnchorSide::Left, {0, 0}, {0, 0}, {-480, 0}},
        {{1280, 720}, UIAnchorSide::TopRight, {0, 0}, {-20, -30}, {620, 330}},
        {{1920, 720}, UIAnchorSide::TopRight, {0, 0}, {-20, -30}, {940, 330}},
        {{960, 720}, UIAnchorSide::BottomLeft, {0, 0}, {10, 10}, {-470, -350}},
        {{1920, 1080}, UIAnchorSide::Right, {0, 0}, {0, 0}, {640, 0}},
        // Relative offsets are fractions of the visible size: a fly-in from one screen away.
        {{1280, 720}, UIAnchorSide::Center, {-1, 0}, {0, 0}, {-1280, 0}},
        {{1920, 720}, UIAnchorSide::Center, {-0.253f, 0}, {0, 0}, {-485.76f, 0}},
        {{960, 720}, UIAnchorSide::Bottom, {0.25f, 0.5f}, {0, 0}, {240, 0}},
        {{1280, 720}, UIAnchorSide::Top, {0, 0}, {0, 0}, {0, 360}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.screen.x << "x" << c.screen.y << " side " << static_cast<int>(c.side));
        UIFixture f;
        f.engine.GetScreen() = {c.screen.x, c.screen.y};
        // Under a moved and scaled parent the anchor still lands on the screen point.
        GameObject* parent = f.Object("Container", {33, -12});
        parent->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
        GameObject* o = f.Object("Pinned", {0, 0}, parent);
        o->GetTransform().SetLocalPosition({0, 0, 5});
        auto* anchor = o->AddComponent<UIAnchor>();
        anchor->SetSide(c.side);
        anchor->SetRelativeOffset(c.relative);
        anchor->SetPixelOffset(c.pixels);
        f.Frames(1);
        glm::vec3 ui(f.root->UiFromObject(*o)[3]);
        EXPECT_NEAR(ui.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(ui.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(ui.z, 5.0f, 1e-4f); // its own z kept
    }
}

TEST(UIAnchor, FollowsAScreenResizeOnTheNextLayoutPass) {
    UIFixture f;
    GameObject* o = f.Object("Pinned", {0, 0});
    auto* anchor = o->AddComponent<UIAnchor>();
    anchor->SetSide(UIAnchorSide::Right);
    f.Frames(1);
    EXPECT_FLOAT_EQ(o->GetTransform().GetLocalPosition().x, 640.0f);
    f.engine.GetScreen() = {1920, 720};
    f.Frames(1);
    EXPECT_FLOAT_EQ(o->GetTransform().GetLocalPosition().x, 960.0f);
    EXPECT_EQ(f.root->VisibleSize(), glm::vec2(1920.0f, 720.0f));
}

// Two wings sized to a fraction of the screen width meet in the middle when closed and stand
// fully off screen when open, on narrow and wide screens alike (the loading curtain's layout).
TEST(UIAnchor, RelativeSizeKeepsScreenWideWingsCoveringEveryWidth) {
    for (int width : {960, 1280, 1920, 2560}) {
        SCOPED_TRACE(width);
        UIFixture f;
        f.engine.GetScreen() = {width, 720};
        GameObject* o = f.Object("Wing", {0, 0});
        auto* sprite = o->AddComponent<UISprite>();
        sprite->SetSize({660, 100});
        auto* anchor = o->AddComponent<UIAnchor>();
        anchor->SetRelativeSize({0.513f, 0.0f});
        auto edges = [&](float offset) {
            anchor->SetRelativeOffset({offset, 0.0f});
            f.Frames(1);
            float x = f.root->UiFromObject(*o)[3].x;
            float half = sprite->GetWidth() / 2.0f;
            return glm::vec2(x - half, x + half);
        };
        float halfScreen = width / 2.0f;
        glm::vec2 closed = edges(-0.253f);
        EXPECT_GE(closed.y, 0.0f);                    // reaches the middle
        EXPECT_LE(closed.x, -halfScreen);             // and the left edge
        EXPECT_LE(edges(-0.76f).y, -halfScreen);      // open: wholly off screen
        EXPECT_FLOAT_EQ(sprite->GetHeight(), 100.0f); // a zero fraction leaves that side alone
    }
}

// A backdrop picture covers every screen shape in its own proportions, never leaving bars.
TEST(UIAnchor, KeepAspectCoversTheScreenCroppingTheLongSide) {
    struct Case {
        glm::ivec2 screen;
        glm::vec2 expected;
    };
    const std::vector<Case> cases = {
        {{1280, 720}, {1280, 720}},
        {{1920, 720}, {1920, 1080}},
        {{960, 720}, {1280, 720}},
        {{2560, 720}, {2560, 1440}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.x);
        UIFixture f;
        f.engine.GetScreen() = {c.screen.x, c.screen.y};
        GameObject* o = f.Object("Backdrop", {0, 0});
        auto* sprite = o->AddComponent<UISprite>();
        sprite->SetSize({1280, 720});
        auto* anchor = o->AddComponent<UIAnchor>();
        anchor->SetRelativeSize({1.0f, 1.0f});
        anchor->SetKeepAspect(true);
        f.Frames(2);
        EXPECT_NEAR(sprite->GetWidth(), c.expected.x, 1e-2f);
        EXPECT_NEAR(sprite->GetHeight(), c.expected.y, 1e-2f);
    }
}

TEST(UIRoot, ScreenAndDesignSpaceRoundTrip) {
    struct Case {
        Screen screen;
        glm::vec2 screenPx, ui;
    };
    const std::vector<Case> cases = {
        {{1280, 720}, {640, 360}, {0, 0}},
        {{1280, 720}, {0, 0}, {-640, -360}},
        {{1920, 1080}, {1920, 1080}, {640, 360}},
        {{960, 720}, {960, 0}, {480, -360}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UIRoot::ScreenToUi(c.screen, c.screenPx), c.ui);
        EXPECT_EQ(UIRoot::UiToScreen(c.screen, c.ui), c.screenPx);
    }
    EXPECT_FLOAT_EQ(UIRoot::VisibleWidth({0, 0}), 0.0f); // a minimised window divides by nothing
}
