#include <gtest/gtest.h>

#include "TestComponents.h"
#include "platform/physics/Physics.h"

using namespace platform;

namespace {

struct Lane {
    Journal j; // outlives the engine, whose teardown still writes to it
    Engine engine;

    // A unit root with a rigid body, its body box on the root and a range trigger on a child.
    GameObject* Unit(const std::string& name, float x, float range) {
        GameObject* root = engine.CreateObject(name);
        root->GetTransform().SetPosition({x, 0, 0});
        root->AddComponent<Rigidbody>();
        auto* body = root->AddComponent<BoxCollider>();
        body->SetSize({0.2f, 0.5f, 1.0f});
        auto* rec = root->AddComponent<Recorder>();
        rec->journal = &j;
        rec->id = name;
        if (range <= 0.0f) {
            return root;
        }
        GameObject* sensor = engine.CreateObject("Range", root);
        auto* t = sensor->AddComponent<BoxCollider>();
        t->SetTrigger(true);
        t->SetSize({range, 0.5f, 1.0f});
        return root;
    }
};

} // namespace

TEST(Contacts, EnterOnceStayEveryStepLeftOnceToTheRigidBodyAncestor) {
    Lane lane;
    GameObject* a = lane.Unit("A", 0.0f, 1.0f);
    GameObject* b = lane.Unit("B", 3.0f, 0.0f);
    lane.engine.RunFrame();
    lane.engine.RunFrame();
    EXPECT_EQ(lane.j.CountOf("A.Enter:B"), 0u);
    b->GetTransform().SetPosition({0.5f, 0, 0}); // B's body is inside A's range
    for (int i = 0; i < 6; ++i) {
        lane.engine.RunFrame(); // 6 frames of 1/60 s: 5 fixed steps
    }
    EXPECT_EQ(lane.j.CountOf("A.Enter:B"), 1u);
    EXPECT_EQ(lane.j.CountOf("A.Stay:B"), 4u);
    // B's body gets A's range trigger as the other collider (its object is "Range").
    EXPECT_EQ(lane.j.CountOf("B.Enter:Range"), 1u);
    b->GetTransform().SetPosition({5.0f, 0, 0});
    lane.engine.RunFrame();
    lane.engine.RunFrame();
    EXPECT_EQ(lane.j.CountOf("A.Exit:B"), 1u);
    EXPECT_EQ(lane.j.CountOf("A.Stay:B"), 4u);
    (void)a;
}

TEST(Contacts, TwoSolidBoxesMakeNoContact) {
    Journal j; // outlives the engine, whose teardown still writes to it
    Engine engine;
    for (const char* n : {"P", "Q"}) {
        GameObject* o = engine.CreateObject(n);
        o->AddComponent<BoxCollider>();
        auto* r = o->AddComponent<Recorder>();
        r->journal = &j;
        r->id = n;
    }
    for (int i = 0; i < 5; ++i) {
        engine.RunFrame();
    }
    EXPECT_TRUE(j.lines.empty() || j.CountOf("P.Enter:Q") == 0);
    EXPECT_EQ(engine.GetPhysics().ContactCount(), 0u);
}

TEST(Contacts, NoContactsWhileTimeStandsStill) {
    Lane lane;
    lane.Unit("A", 0.0f, 1.0f);
    lane.Unit("B", 0.3f, 0.1f);
    lane.engine.GetTime().SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) {
        lane.engine.RunFrame();
    }
    EXPECT_EQ(lane.j.CountOf("A.Enter:B"), 0u);
}

TEST(Contacts, DestroyedColliderLeavesThePass) {
    Lane lane;
    lane.Unit("A", 0.0f, 1.0f);
    GameObject* b = lane.Unit("B", 0.3f, 0.1f);
    for (int i = 0; i < 3; ++i) {
        lane.engine.RunFrame();
    }
    ASSERT_EQ(lane.j.CountOf("A.Enter:B"), 1u);
    lane.engine.Destroy(b);
    for (int i = 0; i < 3; ++i) {
        lane.engine.RunFrame();
    }
    EXPECT_EQ(lane.engine.GetPhysics().ColliderCount(), 2u);
    EXPECT_EQ(lane.engine.GetPhysics().ContactCount(), 0u);
}
