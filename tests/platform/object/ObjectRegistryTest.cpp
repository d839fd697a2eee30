/*
 * Checks what happens when hooks or callers attach to, or destroy again, an object that is already
 * being destroyed. Each table test makes a fresh Journal and Engine per case, sets up the
 * situation through a function stored in the case, and runs a few frames so that later passes
 * would meet anything left behind. Recorder components write their hooks to the journal, where the
 * checks count them. Weak handles tell whether something survived.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestComponents.h"
#include "platform/log/Log.h"

using namespace platform;

namespace {

// Gives null when the object is already being destroyed, so callers that attach late must check
// the result.
Recorder* AddRecorder(GameObject* o, Journal& j, std::string id) {
    return o->AddComponent<Recorder>(&j, std::move(id));
}

void Frames(Engine& engine, int n) {
    for (int i = 0; i < n; ++i) {
        engine.RunFrame();
    }
}

} // namespace

// Whatever is attached to an object whose destruction has begun dies with it: no hooks of its
// own, never in a later pass (under ASan a survivor is a use after free in the next passes).
TEST(Lifecycle, NothingAttachedToADyingObjectOutlivesIt) {
    struct Case {
        std::string name;
        // Builds the situation; whatever arrives late goes into `late`, which must be dead once
        // the frame is over.
        std::function<void(Engine&, Journal&, Weak<Component>& late)> attach;
    };
    const std::vector<Case> cases = {
        {"component added from OnDestroy to its own object",
         [](Engine& e, Journal& j, Weak<Component>& late) {
             auto* r = AddRecorder(e.CreateObject("Victim"), j, "V");
             // Runs when the victim is torn down at the end of the first frame, after attach has
             // returned. The captured references stay valid because the journal and the handle are
             // locals of the test loop, not of attach.
             r->onDestroy = [&j, &late](Recorder& self) {
                 if (auto* c = AddRecorder(&self.GetGameObject(), j, "Late")) {
                     late = c->GetWeak();
                 }
             };
             e.Destroy(&r->GetGameObject());
         }},
        {"component added to an object destroyed at once",
         [](Engine& e, Journal& j, Weak<Component>& late) {
             GameObject* o = e.CreateObject("Victim");
             e.DestroyImmediate(o);
             if (auto* c = AddRecorder(o, j, "Late")) {
                 late = c->GetWeak();
             }
         }},
        {"object created under a parent destroyed at once",
         [](Engine& e, Journal& j, Weak<Component>& late) {
             GameObject* parent = e.CreateObject("Parent");
             e.DestroyImmediate(parent);
             GameObject* child = e.CreateObject("Child", parent);
             // CreateObject still hands back an object here, but one that is already dead, so it
             // can be called on without a null check.
             EXPECT_FALSE(child->IsAlive());
             if (auto* c = AddRecorder(child, j, "Late")) {
                 late = c->GetWeak();
             }
         }},
        {"object moved under a parent destroyed at once",
         [](Engine& e, Journal& j, Weak<Component>&) {
             GameObject* parent = e.CreateObject("Parent");
             GameObject* mover = e.CreateObject("Mover");
             AddRecorder(mover, j, "Mover");
             e.DestroyImmediate(parent);
             // The mover has a recorder and was a root before the call, so a refused move must
             // leave it just as it was.
             mover->SetParent(parent);
             // Refused: the mover stays a root and lives on.
             EXPECT_EQ(mover->GetParent(), nullptr);
             EXPECT_EQ(e.FindObject("Mover"), mover);
         }},
        {"template built under a parent destroyed at once",
         [](Engine& e, Journal& j, Weak<Component>&) {
             // Registers the tag name Late, which lets the template below build a Recorder that
             // writes to this journal.
             e.GetFactory().Add("Late", [&j] { return std::make_shared<Recorder>(&j, "Late"); });
             e.GetResources().AddText("T", R"(<object name="T"><Late/></object>)");
             GameObject* parent = e.CreateObject("Parent");
             e.DestroyImmediate(parent);
             // Unlike CreateObject, Instantiate gives null for a parent that is being destroyed.
             EXPECT_EQ(e.Instantiate("T", parent), nullptr);
         }},
        {"child created from OnDestroy under its own object",
         [](Engine& e, Journal& j, Weak<Component>& late) {
             auto* r = AddRecorder(e.CreateObject("Victim"), j, "V");
             r->onDestroy = [&j, &late](Recorder& self) {
                 // The hook's own object is the parent, so the child is made while that parent is
                 // halfway through its destruction.
                 GameObject* child = self.GetEngine().CreateObject("Child", &self.GetGameObject());
                 if (auto* c = AddRecorder(child, j, "Late")) {
                     late = c->GetWeak();
                 }
             };
             e.DestroyImmediate(&r->GetGameObject());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j; // outlives the engine, whose teardown still writes to it
        // Declared before the engine, so it is destroyed after it and hooks that run during
        // teardown can still write to it.
        Weak<Component> late;
        Engine engine;
        // A component on an unrelated object. Its three updates show that the passes went on as
        // usual around the dying one.
        AddRecorder(engine.CreateObject("Bystander"), j, "B");
        c.attach(engine, j, late);
        Frames(engine, 3); // start, update and compaction passes over the registry
        // Holds too when nothing was attached: the handle is then still empty, and an empty handle
        // is not alive.
        EXPECT_FALSE(late.IsAlive());
        EXPECT_EQ(j.CountOf("Late.Awake"), 0u);
        EXPECT_EQ(j.CountOf("Late.Start"), 0u);
        EXPECT_EQ(j.CountOf("B.Update"), 3u);
    }
}

TEST(Lifecycle, AttachingToADyingObjectIsLogged) {
    Journal j;
    Engine engine;
    // Captures from here on, so the count below covers only the destruction and the late
    // attachment.
    LogCapture log;
    GameObject* o = engine.CreateObject("Victim");
    engine.DestroyImmediate(o);
    EXPECT_EQ(AddRecorder(o, j, "Late"), nullptr);
    EXPECT_TRUE(log.Contains("Victim"));
    // Exactly one line in total, as either a warning or an error, so the level is left open but a
    // repeated message fails.
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 1u);
}

// A hook that destroys what is already being destroyed does nothing more: each OnDestroy runs
// once, and the frame goes on.
TEST(Lifecycle, OnDestroyThatDestroysItsOwnObjectOrComponentRunsOnce) {
    struct Case {
        std::string name;
        // What OnDestroy itself destroys. The trigger below is what starts the destruction from
        // outside, so the hook always runs inside a destruction already begun.
        std::function<void(Recorder&)> inHook;
        std::function<void(Engine&, Recorder&)> trigger;
    };
    auto selfObject = [](Recorder& r) { r.GetEngine().DestroyImmediate(&r.GetGameObject()); };
    auto selfComponent = [](Recorder& r) { r.GetEngine().DestroyImmediate(&r); };
    auto atOnceObject = [](Engine& e, Recorder& r) { e.DestroyImmediate(&r.GetGameObject()); };
    auto atOnceComponent = [](Engine& e, Recorder& r) { e.DestroyImmediate(&r); };
    auto endOfFrame = [](Engine& e, Recorder& r) { e.Destroy(&r.GetGameObject()); };
    // Two hooks crossed with three triggers. In the second row only the component is being
    // destroyed at first, and its hook then takes down the whole object around it.
    const std::vector<Case> cases = {
        {"own object, object destroyed at once", selfObject, atOnceObject},
        {"own object, component destroyed at once", selfObject, atOnceComponent},
        {"own object, at the end of the frame", selfObject, endOfFrame},
        {"own component, object destroyed at once", selfComponent, atOnceObject},
        {"own component, component destroyed at once", selfComponent, atOnceComponent},
        {"own component, at the end of the frame", selfComponent, endOfFrame},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        Engine engine;
        GameObject* o = engine.CreateObject("Victim");
        auto* r = AddRecorder(o, j, "V");
        // A second component on the same object, so that the nested call has something else to
        // tear down besides the one whose hook is running.
        AddRecorder(o, j, "Sibling");
        r->onDestroy = c.inHook;
        Weak<Recorder> w = r->GetWeak<Recorder>();
        c.trigger(engine, *r);
        // The end-of-frame cases need the first frame to be destroyed at all. The second would
        // show a repeated OnDestroy or a leftover.
        Frames(engine, 2);
        EXPECT_EQ(j.CountOf("V.Destroy"), 1u);
        EXPECT_FALSE(w.IsAlive());
    }
}
