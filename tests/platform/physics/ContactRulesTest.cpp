/*
 * Checks which pairs of overlapping boxes become contacts, which hooks hear of them, and how
 * settings text turns into those rules. The contact tests attach listeners that write lines into a
 * journal, call Physics::Step by hand and then count or compare the lines. A step reports Enter
 * for a new contact, Stay for one carried over and Exit for one that ended, so the expected counts
 * depend on how many steps have run. The journal is declared before the engine so that it outlives
 * the components that point at it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "TestComponents.h"
#include "platform/log/Log.h"
#include "platform/object/ComponentFactory.h"
#include "platform/object/Settings.h"
#include "platform/physics/Physics.h"

using namespace platform;

namespace {

// One box's half of a table row. Rows fill it by position, so the field order matters: {true,
// false, 1, Bits({2})} is a trigger that does not ask for other triggers, sits on layer 1 and
// accepts layer 2 alone.
struct Side {
    bool trigger;
    bool meetsTriggers;
    int layer;
    uint32_t mask;
};

constexpr uint32_t All = BoxCollider::AllLayers;

// Ors in one bit per listed layer, so a repeated layer changes nothing and an empty list gives 0,
// a mask that accepts no layer.
uint32_t Bits(std::initializer_list<int> layers) {
    uint32_t m = 0;
    for (int l : layers) {
        m |= BoxCollider::LayerBit(l);
    }
    return m;
}

} // namespace

TEST(ContactRules, LayersMasksAndTriggerKindsDecideWhichBoxesMeet) {
    struct Case {
        const char* name;
        Side a, b;
        bool touch;
    };
    // A pair must pass two checks. At least one box is a trigger, and if both are, one of them
    // must ask for triggers; asking does nothing for two solids. Then each box's layer must be in
    // the other's mask: with layer 1 and mask 2 against layer 2 and mask 3, the first accepts the
    // second, but layer 1 is missing from mask 3, so they do not meet.
    const Case cases[] = {
        {"defaults: trigger and solid", {true, false, 0, All}, {false, false, 0, All}, true},
        {"two triggers, neither asks", {true, false, 0, All}, {true, false, 0, All}, false},
        {"two triggers, the first asks", {true, true, 0, All}, {true, false, 0, All}, true},
        {"two triggers, the second asks", {true, false, 0, All}, {true, true, 0, All}, true},
        {"two solids, both ask", {false, true, 0, All}, {false, true, 0, All}, false},
        {"opposing sides", {true, false, 1, Bits({2})}, {false, false, 2, Bits({1})}, true},
        {"allies", {true, false, 1, Bits({2})}, {false, false, 1, Bits({2})}, false},
        {"only one side's mask agrees",
         {true, false, 1, Bits({2})},
         {false, false, 2, Bits({3})},
         false},
        {"the other side's mask agrees",
         {true, false, 3, Bits({1})},
         {false, false, 1, Bits({3})},
         true},
        {"empty mask", {true, false, 0, 0}, {false, false, 0, All}, false},
        {"layer 31", {true, false, 31, Bits({0})}, {false, false, 0, Bits({31})}, true},
        {"two triggers on opposing sides, one asks",
         {true, true, 1, Bits({2})},
         {true, false, 2, Bits({1})},
         true},
        {"two asking triggers on one side",
         {true, true, 1, Bits({2})},
         {true, true, 1, Bits({2})},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        Engine engine;
        std::vector<BoxCollider*> boxes;
        for (const auto& [name, side] : {std::pair{"A", c.a}, std::pair{"B", c.b}}) {
            // Neither object is moved or resized, so both boxes lie on the same spot and the rules
            // alone decide the result.
            GameObject* o = engine.CreateObject(name);
            auto* box = o->AddComponent<BoxCollider>();
            box->SetTrigger(side.trigger);
            box->SetMeetsTriggers(side.meetsTriggers);
            box->SetLayer(side.layer);
            box->SetMask(side.mask);
            o->AddComponent<Recorder>(&j, name);
        }
        // The first step gives a meeting pair its Enter and the second its Stay, hence exactly one
        // of each below. A refused pair stays silent in both.
        engine.GetPhysics().Step();
        engine.GetPhysics().Step();
        EXPECT_EQ(j.CountOf("A.Enter:B"), c.touch ? 1u : 0u);
        EXPECT_EQ(j.CountOf("B.Enter:A"), c.touch ? 1u : 0u);
        EXPECT_EQ(j.CountOf("B.Stay:A"), c.touch ? 1u : 0u);
        // The pair counts once here, although both sides got their own lines.
        EXPECT_EQ(engine.GetPhysics().ContactCount(), c.touch ? 1u : 0u);
    }
}

TEST(ContactRules, RuleChangesOnTouchingBoxesTakeEffectOnTheNextStep) {
    // A (a trigger asking for triggers) and B (solid) touch; a change ends the contact with a
    // left call, undoing it begins a new one.
    struct Case {
        const char* name;
        // The undo has to bring the contact back but need not restore every setting, because each
        // row gets new boxes.
        std::function<void(BoxCollider& a, BoxCollider& b)> change, undo;
    };
    const Case cases[] = {
        {"mask without the other's layer",
         [](BoxCollider& a, BoxCollider&) { a.SetMask(Bits({5})); },
         [](BoxCollider& a, BoxCollider&) { a.SetMask(All); }},
        {"layer outside the other's mask",
         [](BoxCollider& a, BoxCollider& b) {
             // Narrowing B's mask to layer 0 changes nothing yet, since A is still on layer 0.
             // Moving A to layer 3 is what ends the contact, and the undo can leave the mask
             // narrow.
             b.SetMask(Bits({0}));
             a.SetLayer(3);
         },
         [](BoxCollider& a, BoxCollider&) { a.SetLayer(0); }},
        {"trigger turned solid", [](BoxCollider& a, BoxCollider&) { a.SetTrigger(false); },
         [](BoxCollider& a, BoxCollider&) { a.SetTrigger(true); }},
        {"two triggers, the one asking stops",
         [](BoxCollider& a, BoxCollider& b) {
             // Two triggers still meet while A asks for them, so A must stop asking too. After the
             // undo the contact is one between two triggers, as B is not turned solid again.
             b.SetTrigger(true);
             a.SetMeetsTriggers(false);
         },
         [](BoxCollider& a, BoxCollider&) { a.SetMeetsTriggers(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        Engine engine;
        std::vector<BoxCollider*> boxes;
        for (const char* name : {"A", "B"}) {
            GameObject* o = engine.CreateObject(name);
            boxes.push_back(o->AddComponent<BoxCollider>());
            o->AddComponent<Recorder>(&j, name);
        }
        BoxCollider& a = *boxes[0];
        BoxCollider& b = *boxes[1];
        a.SetTrigger(true);
        a.SetMeetsTriggers(true);
        Physics& physics = engine.GetPhysics();
        physics.Step();
        // A second step shows that a lasting contact does not enter again.
        physics.Step();
        ASSERT_EQ(j.CountOf("A.Enter:B"), 1u);
        c.change(a, b);
        physics.Step();
        EXPECT_EQ(j.CountOf("A.Exit:B"), 1u);
        EXPECT_EQ(j.CountOf("B.Exit:A"), 1u);
        EXPECT_EQ(physics.ContactCount(), 0u);
        c.undo(a, b);
        physics.Step();
        // The journal is not cleared in between, so 2 is the first Enter plus the one after the
        // undo.
        EXPECT_EQ(j.CountOf("A.Enter:B"), 2u);
        EXPECT_EQ(physics.ContactCount(), 1u);
    }
}

TEST(ContactRules, TemplatesSetLayerMaskAndTriggerMeetingAndBadValuesAreLoggedAndKept) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> attrs;
        int layer;
        uint32_t mask;
        bool meets;
        size_t errors;
    };
    // A rejected value logs one error and leaves the default in place. A mask is taken whole or
    // not at all: "1 2x" keeps all layers instead of accepting layer 1. Layers run from 0 to 31,
    // and extra spaces or tabs between mask entries are fine.
    const Case cases[] = {
        {{}, 0, All, false, 0},
        {{{"layer", "3"}, {"mask", "1 2"}, {"meetsTriggers", "true"}}, 3, Bits({1, 2}), true, 0},
        {{{"mask", "0 31"}}, 0, Bits({0, 31}), false, 0},
        {{{"mask", "none"}}, 0, 0, false, 0},
        {{{"mask", "all"}}, 0, All, false, 0},
        {{{"mask", "  4\t5 "}}, 0, Bits({4, 5}), false, 0},
        {{{"layer", "32"}}, 0, All, false, 1},
        {{{"layer", "-1"}}, 0, All, false, 1},
        {{{"layer", "two"}}, 0, All, false, 1},
        {{{"mask", "32"}}, 0, All, false, 1},
        {{{"mask", "1 2x"}}, 0, All, false, 1},
        {{{"mask", "-1"}}, 0, All, false, 1},
        {{{"mask", ""}}, 0, All, false, 1},
        {{{"mask", "0x3"}}, 0, All, false, 1},
    };
    for (const Case& c : cases) {
        std::string text;
        for (const auto& [k, v] : c.attrs) {
            text += k + "=\"" + v + "\" ";
        }
        SCOPED_TRACE(text);
        Engine engine;
        auto* box = engine.CreateObject("Castle")->AddComponent<BoxCollider>();
        // Starts after the box exists and just before Configure, so that the errors counted belong
        // to reading these attributes.
        LogCapture log;
        box->Configure(Settings("Castle/Castle <BoxCollider>", c.attrs));
        EXPECT_EQ(box->GetLayer(), c.layer);
        EXPECT_EQ(box->GetMask(), c.mask);
        EXPECT_EQ(box->MeetsTriggers(), c.meets);
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
    }
}

namespace {

// The stubs have empty bodies because the test asks which hooks are overridden and never runs
// them.
class EnterOnly : public Component {
public:
    void OnTriggerEnter(BoxCollider&) override {}
};
// Must report Enter as well as Stay: an override inherited from a base class counts like the
// class's own.
class EnterThenStay : public EnterOnly {
public:
    void OnTriggerStay(BoxCollider&) override {}
};
// The override is private by class default, and it must still be detected.
class HiddenExit : public Component {
    void OnTriggerExit(BoxCollider&) override {}
};
// Overrides a virtual method that is not a contact hook, so its expected hook set is empty.
class NoHooks : public Component {
public:
    void Update() override {}
};
class ColliderWithHooks : public BoxCollider {
public:
    void OnTriggerStay(BoxCollider&) override {}
};

} // namespace

TEST(ContactRules, ComponentsKnowTheContactHooksTheirClassOverrides) {
    Engine engine;
    GameObject* o = engine.CreateObject("O");
    ComponentFactory factory;
    factory.Register<EnterThenStay>("EnterThenStay");
    factory.Add("Made", [] { return std::make_shared<NoHooks>(); });
    // These two pointers keep the factory's components alive, since the table below holds raw
    // pointers.
    std::shared_ptr<Component> registered = factory.Create("EnterThenStay");
    std::shared_ptr<Component> made = factory.Create("Made");
    struct Case {
        const char* name;
        Component* c;
        // A bit set, so a class with several overrides is expected to give their bits ored
        // together.
        uint8_t hooks;
    };
    const Case cases[] = {
        {"none", o->AddComponent<NoHooks>(), 0},
        {"enter", o->AddComponent<EnterOnly>(), Component::EnterHook},
        {"inherited enter and own stay", o->AddComponent<EnterThenStay>(),
         Component::EnterHook | Component::StayHook},
        {"private override", o->AddComponent<HiddenExit>(), Component::ExitHook},
        {"all", o->AddComponent<Recorder>(), Component::AllContactHooks},
        {"collider", o->AddComponent<BoxCollider>(), 0},
        {"rigid body", o->AddComponent<Rigidbody>(), 0},
        {"collider subclass", o->AddComponent<ColliderWithHooks>(), Component::StayHook},
        {"registered type", registered.get(), Component::EnterHook | Component::StayHook},
        // Made without its type known: every hook is called.
        {"made by a plain maker", made.get(), Component::AllContactHooks},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.c->GetContactHooks(), c.hooks) << c.name;
    }
}

TEST(ContactRules, HooksOverriddenOnlyInPartHearOnlyThoseEvents) {
    // A stay-only listener on one side and an enter/exit-only one on the other.
    class Stays : public Component {
    public:
        // Not owned, and the hook uses it unchecked, so it has to be set before the first step.
        Journal* j = nullptr;
        void OnTriggerStay(BoxCollider& o) override {
            j->Add("Stay:" + o.GetGameObject().GetName());
        }
    };
    class Passes : public Component {
    public:
        Journal* j = nullptr;
        void OnTriggerEnter(BoxCollider& o) override {
            j->Add("Enter:" + o.GetGameObject().GetName());
        }
        void OnTriggerExit(BoxCollider& o) override {
            j->Add("Exit:" + o.GetGameObject().GetName());
        }
    };
    Journal j;
    Engine engine;
    GameObject* a = engine.CreateObject("A");
    a->AddComponent<BoxCollider>()->SetTrigger(true);
    a->AddComponent<Stays>()->j = &j;
    GameObject* b = engine.CreateObject("B");
    b->AddComponent<BoxCollider>();
    b->AddComponent<Passes>()->j = &j;
    // Step one gives B its Enter, and steps two and three give A a Stay each. A does not log the
    // Enter and B does not log the Stays.
    for (int i = 0; i < 3; ++i) {
        engine.GetPhysics().Step();
    }
    b->GetTransform().SetPosition({5, 0, 0});
    engine.GetPhysics().Step();
    EXPECT_EQ(j.lines, (std::vector<std::string>{"Enter:A", "Stay:B", "Stay:B", "Exit:A"}));
}

TEST(ContactRules, AUnitThatLosesItsRigidBodyStopsContactingAndItsBoxesNeverTouchEachOther) {
    // A unit's body box on the root and its range trigger on a child overlap. When the rigid
    // body goes (a dying unit fading out), the two must not become separate bodies that touch.
    struct Case {
        const char* name;
        bool deferred;
    };
    const Case cases[] = {{"removed at once", false}, {"removed at the end of the frame", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal j;
        Engine engine;
        // Builds a unit whose body box and range belong to one rigid body on the root. At x = 0
        // the body spans -0.1 to 0.1 and the range 0 to 1, so they overlap, and sharing a body is
        // what keeps them apart.
        auto unit = [&](const std::string& name, float x) {
            GameObject* root = engine.CreateObject(name);
            root->GetTransform().SetPosition({x, 0, 0});
            root->AddComponent<Rigidbody>();
            root->AddComponent<BoxCollider>()->SetSize({0.2f, 0.5f, 1.0f});
            root->AddComponent<Recorder>(&j, name);
            GameObject* range = engine.CreateObject(name + "Range", root);
            auto* t = range->AddComponent<BoxCollider>();
            t->SetTrigger(true);
            t->SetSize({1.0f, 0.5f, 1.0f});
            t->SetCenter({0.5f, 0, 0});
            range->AddComponent<Recorder>(&j, name + "Range");
            return root;
        };
        GameObject* a = unit("A", 0.0f);
        // At 0.6 B's body spans 0.5 to 0.7, inside A's range of 0 to 1, while B's range starts at
        // 0.6, clear of A's body. The two ranges overlap but neither asks for triggers, which
        // leaves one contact.
        unit("B", 0.6f); // B's body is in A's range and A's body is not in B's
        engine.GetPhysics().Step();
        // The Recorder on A's root hears what the range on its child meets, because the root
        // carries the rigid body.
        ASSERT_EQ(j.CountOf("A.Enter:B"), 1u);
        ASSERT_EQ(j.CountOf("B.Enter:ARange"), 1u);

        auto* rb = a->GetComponent<Rigidbody>();
        if (c.deferred) {
            engine.Destroy(rb);
            // Destroy only marks the body for removal; ending a frame carries it out before the
            // steps below.
            engine.RunFrame();
        } else {
            engine.DestroyImmediate(rb);
        }
        // The first step ends the old contact. The second shows that the Exit is not repeated and
        // that no new contact starts later.
        engine.GetPhysics().Step();
        engine.GetPhysics().Step();
        EXPECT_EQ(j.CountOf("A.Enter:ARange"), 0u);
        EXPECT_EQ(j.CountOf("ARange.Enter:A"), 0u);
        // The boxes still live, so those who met them hear that the contact ended.
        EXPECT_EQ(j.CountOf("B.Exit:ARange"), 1u);
        // The range's own Recorder is checked here, not A's, since the root no longer carries a
        // body for the range.
        EXPECT_EQ(j.CountOf("ARange.Exit:B"), 1u);
        EXPECT_EQ(engine.GetPhysics().ContactCount(), 0u);
    }
}
