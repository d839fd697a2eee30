/*
 * Tests the UI manager as builder and register of panels. GetUIPanel instantiates the template
 * "UIPanel/" plus the name under one of two parents, registers the panel under its window name and
 * returns the same instance on later requests. Closing removes the entry at once but the object
 * only at the end of the frame, while hiding keeps both. The fixture's counting panel records the
 * hook calls, which come from the manager as well as the engine.
 */
#include <string>

#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "platform/log/Log.h"
#include "ui/UIManager.h"
#include "ui/UIWindow.h"

namespace {

using platform::GameObject;

// A panel that counts what the manager and the engine do to it.
class CountingPanel : public UIWindow {
public:
    static constexpr std::string_view ClassWindowName = "CountingPanel";
    CountingPanel() : UIWindow(ClassWindowName) {}
    void Init() override { ++inits; }
    // creates and firstFrames rise for the engine's calls and the manager's alike. inits rises
    // only when the manager builds the panel.
    int creates = 0;
    int firstFrames = 0;
    int inits = 0;

protected:
    void OnCreate() override { ++creates; }
    void OnFirstFrame() override { ++firstFrames; }
};

// A panel whose class name differs from the template it is built from.
class StrayPanel : public UIWindow {
public:
    StrayPanel() : UIWindow("SomeOtherName") {}
};

class UIManagerTest : public ::testing::Test {
protected:
    UIManagerTest() {
        fx.engine.GetFactory().Register<CountingPanel>("CountingPanel");
        fx.engine.GetFactory().Register<StrayPanel>("StrayPanel");
        // The position and scale differ from the defaults so that a reset would show. One part is
        // nested in Box to test the search in depth, and there is no third part, to test a missing
        // one.
        fx.AddTemplate("UIPanel/CountingPanel", R"(<object name="CountingPanel" position="5 6 0"
            scale="2 2 1"><CountingPanel/>
              <object name="Part1Animation"/><object name="Box"><object name="Part2Animation"/></object>
            </object>)");
        fx.AddTemplate("UIPanel/Mismatch", R"(<object name="Mismatch"><StrayPanel/></object>)");
        // Has a widget but no UIWindow, for the request that has to fail after the template was
        // built.
        fx.AddTemplate("UIPanel/NoWindow", R"(<object name="NoWindow"><UIWidget/></object>)");
        fx.Boot();
    }
    UIManager& ui() { return *fx.ui; }
    GameObject* ContainerChild(size_t i) { return ui().PanelParent()->GetChild(i); }

    frame_test::FrameEngine fx;
};

TEST_F(UIManagerTest, FindsTheInterfaceRootObjectsAndKeepsTheRoot) {
    ASSERT_NE(ui().MUIRoot.Get(), nullptr);
    EXPECT_EQ(ui().MUIRoot->GetName(), "UIRoot");
    // Persistence is what carries the root, and the panels below it, through a scene load.
    EXPECT_TRUE(ui().MUIRoot->IsPersistent());
    EXPECT_NE(ui().MUICamera.Get(), nullptr);
    ASSERT_NE(ui().PanelParent(), nullptr);
    EXPECT_EQ(ui().PanelParent()->GetName(), "UIContainer");
    ASSERT_NE(ui().AnchorParent(), nullptr);
    EXPECT_EQ(ui().AnchorParent()->GetName(), "UIRootAnchor");
}

TEST_F(UIManagerTest, FirstRequestBuildsRunsTheHooksOnceEachAndRegisters) {
    auto* panel = ui().GetUIPanel<CountingPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->WindowName(), "CountingPanel");
    EXPECT_TRUE(ui().HasUIPanel("CountingPanel"));
    // The engine ran the creation hook when the template was built, the manager once more.
    EXPECT_EQ(panel->creates, 2);
    // No frame has run yet: the manager calls the first-frame hook itself, so the panel is ready
    // when GetUIPanel returns.
    EXPECT_EQ(panel->firstFrames, 1);
    EXPECT_EQ(panel->inits, 1);
    // The template's own position and scale are the panel's local ones under the container.
    EXPECT_EQ(panel->GetGameObject().GetParent(), ui().PanelParent());
    EXPECT_EQ(panel->GetTransform().GetLocalPosition(), glm::vec3(5, 6, 0));
    EXPECT_EQ(panel->GetTransform().GetLocalScale(), glm::vec3(2, 2, 1));
    // Layout parts are bound by name at any depth.
    EXPECT_EQ(panel->Part1Animation->GetName(), "Part1Animation");
    EXPECT_EQ(panel->Part2Animation->GetName(), "Part2Animation");
    // A part the template lacks leaves an empty handle, so code using the parts has to check them.
    EXPECT_FALSE(panel->Part3Animation);

    fx.Frames(1); // the engine's own first-frame hook repeats the registration harmlessly
    // Since the hook runs twice for a managed panel, an override of OnFirstFrame has to tolerate
    // the repeat.
    EXPECT_EQ(panel->firstFrames, 2);
    EXPECT_EQ(ui().FindUIPanel("CountingPanel"), panel);
}

