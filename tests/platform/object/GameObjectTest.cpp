/*
 * Exercises the engine's object model: the order of component hooks, destruction, lookup, and
 * transforms under a parent. The hook tests attach Recorder components that write lines such as
 * "A.Update" to a shared Journal, run a few frames, and then check the order or count of the
 * lines. Some recorders also carry an onUpdate function that adds, throws or destroys in the
 * middle of a frame. Weak handles show whether an object or component is still alive without
 * keeping it so.
 */
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/log/Log.h"

using namespace platform;

namespace {

Recorder* AddRecorder(GameObject* o, Journal& j, std::string id) {
    return o->AddComponent<Recorder>(&j, std::move(id));
}

} // namespace

TEST(Hooks, AwakeAtOnceThenStartBeforeFirstUpdateAndStartOnlyOnce) {
    Journal j; // outlives the engine, whose teardown still writes to it
    Engine engine;
    // Awake runs inside AddComponent; the journal is attached after, so note it through a flag.
    auto* r = engine.CreateObject("A")->AddComponent<Recorder>();
    // Awake has already run without a journal, which is why the expected lines below begin with
    // R.Start.
    r->journal = &j;
    engine.RunFrame();
    engine.RunFrame();
    // The first frame gives Start and Update and no fixed step. The second gives a fixed step
    // before its Update.
    EXPECT_EQ(j.lines, (std::vector<std::string>{"R.Start", "R.Update", "R.Fixed", "R.Update"}));
}

TEST(Hooks, ComponentAddedDuringUpdateGetsStartBeforeItsFirstUpdate) {
    Journal j; // outlives the engine, whose teardown still writes to it
    Engine engine;
    auto* a = AddRecorder(engine.CreateObject("A"), j, "A");
    bool added = false;
    a->onUpdate = [&](Recorder& self) {
        // The function runs again in the second frame, so the flag keeps it from adding another B.
        if (!added) {
            added = true;
            AddRecorder(&self.GetGameObject(), j, "B");
        }
    };
    engine.RunFrame();
    engine.RunFrame();
    // B: Awake when added (frame 1), no Update in frame 1, Start then Update in frame 2.
    size_t bAwake = j.IndexOf("B.Awake");
    size_t bStart = j.IndexOf("B.Start");
    size_t bUpdate = j.IndexOf("B.Update");
    ASSERT_NE(bAwake, size_t(-1));
    EXPECT_LT(bAwake, bStart);
    EXPECT_LT(bStart, bUpdate);
    // Two frames ran but B was added during the first one's update pass, so it has one Update
    // against A's two.
    EXPECT_EQ(j.CountOf("B.Update"), 1u);
    EXPECT_EQ(j.CountOf("A.Update"), 2u);
}

TEST(Hooks, ComponentsRunInCreationOrderWithinAPhase) {
    Journal j; // outlives the engine, whose teardown still writes to it
    Engine engine;
    auto* o1 = engine.CreateObject("1");
    auto* o2 = engine.CreateObject("2");
    // The recorder on the second object is added first. This tells the order of the components
    // apart from the order in which their objects were made.
    AddRecorder(o2, j, "first");
    AddRecorder(o1, j, "second");
    engine.RunFrame();
    EXPECT_LT(j.IndexOf("first.Update"), j.IndexOf("second.Update"));
}

TEST(Hooks, InactiveObjectGetsAwakeWhenFirstActivated) {
    Journal j; // outlives the engine, whose teardown still writes to it
    Engine engine;
    auto* o = engine.CreateObject("A");
    o->SetActive(false);
    AddRecorder(o, j, "R");
    engine.RunFrame();
    EXPECT_TRUE(j.lines.empty());
    o->SetActive(true);
    // Awake runs inside SetActive, before the next frame, while Start still waits for that frame.
    EXPECT_EQ(j.lines, std::vector<std::string>{"R.Awake"});
    engine.RunFrame();
    EXPECT_EQ(j.CountOf("R.Start"), 1u);
}

