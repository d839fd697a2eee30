/*
 * Tests how the interface root picks the widget for a touch, turns touches into presses and
 * clicks, and collects widgets for drawing. Scenes are built in design pixels on the shared
 * fixture, touches are played frame by frame, and the tests then read click counts, button states,
 * sprite names or draw items. Later tests cover buttons in the world behind the interface, and
 * click handlers that destroy their own button or throw.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIToggle.h"

using namespace platform;

namespace {

enum class Act { Down, Move, Up, Cancel, DisableA };
// One scripted input. Cancel and DisableA ignore the position, so the tables leave it out for
// them.
struct Step {
    Act act;
    glm::vec2 at{0.0f};
};

// Buttons of 100x100: A at the centre; B at (40, 0), above A by depth where they overlap
// (x -10..50); Under at (300, 0) with the disabled Off above it; Hidden inactive at (-300, 0).
struct HitScene : UIFixture {
    std::map<std::string, UIButton*> buttons;
    // Gets an entry only when a button is first clicked, so an empty map means no click at all.
    std::map<std::string, int> clicks;

    HitScene() {
        buttons["A"] = Button("A", {0.0f, 0.0f}, 0);
        buttons["B"] = Button("B", {40.0f, 0.0f}, 1);
        buttons["Under"] = Button("Under", {300.0f, 0.0f}, -1);
        buttons["Off"] = Button("Off", {300.0f, 0.0f}, 1);
        buttons["Off"]->SetButtonEnabled(false);
        buttons["Hidden"] = Button("Hidden", {-300.0f, 0.0f});
        buttons["Hidden"]->GetGameObject().SetActive(false);
        for (auto& [name, b] : buttons) {
            // Each handler keeps its own copy of the name but points back at this scene, so a
            // HitScene must stay where it was built.
            b->AddClick([this, n = name] { ++clicks[n]; });
        }
    }
    // Joins the names of the held buttons in map order, so two at once would read "AB" and none
    // gives an empty string.
    std::string Pressed() const {
        std::string out;
        for (const auto& [name, b] : buttons) {
            if (b->IsPressed()) {
                out += name;
            }
        }
        return out;
    }
};

} // namespace

TEST(UIRoot, TouchesPressAndClickTheTopMostButtonThatAcceptsThem) {
    struct Case {
        std::string name;
        std::vector<Step> steps;
        std::string pressedAfterDown;
        std::string clicked; // "" for no click at all
    };
    // A covers x -50..50 and B covers -10..90, so x = -30 is on A alone, 20 is on both and 80 is
    // on B alone. The wobble from (-30, 0) to (-25, 8) moves about 9 pixels and still clicks. The
    // drag from (-45, -45) to (-45, 40) moves 85 and does not, though it never leaves A.
    const std::vector<Case> cases = {
        {"tap", {{Act::Down, {-30, 0}}, {Act::Up, {-30, 0}}}, "A", "A"},
        {"overlap goes to the higher depth", {{Act::Down, {20, 0}}, {Act::Up, {20, 0}}}, "B", "B"},
        {"edge counts as inside", {{Act::Down, {-50, 50}}, {Act::Up, {-50, 50}}}, "A", "A"},
        {"small wobble still clicks",
         {{Act::Down, {-30, 0}}, {Act::Move, {-25, 8}}, {Act::Up, {-25, 8}}},
         "A",
         "A"},
        {"drag off releases without click",
         {{Act::Down, {-30, 0}}, {Act::Move, {-30, 300}}, {Act::Up, {-30, 300}}},
         "A",
         ""},
        {"off and back still no click",
         {{Act::Down, {-30, 0}},
          {Act::Move, {-30, 300}},
          {Act::Move, {-30, 0}},
          {Act::Up, {-30, 0}}},
         "A",
         ""},
        {"drag within the button is no click",
         {{Act::Down, {-45, -45}}, {Act::Move, {-45, 40}}, {Act::Up, {-45, 40}}},
         "A",
         ""},
        {"ending over another button clicks neither",
         {{Act::Down, {-30, 0}}, {Act::Move, {-12, 0}}, {Act::Move, {80, 0}}, {Act::Up, {80, 0}}},
         "A",
         ""},
        {"disabled button lets the touch through",
         {{Act::Down, {300, 0}}, {Act::Up, {300, 0}}},
         "Under",
         "Under"},
        {"inactive button is never hit", {{Act::Down, {-300, 0}}, {Act::Up, {-300, 0}}}, "", ""},
        {"empty space", {{Act::Down, {0, 250}}, {Act::Up, {0, 250}}}, "", ""},
        {"cancel", {{Act::Down, {-30, 0}}, {Act::Cancel}}, "A", ""},
        {"disabled while held",
         {{Act::Down, {-30, 0}}, {Act::DisableA}, {Act::Up, {-30, 0}}},
         "A",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HitScene s;
        s.Frames(1);
        for (const auto& step : c.steps) {
            switch (step.act) {
            case Act::Down:
                s.Down(step.at);
                // Down has already run its frame, so the press must show in the same frame as the
                // touch.
                EXPECT_EQ(s.Pressed(), c.pressedAfterDown);
                break;
            case Act::Move:
                s.Move(step.at);
                break;
            case Act::Up:
                s.Up(step.at);
                break;
            case Act::Cancel:
                // The fixture has no helper for a cancel, so the frame that handles it is run by
                // hand.
                s.engine.GetInput().InjectTouchCancel(0);
                s.Frames(1);
                break;
            case Act::DisableA:
                s.buttons["A"]->SetButtonEnabled(false);
                s.Frames(1);
                break;
            }
        }
        // Extra frames give a late or repeated click the chance to show up before the counts are
        // compared.
        s.Frames(2);
        std::map<std::string, int> expected;
        if (!c.clicked.empty()) {
            expected[c.clicked] = 1;
        }
        // Comparing whole maps also catches a click on some other button than the expected one.
        EXPECT_EQ(s.clicks, expected);
        EXPECT_EQ(s.Pressed(), "");
    }
}

TEST(UIRoot, PressedButtonShowsItsPressedSpriteAndFallsBackToNormal) {
    HitScene s;
    UIButton* a = s.buttons["A"];
    auto* sprite = a->GetTargetSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetSpriteName(), "AUp");
    s.Down({-30, 0});
    EXPECT_EQ(a->GetState(), UIButtonState::Pressed);
    EXPECT_EQ(sprite->GetSpriteName(), "ADown");
    s.Move({-30, 300});
    // Sliding off takes the pressed look away while the finger is still down.
    EXPECT_EQ(a->GetState(), UIButtonState::Normal);
    EXPECT_EQ(sprite->GetSpriteName(), "AUp");
    s.Up({-30, 300});

    a->SetDisabledSprite("AGrey");
    a->SetButtonEnabled(false);
    // Disabling and enabling swap the sprite at once, with no frame in between. The hover change
    // below shows only after a frame has run.
    EXPECT_EQ(sprite->GetSpriteName(), "AGrey");
    a->Click(); // a disabled button never calls its events
    EXPECT_TRUE(s.clicks.empty());
    a->SetButtonEnabled(true);
    EXPECT_EQ(sprite->GetSpriteName(), "AUp");
    a->SetHoverSprite("AGlow");
    // The hover point is given in screen pixels, and nullopt takes it away again.
    s.root->SetHoverPoint(s.ToScreen({-30, 0}));
    s.Frames(1);
    EXPECT_EQ(a->GetState(), UIButtonState::Hover);
    EXPECT_EQ(sprite->GetSpriteName(), "AGlow");
    s.root->SetHoverPoint(std::nullopt);
    s.Frames(1);
    EXPECT_EQ(sprite->GetSpriteName(), "AUp");
}

// The panel's depth is compared before the widget's: Lifted has depth 0 in a panel at 10 and beats
// Deep, which has depth 50 in a panel at 0.
TEST(UIRoot, PanelDepthLiftsAWholeGroupAboveHigherWidgetDepths) {
    UIFixture f;
    GameObject* low = f.Object("Low", {0, 0});
    low->AddComponent<UIPanel>()->SetDepth(0);
    GameObject* high = f.Object("High", {0, 0});
    high->AddComponent<UIPanel>()->SetDepth(10);
    UIButton* deep = f.Button("Deep", {0, 0}, 50, low);
    UIButton* lifted = f.Button("Lifted", {0, 0}, 0, high);
    int deepClicks = 0, liftedClicks = 0;
    deep->AddClick([&] { ++deepClicks; });
    lifted->AddClick([&] { ++liftedClicks; });
    f.Down({0, 0});
    f.Up({0, 0});
    EXPECT_EQ(liftedClicks, 1);
    EXPECT_EQ(deepClicks, 0);

    auto items = f.root->CollectDrawItems();
    ASSERT_EQ(items.size(), 2u);
    // Items come back to front, so the button that took the touch is the last one.
    EXPECT_EQ(items[0].widget, deep->GetTargetSprite());
    EXPECT_EQ(items[1].widget, lifted->GetTargetSprite());
}

// Under the root, B (depth 1) comes before A (depth 5) although A was created first. AChild
// follows its parent directly. The inactive Off and the fully transparent Faded are left out.
TEST(UIRoot, DrawOrderIsTreeOrderWithSiblingsByDepth) {
    UIFixture f;
    GameObject* a = f.Object("A", {0, 0});
    auto* sa = a->AddComponent<UISprite>();
    sa->SetDepth(5);
    GameObject* aChild = f.Object("AChild", {0, 0}, a);
    auto* sac = aChild->AddComponent<UISprite>();
    GameObject* b = f.Object("B", {0, 0});
    auto* sb = b->AddComponent<UISprite>();
    sb->SetDepth(1);
    GameObject* off = f.Object("Off", {0, 0});
    off->AddComponent<UISprite>();
    off->SetActive(false);
    GameObject* faded = f.Object("Faded", {0, 0});
    faded->AddComponent<UISprite>()->SetAlpha(0.0f);

    std::vector<UIWidget*> order;
    for (const auto& item : f.root->CollectDrawItems()) {
        order.push_back(item.widget);
    }
    EXPECT_EQ(order, (std::vector<UIWidget*>{sb, sa, sac}));
}

TEST(UIRoot, PanelAlphaMultipliesDownTheTreeAndHidesWhatReachesZero) {
    UIFixture f;
    GameObject* outer = f.Object("Outer", {0, 0});
    auto* outerPanel = outer->AddComponent<UIPanel>();
    outerPanel->SetAlpha(0.5f);
    GameObject* inner = f.Object("Inner", {0, 0}, outer);
    inner->AddComponent<UIPanel>()->SetAlpha(0.5f);
    UIButton* button = f.Button("Btn", {0, 0}, 0, inner);
    UISprite* sprite = button->GetTargetSprite();
    sprite->SetColor({1.0f, 0.5f, 0.25f, 0.8f});
    int clicks = 0;
    button->AddClick([&] { ++clicks; });

    // The alphas of both panels and the sprite multiply: 0.5 * 0.5 * 0.8 = 0.2. In the draw item
    // panelAlpha holds the panels' share alone, 0.25, and the colour channels are not dimmed.
    EXPECT_FLOAT_EQ(sprite->GetFinalAlpha(), 0.2f);
    auto items = f.root->CollectDrawItems();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.2f);
    EXPECT_FLOAT_EQ(items[0].color.g, 0.5f);
    EXPECT_FLOAT_EQ(items[0].panelAlpha, 0.25f);

    outerPanel->SetAlpha(0.0f);
    EXPECT_TRUE(f.root->CollectDrawItems().empty());
    f.Down({0, 0});
    f.Up({0, 0});
    EXPECT_EQ(clicks, 0); // nothing invisible takes touches

    // Alpha is clamped, so 2 is stored as 1.
    outerPanel->SetAlpha(2.0f);
    EXPECT_FLOAT_EQ(outerPanel->GetAlpha(), 1.0f);
}

TEST(UIRoot, DrawItemsCarryScreenCornersRotationAndScale) {
    UIFixture f;
    f.engine.GetScreen() = {1920, 1080};
    GameObject* o = f.Object("S", {100, 50});
    o->GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    o->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    auto* s = o->AddComponent<UISprite>();
    s->SetSize({40.0f, 20.0f});
    auto items = f.root->CollectDrawItems();
    ASSERT_EQ(items.size(), 1u);
    const UIDrawItem& it = items[0];
    EXPECT_NEAR(it.rotation, 90.0f, 1e-3f);
    EXPECT_NEAR(it.scale.x, 3.0f, 1e-4f); // 1.5 screen px per design px, times 2
    EXPECT_NEAR(it.scale.y, 1.5f, 1e-4f);
    // Centre (100, 50) design = (960 + 150, 540 + 75) screen; bottom-left corner (-40, -10)
    // local turns to (10, -40) design offset.
    EXPECT_NEAR(it.corners[0].x, 1110.0f + 15.0f, 1e-2f);
    EXPECT_NEAR(it.corners[0].y, 615.0f - 60.0f, 1e-2f);
    // The 40x20 sprite is 80x20 after its own scale. The quarter turn makes that 20 wide and 80
    // high, and 1.5 screen pixels per design pixel give 30 by 120.
    EXPECT_NEAR(it.screenRect.Width(), 30.0f, 1e-2f);
    EXPECT_NEAR(it.screenRect.Height(), 120.0f, 1e-2f);
    // Both answers depend on the rotation. The turned sprite reaches 15 pixels sideways and 60 up
    // from its centre, so (10, 50) is inside and (50, 0) outside. Unturned, it would be the other
    // way round.
    EXPECT_TRUE(s->ContainsScreenPoint({1110.0f + 10.0f, 615.0f + 50.0f}));
    EXPECT_FALSE(s->ContainsScreenPoint({1110.0f + 50.0f, 615.0f}));
}

TEST(UIRoot, FingerOnInterfaceLastsTheFrameTheTouchEnds) {
    UIFixture f;
    f.Button("A", {0, 0});
    // Answers for a bare point, before any touch or frame.
    EXPECT_TRUE(f.root->IsOverInterface(f.ToScreen({0, 0})));
    EXPECT_FALSE(f.root->IsOverInterface(f.ToScreen({0, 200})));
    f.Down({0, 0});
    // The second finger lands at y = 200, well above the button, which ends at 50. Fingers are
    // judged one by one, so it does not count as on the interface while finger 0 does.
    f.Down({0, 200}, 1);
    EXPECT_TRUE(f.root->IsFingerOnInterface(0));
    EXPECT_FALSE(f.root->IsFingerOnInterface(1));
    f.Up({0, 0});
    // The touch ended in the frame just run and still counts, so code that reads the release in
    // that frame can tell it belonged to the interface.
    EXPECT_TRUE(f.root->IsFingerOnInterface(0));
    f.Frames(1);
    EXPECT_FALSE(f.root->IsFingerOnInterface(0));
}

TEST(UIRoot, WorldButtonsAreHitThroughTheWorldCameraWhenNoWidgetIs) {
    UIFixture f;
    GameObject* cam = f.engine.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    // Size 2 is half the view's height, so 720 pixels show 4 units. The lever at x = 1 therefore
    // lies under design point (180, 0), and its 0.5 collider is 90 pixels wide.
    cam->AddComponent<Camera>()->SetOrthographicSize(2.0f); // 180 px per world unit
    GameObject* w = f.engine.CreateObject("Lever");
    w->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    w->AddComponent<SpriteRenderer>()->SetSprite("LeverUp");
    w->AddComponent<BoxCollider>()->SetSize({0.5f, 0.5f, 1.0f});
    auto* button = w->AddComponent<UIButton>();
    button->SetPressedSprite("LeverDown");
    int clicks = 0;
    button->AddClick([&] { ++clicks; });

    f.Down({180, 0});
    EXPECT_EQ(w->GetComponent<SpriteRenderer>()->GetSprite(), "LeverDown");
    // A world button takes the press, yet the finger does not count as being on the interface.
    EXPECT_FALSE(f.root->IsFingerOnInterface(0));
    f.Up({180, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(w->GetComponent<SpriteRenderer>()->GetSprite(), "LeverUp");

    // A widget over the world button takes the touch.
    auto* cover = f.Object("Cover", {180, 0})->AddComponent<UISprite>();
    // Cover has no button, so the touch it takes clicks nothing and the count below stays at 1.
    cover->SetHitTestable(true);
    f.Down({180, 0});
    f.Up({180, 0});
    EXPECT_EQ(clicks, 1);
}

// The first handler destroys the panel and with it the button whose events are being called. The
// second handler must then not run, which keeps the count at 1.
TEST(UIRoot, ClickEventMayDestroyItsOwnPanel) {
    UIFixture f;
    GameObject* panel = f.Object("Panel", {0, 0});
    UIButton* close = f.Button("Close", {0, 0}, 0, panel);
    int clicks = 0;
    close->AddClick([&] {
        ++clicks;
        f.engine.DestroyImmediate(panel);
    });
    close->AddClick([&] { ++clicks; });
    f.Down({0, 0});
    f.Up({0, 0});
    f.Frames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f.engine.FindObject("Panel"), nullptr);
}

namespace {

// Binds a failing click event to the button "A" when it wakes, as a panel binds its buttons.
class ClickBinder : public Component {
public:
    // Binds from inside a hook, which is what makes this component the owner named in the log.
    // Button A must already exist, otherwise nothing is bound.
    void Awake() override {
        if (GameObject* a = GetEngine().FindObject("UIRoot/A")) {
            a->GetComponent<UIButton>()->AddClick([] { throw std::runtime_error("boom"); });
        }
    }
};

} // namespace

// One failing click handler costs only its own click: the other finger's click in the same frame
// still happens, and the line names whoever bound the failing event.
TEST(UIRoot, AFailingClickHandlerIsReportedAgainstItsOwnerAndSpoilsNoOtherClick) {
    struct Case {
        std::string name;
        std::function<void(HitScene&)> bind;
        std::string line;
    };
    // Outside a hook there is no component to blame, so the line names the button itself. The text
    // holds the full type name, so renaming or moving ClickBinder changes the second line.
    const std::vector<Case> cases = {
        {"bound outside any hook",
         [](HitScene& s) { s.buttons["A"]->AddClick([] { throw std::runtime_error("boom"); }); },
         "Exception in OnClick of platform::UIButton on A: boom"},
        {"bound by a component's hook",
         [](HitScene& s) { s.engine.CreateObject("Panel")->AddComponent<ClickBinder>(); },
         "Exception in OnClick of (anonymous namespace)::ClickBinder on Panel: boom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HitScene s;
        c.bind(s);
        LogCapture log;
        Input& input = s.engine.GetInput();
        // Both touches go in before a single RunFrame, so the two clicks fall in the same frame,
        // which the fixture's own helpers cannot do. The point (70, 0) is on B only, as A ends at
        // 50.
        input.InjectTouchDown(0, s.ToScreen({-30, 0}));
        input.InjectTouchDown(1, s.ToScreen({70, 0}));
        s.engine.RunFrame();
        input.InjectTouchUp(0, s.ToScreen({-30, 0}));
        input.InjectTouchUp(1, s.ToScreen({70, 0}));
        s.engine.RunFrame();
        EXPECT_EQ(s.clicks["A"], 1); // the event bound before the failing one
        EXPECT_EQ(s.clicks["B"], 1);
        EXPECT_TRUE(log.Has(LogLevel::Error, c.line));
    }
}