TEST_F(UIManagerTest, SecondRequestReturnsTheSameInstanceWithoutBuildingOrInit) {
    auto* first = ui().GetUIPanel<CountingPanel>();
    fx.Frames(2);
    auto* second = ui().GetUIPanel("CountingPanel");
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->inits, 1);
    // Looks at the container as well as the pointer, so a second copy built and then dropped would
    // be noticed.
    EXPECT_EQ(ui().PanelParent()->GetChildCount(), 1u);
}

TEST_F(UIManagerTest, ParentIsChosenAtCreationOnly) {
    auto* panel = ui().GetUIPanel<CountingPanel>(false);
    ASSERT_NE(panel, nullptr);
    // The panel already exists, so the other parent flag neither moves it nor builds a second one.
    EXPECT_EQ(ui().GetUIPanel<CountingPanel>(true), panel);
    EXPECT_EQ(panel->GetGameObject().GetParent(), ui().PanelParent());
    EXPECT_EQ(ui().AnchorParent()->GetChildCount(), 0u);

    // With the entry gone the next request builds again, and its parent flag counts.
    panel->Close();
    auto* anchored = ui().GetUIPanel("CountingPanel", true);
    ASSERT_NE(anchored, nullptr);
    EXPECT_EQ(anchored->GetGameObject().GetParent(), ui().AnchorParent());
}

TEST_F(UIManagerTest, CloseThenRequestInTheSameFrameBuildsAFreshPanel) {
    auto* old = ui().GetUIPanel<CountingPanel>();
    platform::Weak<UIWindow> oldHandle = old->GetWeak<UIWindow>();
    old->Close();
    EXPECT_FALSE(ui().HasUIPanel("CountingPanel")); // the entry goes at once
    EXPECT_TRUE(oldHandle.IsAlive());               // the object at the end of the frame
    auto* fresh = ui().GetUIPanel<CountingPanel>();
    ASSERT_NE(fresh, nullptr);
    // The old object is still alive here, so its address cannot have been reused and different
    // pointers do mean different panels.
    EXPECT_NE(fresh, old);
    EXPECT_EQ(fresh->inits, 1);
    fx.Frames(1);
    EXPECT_FALSE(oldHandle.IsAlive());
    // The old panel was destroyed after the fresh one took the same name. Its teardown must not
    // remove the newer entry.
    EXPECT_EQ(ui().FindUIPanel("CountingPanel"), fresh);
}