TEST(Hooks, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    Journal j; // outlives the engine, whose teardown still writes to it
    Engine engine;
    LogCapture log;
    auto* a = AddRecorder(engine.CreateObject("A"), j, "A");
    AddRecorder(engine.CreateObject("B"), j, "B");
    a->onUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    engine.RunFrame();
    engine.RunFrame();
    // B comes after A in the pass, so its two updates show that the exception did not cut the pass
    // short.
    EXPECT_EQ(j.CountOf("B.Update"), 2u);
    EXPECT_EQ(j.CountOf("A.Update"), 2u); // called again the next frame
    // One error for each of the two frames in which A threw.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST(Destroy, TakesEffectAtEndOfFrameWithChildren) {
    Journal j; // outlives the engine, whose teardown still writes to it
    Engine engine;
    auto* parent = engine.CreateObject("Parent");
    auto* child = engine.CreateObject("Child", parent);
    AddRecorder(child, j, "C");
    Weak<GameObject> wp = parent->GetWeak();
    Weak<GameObject> wc = child->GetWeak();
    bool foundDuringFrame = false;
    auto* killer = AddRecorder(engine.CreateObject("Killer"), j, "K");
    killer->onUpdate = [&](Recorder& self) {
        if (wp) {
            // The request goes to the parent only; the child that carries the recorder must go
            // with it.
            self.GetEngine().Destroy(wp.Get());
            // Looked up after the request but within the same frame: the child can still be found
            // and its handle is alive.
            foundDuringFrame = self.GetEngine().FindObject("Child") != nullptr && wc.IsAlive();
        }
    };
    engine.RunFrame();
    EXPECT_TRUE(foundDuringFrame);
    EXPECT_FALSE(wp.IsAlive());
    EXPECT_FALSE(wc.IsAlive());
    EXPECT_EQ(engine.FindObject("Child"), nullptr);
    EXPECT_EQ(j.CountOf("C.Destroy"), 1u);
}

TEST(Destroy, DelayedDestroyWaitsForGameTimeAndStandsStillAtScaleZero) {
    Engine engine;
    auto* o = engine.CreateObject("A");
    Weak<GameObject> w = o->GetWeak();
    engine.Destroy(o, 0.5f);
    engine.GetTime().SetTimeScale(0.0f);
    // At 1/60 s these frames would make 2 s, four times the delay, but at scale zero no game time
    // passes.
    for (int i = 0; i < 120; ++i) {
        engine.RunFrame();
    }
    EXPECT_TRUE(w.IsAlive());
    engine.GetTime().SetTimeScale(1.0f);
    // 29 frames make about 0.483 s, just short of the 0.5 s delay.
    for (int i = 0; i < 29; ++i) {
        engine.RunFrame();
    }
    EXPECT_TRUE(w.IsAlive());
    engine.RunFrame();
    // The 30th frame reaches 0.5 s on paper. One more leaves room for rounding in the summed frame
    // times.
    engine.RunFrame();
    EXPECT_FALSE(w.IsAlive());
}

TEST(Destroy, ComponentDestroyLeavesTheObjectAndWeakHandleReportsIt) {
    Journal j; // outlives the engine, whose teardown still writes to it
    Engine engine;
    auto* o = engine.CreateObject("A");
    auto* r = AddRecorder(o, j, "R");
    Weak<Recorder> w = r->GetWeak<Recorder>();
    engine.Destroy(r);
    EXPECT_TRUE(w.IsAlive());
    // Until the frame ends the component is still attached and can be looked up.
    EXPECT_EQ(o->GetComponent<Recorder>(), r);
    engine.RunFrame();
    EXPECT_FALSE(w.IsAlive());
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(engine.FindObject("A"), o);
}

TEST(Destroy, ImmediateDestroyDuringUpdateIsSafeForTheCaller) {
    Journal j; // outlives the engine, whose teardown still writes to it
    Engine engine;
    auto* a = AddRecorder(engine.CreateObject("A"), j, "A");
    a->onUpdate = [](Recorder& self) {
        // Destroys the object whose component is running this very function. Its storage has to
        // outlast the call, since self is used on the next line.
        self.GetEngine().DestroyImmediate(&self.GetGameObject());
        self.Note("after"); // memory lives until the frame ends
    };
    AddRecorder(engine.CreateObject("B"), j, "B");
    engine.RunFrame();
    engine.RunFrame();
    // The second frame must not call A again, while B is updated in both.
    EXPECT_EQ(j.CountOf("A.Update"), 1u);
    EXPECT_EQ(j.CountOf("A.after"), 1u);
    EXPECT_EQ(j.CountOf("B.Update"), 2u);
}

