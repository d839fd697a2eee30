/*
 * Checks which camera the engine gives as the main one after a change to a small world. A
 * parameterised case builds its own World, asks for the main camera, applies its Change, runs one
 * frame and asks again. The expected camera is written as a word in the table, because the
 * pointers exist only once the World is built, and the test turns that word into a pointer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/render/Camera.h"

namespace {

using namespace platform;

// Two cameras, the tagged one made last (as a battle scene makes it), then one change: the
// main camera must follow every change, never answer from before it.
struct World {
    Engine engine;
    GameObject* plainObject = nullptr;
    Camera* plain = nullptr;
    GameObject* mainObject = nullptr;
    Camera* main = nullptr;

    World() {
        for (int i = 0; i < 50; ++i) {
            engine.CreateObject("Filler")->AddComponent<Component>();
        }
        plainObject = engine.CreateObject("Plain Camera");
        plain = plainObject->AddComponent<Camera>();
        mainObject = engine.CreateObject("Main Camera");
        mainObject->SetTag("MainCamera");
        main = mainObject->AddComponent<Camera>();
    }
};

struct Change {
    const char* name;
    // Empty in the "Added" row, where it must not be called: calling an empty std::function
    // throws.
    std::function<void(World&)> apply;
    // Which camera is main afterwards: "main", "plain", "new" or "none".
    const char* expected;
};

class MainCameraChange : public testing::TestWithParam<Change> {};

TEST_P(MainCameraChange, FollowsTheWorld) {
    World w;
    // Asking before the change gives the engine the chance to remember an answer that the change
    // then makes outdated.
    ASSERT_EQ(w.engine.GetMainCamera(), w.main);
    Camera* made = nullptr;
    const Change& c = GetParam();
    // This camera is made here and not in apply, which has no way to hand its pointer back for the
    // comparison.
    if (std::string(c.expected) == "new") {
        GameObject* o = w.engine.CreateObject("Another Camera");
        made = o->AddComponent<Camera>();
        w.mainObject->SetTag("Untagged");
        o->SetTag("MainCamera");
    } else {
        c.apply(w);
    }
    w.engine.RunFrame(); // a Destroy lands at the end of the frame
    std::string expected = c.expected;
    Camera* want = expected == "main"    ? w.main
                   : expected == "plain" ? w.plain
                   : expected == "new"   ? made
                                         : nullptr;
    EXPECT_EQ(w.engine.GetMainCamera(), want);
}

// OtherTagged leaves both cameras tagged and expects the plain one, which was created first.
INSTANTIATE_TEST_SUITE_P(
    Camera, MainCameraChange,
    testing::Values(
        Change{"Unchanged", [](World&) {}, "main"},
        Change{"TagRemoved", [](World& w) { w.mainObject->SetTag("Untagged"); }, "plain"},
        Change{"OtherTagged", [](World& w) { w.plainObject->SetTag("MainCamera"); }, "plain"},
        Change{"Deactivated", [](World& w) { w.mainObject->SetActive(false); }, "plain"},
        Change{"ParentDeactivated",
               [](World& w) {
                   // The camera's own active flag is not touched here; only its new parent goes
                   // inactive.
                   GameObject* rig = w.engine.CreateObject("Rig");
                   w.mainObject->SetParent(rig);
                   rig->SetActive(false);
               },
               "plain"},
        Change{"Disabled", [](World& w) { w.main->SetEnabled(false); }, "plain"},
        Change{"Destroyed", [](World& w) { w.engine.Destroy(w.mainObject); }, "plain"},
        Change{"ComponentRemoved", [](World& w) { w.engine.DestroyImmediate(w.main); }, "plain"},
        Change{"AllGone",
               [](World& w) {
                   w.engine.DestroyImmediate(w.plainObject);
                   w.engine.DestroyImmediate(w.mainObject);
               },
               "none"},
        Change{"Added", nullptr, "new"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MainCamera, ComesBackWhenReactivated) {
    World w;
    // The camera is asked for while its object is inactive too, so the fallback to the plain one
    // must be undone afterwards.
    w.mainObject->SetActive(false);
    ASSERT_EQ(w.engine.GetMainCamera(), w.plain);
    w.mainObject->SetActive(true);
    EXPECT_EQ(w.engine.GetMainCamera(), w.main);
}

} // namespace