TEST_F(UIManagerTest, EveryDestroyingFormUnregistersAtOnce) {
    struct Case {
        const char* name;
        void (*close)(UIManager&, UIWindow&);
    };
    // Each row closes the panel in a different way. The lambdas capture nothing, so they convert
    // to the plain function pointer in Case.
    const Case cases[] = {
        {"Close()", [](UIManager&, UIWindow& w) { w.Close(); }},
        {"Close(true)", [](UIManager&, UIWindow& w) { w.Close(true); }},
        {"CloseNow", [](UIManager&, UIWindow& w) { w.CloseNow(); }},
        {"CloseWithNoAnimation", [](UIManager&, UIWindow& w) { w.CloseWithNoAnimation(); }},
        {"CallWhenFinished", [](UIManager&, UIWindow& w) { w.CallWhenFinished(); }},
        {"DeleteWindow(true)",
         [](UIManager& m, UIWindow& w) { m.DeleteWindow(w.WindowName(), true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIWindow* w = ui().GetUIPanel("CountingPanel");
        ASSERT_NE(w, nullptr);
        // The handle watches the whole object, not just the window component, and can still be
        // asked after w has become invalid.
        platform::Weak<GameObject> object = w->GetGameObject().GetWeak();
        c.close(ui(), *w);
        // Checked before any frame runs, because a later request in the same frame must not be
        // given a dying panel.
        EXPECT_FALSE(ui().HasUIPanel("CountingPanel"));
        fx.Frames(1);
        EXPECT_FALSE(object.IsAlive());
    }
}

TEST_F(UIManagerTest, HidingKeepsTheRegistrationAndTheState) {
    const char* forms[] = {"HideWindow(false)", "Close(false)", "DeleteWindow(false)"};
    for (const char* form : forms) {
        SCOPED_TRACE(form);
        auto* panel = ui().GetUIPanel<CountingPanel>();
        // The flag means shown: true shows the panel and false hides it. Each form starts from a
        // visible panel, so the checks below see the effect of that form alone.
        panel->HideWindow(true);
        std::string f = form;
        if (f == "HideWindow(false)") {
            panel->HideWindow(false);
        } else if (f == "Close(false)") {
            panel->Close(false);
        } else {
            // With false the manager hides the panel. With true the same call destroys it, as the
            // test above shows.
            ui().DeleteWindow("CountingPanel", false);
        }
        fx.Frames(1);
        EXPECT_TRUE(ui().HasUIPanel("CountingPanel"));
        // Registered and shown are separate questions: the first still holds for a hidden panel,
        // the second does not.
        EXPECT_FALSE(ui().IsPanelShown("CountingPanel"));
        EXPECT_FALSE(panel->GetGameObject().IsActiveSelf());
        // A hidden panel comes back hidden, the same instance.
        EXPECT_EQ(ui().GetUIPanel<CountingPanel>(), panel);
        EXPECT_FALSE(panel->GetGameObject().IsActiveSelf());
        panel->HideWindow(true);
        EXPECT_TRUE(ui().IsPanelShown("CountingPanel"));
    }
}

TEST_F(UIManagerTest, HideWindowWithStateSwitchesTheFourParts) {
    auto* panel = ui().GetUIPanel<CountingPanel>();
    // With a state the call switches parts instead of the panel: state 3 turns off parts 1 and 2
    // while the panel itself stays active. The third part is missing from this template, so empty
    // handles have to be passed over.
    panel->HideWindow(false, 3);
    EXPECT_FALSE(panel->Part1Animation->IsActiveSelf());
    EXPECT_FALSE(panel->Part2Animation->IsActiveSelf());
    EXPECT_TRUE(panel->GetGameObject().IsActiveSelf());
    // State 0 with true brings the first part back.
    panel->HideWindow(true, 0);
    EXPECT_TRUE(panel->Part1Animation->IsActiveSelf());
}

TEST_F(UIManagerTest, FirstRegistrationWins) {
    auto* first = ui().GetUIPanel<CountingPanel>();
    // Instantiating directly goes round the manager, which is how a second panel of the same name
    // can come to exist.
    GameObject* other = fx.engine.Instantiate("UIPanel/CountingPanel", ui().PanelParent());
    auto* second = other->GetComponent<CountingPanel>();
    // Adding under a taken name must leave the existing entry in place, not replace it.
    ui().AddWindow(*second);
    fx.Frames(1); // its own first frame tries again
    EXPECT_EQ(ui().FindUIPanel("CountingPanel"), first);
    // Closing the stray second one leaves the first registered.
    second->Close();
    // Removal therefore has to compare the instance. Going by the name alone, closing the stray
    // panel would unregister the first.
    EXPECT_EQ(ui().FindUIPanel("CountingPanel"), first);
}

TEST_F(UIManagerTest, MissingTemplateFailsAndRegistersNothing) {
    platform::LogCapture log;
    EXPECT_EQ(ui().GetUIPanel("UIPanelNowhere"), nullptr);
    EXPECT_FALSE(ui().HasUIPanel("UIPanelNowhere"));
    // The message carries the full template path, not just the requested name.
    EXPECT_TRUE(log.Contains("UIPanel/UIPanelNowhere"));
    EXPECT_EQ(ui().PanelParent()->GetChildCount(), 0u);
}

TEST_F(UIManagerTest, TemplateWithoutAPanelComponentFailsAndLeavesNothing) {
    platform::LogCapture log;
    EXPECT_EQ(ui().GetUIPanel("NoWindow"), nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
    // The rejected object is destroyed at the end of the frame, so the container is counted only
    // after one has run.
    fx.Frames(1);
    EXPECT_EQ(ui().PanelParent()->GetChildCount(), 0u);
}

TEST_F(UIManagerTest, PanelRegisteredUnderItsOwnNameIsNotFoundByTheRequestedOne) {
    // The template was built and its panel registered, but the lookup uses the requested name and
    // finds nothing. The caller gets null while the panel lives on under its own name.
    EXPECT_EQ(ui().GetUIPanel("Mismatch"), nullptr);
    EXPECT_FALSE(ui().HasUIPanel("Mismatch"));
    EXPECT_TRUE(ui().HasUIPanel("SomeOtherName"));
}

TEST_F(UIManagerTest, WithoutAWindowManagerInTheRegistryNothingRegisters) {
    // Empties only the global handle. The manager itself still exists, and the test reaches it
    // through the fixture.
    Globals::Instance().MUIManager.Reset();
    GameObject* o = fx.engine.Instantiate("UIPanel/CountingPanel", ui().PanelParent());
    fx.Frames(1);
    // The hook did run, so the missing entry below comes from the empty handle and not from a hook
    // that was skipped.
    EXPECT_EQ(o->GetComponent<CountingPanel>()->firstFrames, 1);
    EXPECT_FALSE(ui().HasUIPanel("CountingPanel"));
}

TEST_F(UIManagerTest, PanelsSurviveASceneLoad) {
    fx.AddTemplate("Scenes/Login", "<scene><object name=\"Thing\"/></scene>");
    auto* panel = ui().GetUIPanel<CountingPanel>();
    fx.engine.GetScenes().LoadSceneAsync("Login");
    // The load is asynchronous, so the active scene is checked only after frames have run.
    fx.Frames(2);
    EXPECT_EQ(fx.engine.GetScenes().ActiveSceneName(), "Login");
    // The entry must still lead to the same instance, not to one rebuilt after the load.
    EXPECT_EQ(ui().FindUIPanel("CountingPanel"), panel);
    EXPECT_NE(fx.engine.FindObject("UIRoot"), nullptr);
}

} // namespace