TEST(Objects, FindByNameAndPathAndTag) {
    Engine engine;
    auto* root = engine.CreateObject("Root");
    auto* a = engine.CreateObject("A", root);
    auto* b = engine.CreateObject("B", a);
    b->SetTag("Enemy");
    EXPECT_EQ(engine.FindObject("B"), b);
    // A path names the chain from the root down, with slashes between the names.
    EXPECT_EQ(engine.FindObject("Root/A/B"), b);
    EXPECT_EQ(root->FindChild("A/B"), b);
    EXPECT_EQ(root->FindChild("B"), nullptr); // only direct children by plain name
    EXPECT_EQ(engine.FindWithTag("Enemy"), b);
    // Only A is switched off. B is not found by name because its parent is inactive.
    a->SetActive(false);
    EXPECT_EQ(engine.FindObject("B"), nullptr); // inactive objects are not found by name
    EXPECT_EQ(root->FindChild("A/B"), b);       // but children are
    EXPECT_NE(a->GetInstanceId(), b->GetInstanceId());
    EXPECT_NE(a->GetInstanceId(), 0u);
}

TEST(Objects, ReparentKeepingWorldPlacement) {
    Engine engine;
    auto* p = engine.CreateObject("P");
    p->GetTransform().SetPosition({10, 0, 0});
    p->GetTransform().SetLocalEulerAngles({0, 180, 0});
    p->GetTransform().SetLocalScale({2, 2, 2});
    auto* c = engine.CreateObject("C");
    c->GetTransform().SetPosition({12, 1, 0});
    // With true the object keeps its place, size and turn in the world, and its local values are
    // worked out anew.
    c->SetParent(p, true);
    glm::vec3 w = c->GetTransform().GetPosition();
    EXPECT_NEAR(w.x, 12, 1e-4);
    EXPECT_NEAR(w.y, 1, 1e-4);
    // A lossy scale of 1 under a parent scaled by 2 means that the local scale has become 0.5.
    EXPECT_NEAR(c->GetTransform().GetLossyScale().x, 1, 1e-4);
    // Under a 180-degree y turn the local x is mirrored.
    EXPECT_NEAR(c->GetTransform().GetLocalPosition().x, -1, 1e-4);
    auto* d = engine.CreateObject("D");
    d->GetTransform().SetLocalPosition({1, 0, 0});
    d->SetParent(p, false);
    // With false the local values stay and the world place changes: local 1 is scaled to 2, turned
    // to -2, and added to 10 gives 8.
    EXPECT_NEAR(d->GetTransform().GetPosition().x, 8, 1e-4);
}

TEST(Transforms, TranslateInSelfSpaceFollowsTheTurn) {
    Engine engine;
    auto* enemy = engine.CreateObject("Enemy");
    enemy->GetTransform().SetLocalEulerAngles({0, 180, 0});
    enemy->GetTransform().Translate({-1, 0, 0}, Space::Self);
    // A step of -1 along the object's own x points the other way after the half turn, so the world
    // x becomes +1.
    EXPECT_NEAR(enemy->GetTransform().GetPosition().x, 1, 1e-5);
    glm::vec3 e = enemy->GetTransform().GetLocalEulerAngles();
    EXPECT_NEAR(e.y, 180, 1e-3);
}

TEST(Transforms, EulerAnglesRoundTrip) {
    for (glm::vec3 d : {glm::vec3(0, 0, 30), glm::vec3(20, 40, 60), glm::vec3(0, 180, 0),
                        glm::vec3(10, 270, 5)}) {
        glm::vec3 back = Transform::QuatToEuler(Transform::EulerToQuat(d));
        glm::quat q1 = Transform::EulerToQuat(d);
        glm::quat q2 = Transform::EulerToQuat(back);
        // Different angles can describe the same turn, so rotations are compared instead of
        // angles. The absolute value is needed because a quaternion and its negative are the same
        // rotation.
        EXPECT_NEAR(std::fabs(glm::dot(q1, q2)), 1.0f, 1e-4) << d.x << " " << d.y << " " << d.z;
    }
}
