#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

namespace {

// Writes "<object>.<event>:<other collider's instance id>" for every contact hook it gets.
class ContactLog : public Component {
public:
    std::vector<std::string>* lines = nullptr;
    std::function<void(ContactLog&, BoxCollider&)> onEnter;

    void OnTriggerEnter(BoxCollider& o) override {
        Note("Enter", o);
        if (onEnter) {
            onEnter(*this, o);
        }
    }
    void OnTriggerStay(BoxCollider& o) override { Note("Stay", o); }
    void OnTriggerExit(BoxCollider& o) override { Note("Exit", o); }

    void Note(const char* what, const BoxCollider& o) {
        lines->push_back(Line(GetGameObject().GetName(), what, o));
    }
    static std::string Line(const std::string& obj, const char* what, const BoxCollider& o) {
        return obj + "." + what + ":" + std::to_string(o.GetInstanceId());
    }
};

struct Field {
    std::vector<std::string> lines; // outlives the engine, whose teardown still writes to it
    Engine engine;

    // A loose box on its own object, with a log. Loose triggers here meet other triggers.
    BoxCollider* Box(const std::string& name, glm::vec3 pos, glm::vec3 size, bool trigger) {
        GameObject* o = engine.CreateObject(name);
        o->GetTransform().SetPosition(pos);
        auto* c = o->AddComponent<BoxCollider>();
        c->SetSize(size);
        c->SetTrigger(trigger);
        c->SetMeetsTriggers(trigger);
        o->AddComponent<ContactLog>()->lines = &lines;
        return c;
    }
    size_t Count(const std::string& line) const {
        return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
    }
    std::string L(const BoxCollider& self, const char* what, const BoxCollider& other) const {
        return ContactLog::Line(self.GetGameObject().GetName(), what, other);
    }
};

} // namespace

TEST(Contacts, FacesThatTouchCountAsOverlapAndTheSmallestGapDoesNot) {
    // Exact binary fractions, so a shared face is exactly shared.
    struct Case {
        const char* name;
        glm::vec3 bPos;
        glm::vec3 bSize;
        bool touch;
    };
    const float gap = 1.0f / 1024.0f;
    const Case cases[] = {
        {"shared right face", {1.0f, 0, 0}, {1, 1, 1}, true},
        {"shared left face", {-1.0f, 0, 0}, {1, 1, 1}, true},
        {"gap on the right", {1.0f + gap, 0, 0}, {1, 1, 1}, false},
        {"gap on the left", {-1.0f - gap, 0, 0}, {1, 1, 1}, false},
        {"same left face, inside", {-0.25f, 0, 0}, {0.5f, 0.5f, 0.5f}, true},
        {"same place and size", {0, 0, 0}, {1, 1, 1}, true},
        {"zero width on the face", {0.5f, 0, 0}, {0, 1, 1}, true},
        {"shared top face", {0, 1.0f, 0}, {1, 1, 1}, true},
        {"x overlaps, y apart", {0.25f, 1.0f + gap, 0}, {1, 1, 1}, false},
        {"x overlaps, z apart", {0.25f, 0, 1.0f + gap}, {1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        BoxCollider* a = f.Box("A", {0, 0, 0}, {1, 1, 1}, true);
        BoxCollider* b = f.Box("B", c.bPos, c.bSize, false);
        f.engine.GetPhysics().Step();
        EXPECT_EQ(f.Count(f.L(*a, "Enter", *b)), c.touch ? 1u : 0u);
        EXPECT_EQ(f.Count(f.L(*b, "Enter", *a)), c.touch ? 1u : 0u);
        EXPECT_EQ(f.engine.GetPhysics().ContactCount(), c.touch ? 1u : 0u);
    }
}

TEST(Contacts, BoxesPassingEachOtherKeepTheirContactAcrossTheSwap) {
    Field f;
    Physics& physics = f.engine.GetPhysics();
    BoxCollider* a = f.Box("A", {0, 0, 0}, {1, 1, 1}, true);
    BoxCollider* b = f.Box("B", {10, 0, 0}, {1, 1, 1}, true);
    Transform& bt = b->GetTransform();
    physics.Step();
    bt.SetPosition({-10, 0, 0}); // jumps over A between two steps: never overlaps
    physics.Step();
    EXPECT_TRUE(f.lines.empty());

    bt.SetPosition({-0.5f, 0, 0}); // overlaps A from the left
    physics.Step();
    bt.SetPosition({0.75f, 0, 0}); // now on A's right, still overlapping: the sort order flips
    physics.Step();
    bt.SetPosition({0.25f, 0, 0}); // and back
    physics.Step();
    EXPECT_EQ(f.Count(f.L(*a, "Enter", *b)), 1u);
    EXPECT_EQ(f.Count(f.L(*a, "Stay", *b)), 2u);
    EXPECT_EQ(f.Count(f.L(*b, "Stay", *a)), 2u);
    EXPECT_EQ(f.Count(f.L(*a, "Exit", *b)), 0u);

    bt.SetPosition({30, 0, 0});
    physics.Step();
    physics.Step();
    EXPECT_EQ(f.Count(f.L(*a, "Exit", *b)), 1u);
    EXPECT_EQ(f.Count(f.L(*b, "Exit", *a)), 1u);
    EXPECT_EQ(physics.ContactCount(), 0u);
}

TEST(Contacts, SwitchedOffBoxReportsLeftAndDestroyedBoxEndsSilently) {
    struct Case {
        const char* name;
        std::function<void(Engine&, BoxCollider&)> remove;
        bool exitToA;
    };
    const Case cases[] = {
        {"object deactivated", [](Engine&, BoxCollider& b) { b.GetGameObject().SetActive(false); },
         true},
        {"collider disabled", [](Engine&, BoxCollider& b) { b.SetEnabled(false); }, true},
        {"object destroyed",
         [](Engine& e, BoxCollider& b) { e.DestroyImmediate(&b.GetGameObject()); }, false},
        {"collider destroyed", [](Engine& e, BoxCollider& b) { e.DestroyImmediate(&b); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        BoxCollider* a = f.Box("A", {0, 0, 0}, {1, 1, 1}, true);
        BoxCollider* b = f.Box("B", {0.5f, 0, 0}, {1, 1, 1}, false);
        std::string aExit = f.L(*a, "Exit", *b);
        std::string bExit = f.L(*b, "Exit", *a);
        f.engine.GetPhysics().Step();
        c.remove(f.engine, *b);
        f.engine.GetPhysics().Step();
        f.engine.GetPhysics().Step();
        EXPECT_EQ(f.Count(aExit), c.exitToA ? 1u : 0u);
        // B's log hears of it only when its object is still active.
        EXPECT_EQ(f.Count(bExit), std::string(c.name) == "collider disabled" ? 1u : 0u);
        EXPECT_EQ(f.engine.GetPhysics().ContactCount(), 0u);
        f.engine.RunFrame(); // frees what was destroyed
    }
}

TEST(Contacts, HooksThatRemoveOrAddBoxesMidStepAreSafe) {
    // A, B and C are triggers on one spot (contacts AB, AC, BC); A was created first, so each of
    // its pairs reaches A before the other box. A's Enter hook acts on B when it meets B.
    struct Case {
        const char* name;
        std::function<void(Field&, BoxCollider& b)> act;
        size_t bEntersA, bEntersC, cEntersB; // lines in B's and C's logs
        size_t contactsAfter;
    };
    const Case cases[] = {
        {"destroy B's object",
         [](Field& f, BoxCollider& b) { f.engine.DestroyImmediate(&b.GetGameObject()); }, 0, 0, 0,
         1},
        {"destroy B's collider", [](Field& f, BoxCollider& b) { f.engine.DestroyImmediate(&b); }, 0,
         0, 0, 1},
        {"destroy B at the end of the frame",
         [](Field& f, BoxCollider& b) { f.engine.Destroy(&b.GetGameObject()); }, 1, 1, 1, 3},
        // B stays in the pass for this step but its log, now inactive, hears nothing.
        {"deactivate B", [](Field&, BoxCollider& b) { b.GetGameObject().SetActive(false); }, 0, 0,
         1, 3},
        {"add a fourth box",
         [](Field& f, BoxCollider&) {
             f.Box("D", {0, 0, 0}, {1, 1, 1}, true);
         },
         1, 1, 1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Field f;
        BoxCollider* a = f.Box("A", {0, 0, 0}, {1, 1, 1}, true);
        BoxCollider* b = f.Box("B", {0, 0, 0}, {1, 1, 1}, true);
        BoxCollider* cc = f.Box("C", {0, 0, 0}, {1, 1, 1}, true);
        std::string bEntersA = f.L(*b, "Enter", *a);
        std::string bEntersC = f.L(*b, "Enter", *cc);
        std::string cEntersB = f.L(*cc, "Enter", *b);
        auto bWeak = b->GetWeak<BoxCollider>();
        a->GetGameObject().GetComponent<ContactLog>()->onEnter = [&](ContactLog&, BoxCollider& o) {
            if (&o == bWeak.Get()) {
                c.act(f, o);
            }
        };
        f.engine.GetPhysics().Step();
        EXPECT_EQ(f.Count(f.L(*a, "Enter", *b)), 1u);
        EXPECT_EQ(f.Count(f.L(*a, "Enter", *cc)), 1u);
        EXPECT_EQ(f.Count(f.L(*cc, "Enter", *a)), 1u);
        EXPECT_EQ(f.Count(bEntersA), c.bEntersA);
        EXPECT_EQ(f.Count(bEntersC), c.bEntersC);
        EXPECT_EQ(f.Count(cEntersB), c.cEntersB);
        EXPECT_EQ(f.engine.GetPhysics().ContactCount(), c.contactsAfter);
        f.engine.RunFrame(); // ends the frame: deferred destroys, freed memory
        f.lines.clear();
        f.engine.GetPhysics().Step();
        f.engine.GetPhysics().Step();
        // A and C go on touching whatever happened to B.
        EXPECT_EQ(f.Count(f.L(*a, "Stay", *cc)), 2u);
        EXPECT_EQ(f.Count(f.L(*a, "Exit", *cc)), 0u);
    }
}

TEST(Contacts, ABoxAtANonFinitePlaceTouchesNothing) {
    Field f;
    BoxCollider* a = f.Box("A", {0, 0, 0}, {1, 1, 1}, true);
    f.Box("Lost", {std::nanf(""), 0, 0}, {1, 1, 1}, true);
    f.Box("Far", {INFINITY, 0, 0}, {1, 1, 1}, true);
    BoxCollider* b = f.Box("B", {0.5f, 0, 0}, {1, 1, 1}, false);
    f.engine.GetPhysics().Step();
    f.engine.GetPhysics().Step();
    EXPECT_EQ(f.lines.size(), 4u); // A and B: Enter, then Stay, each way
    EXPECT_EQ(f.Count(f.L(*a, "Stay", *b)), 1u);
}

namespace {

// Logs that override only some of the contact hooks, in ContactLog's words.
class StayLog : public Component {
public:
    std::vector<std::string>* lines = nullptr;
    void OnTriggerStay(BoxCollider& o) override {
        lines->push_back(ContactLog::Line(GetGameObject().GetName(), "Stay", o));
    }
};

class PassLog : public Component {
public:
    std::vector<std::string>* lines = nullptr;
    void OnTriggerEnter(BoxCollider& o) override {
        lines->push_back(ContactLog::Line(GetGameObject().GetName(), "Enter", o));
    }
    void OnTriggerExit(BoxCollider& o) override {
        lines->push_back(ContactLog::Line(GetGameObject().GetName(), "Exit", o));
    }
};

// The contact rules written out plainly: every pair of boxes, every step. Answers the lines the
// logs should hold after the step, sorted.
class AllPairsReference {
public:
    std::vector<std::string> Step(const std::vector<BoxCollider*>& live) {
        std::vector<std::string> out;
        std::set<std::pair<uint64_t, uint64_t>> now;
        struct Part {
            BoxCollider* c;
            glm::vec3 min, max;
            const GameObject* body;
        };
        std::vector<Part> part;
        for (BoxCollider* c : live) {
            mKnown[c->GetInstanceId()] = c->GetWeak<BoxCollider>();
            const GameObject* rigid = Rigid(*c);
            Part p{c, {}, {}, rigid ? rigid : &c->GetGameObject()};
            c->GetWorldBounds(p.min, p.max);
            if (!c->IsActiveAndEnabled() || !std::isfinite(p.min.x) || !std::isfinite(p.max.x)) {
                continue;
            }
            // A box that has been under a rigid body and is no longer stops contacting.
            if (!rigid && mHadBody.count(c->GetInstanceId())) {
                continue;
            }
            if (rigid) {
                mHadBody.insert(c->GetInstanceId());
            }
            part.push_back(p);
        }
        for (size_t i = 0; i < part.size(); ++i) {
            for (size_t j = i + 1; j < part.size(); ++j) {
                const Part& a = part[i];
                const Part& b = part[j];
                bool overlap = a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y &&
                               b.min.y <= a.max.y && a.min.z <= b.max.z && b.min.z <= a.max.z;
                bool ta = a.c->IsTrigger();
                bool tb = b.c->IsTrigger();
                bool kinds =
                    (ta || tb) && (!(ta && tb) || a.c->MeetsTriggers() || b.c->MeetsTriggers());
                bool layers = (BoxCollider::LayerBit(a.c->GetLayer()) & b.c->GetMask()) != 0 &&
                              (BoxCollider::LayerBit(b.c->GetLayer()) & a.c->GetMask()) != 0;
                if (kinds && layers && a.body != b.body && overlap) {
                    now.insert(std::minmax(a.c->GetInstanceId(), b.c->GetInstanceId()));
                }
            }
        }
        for (const auto& k : mPrev) {
            BoxCollider* a = mKnown[k.first].Get();
            BoxCollider* b = mKnown[k.second].Get();
            if (!now.count(k) && a && b) {
                Lines(*a, *b, "Exit", out);
            }
        }
        for (const auto& k : now) {
            Lines(*mKnown[k.first].Get(), *mKnown[k.second].Get(),
                  mPrev.count(k) ? "Stay" : "Enter", out);
        }
        mPrev = std::move(now);
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    // The nearest object carrying a rigid body, if any.
    static const GameObject* Rigid(const BoxCollider& c) {
        for (const GameObject* o = &c.GetGameObject(); o; o = o->GetParent()) {
            if (o->GetComponent<Rigidbody>()) {
                return o;
            }
        }
        return nullptr;
    }
    static const GameObject* Body(const BoxCollider& c) {
        const GameObject* rigid = Rigid(c);
        return rigid ? rigid : &c.GetGameObject();
    }
    static void Note(const GameObject& target, const BoxCollider& other, const char* what,
                     std::vector<std::string>& out) {
        bool stay = std::string(what) == "Stay";
        for (const auto& comp : target.GetAllComponents()) {
            const Component* c = comp.get();
            bool hears = dynamic_cast<const ContactLog*>(c) ||
                         (stay ? dynamic_cast<const StayLog*>(c) != nullptr
                               : dynamic_cast<const PassLog*>(c) != nullptr);
            if (hears && c->IsActiveAndEnabled()) {
                out.push_back(ContactLog::Line(target.GetName(), what, other));
            }
        }
    }
    // The collider's object, then the object carrying its body when that is another one.
    static void Side(const BoxCollider& self, const BoxCollider& other, const char* what,
                     std::vector<std::string>& out) {
        const GameObject& obj = self.GetGameObject();
        Note(obj, other, what, out);
        if (Body(self) != &obj) {
            Note(*Body(self), other, what, out);
        }
    }
    static void Lines(const BoxCollider& a, const BoxCollider& b, const char* what,
                      std::vector<std::string>& out) {
        Side(a, b, what, out);
        Side(b, a, what, out);
    }

    std::set<std::pair<uint64_t, uint64_t>> mPrev;
    std::map<uint64_t, Weak<BoxCollider>> mKnown;
    std::set<uint64_t> mHadBody;
};

// A field of random boxes on a grid of eighths (so faces often coincide exactly) on three layers
// with random masks, that moves, jumps, switches off, loses bodies and masks, moves boxes to
// other parents, and loses and gains boxes between steps.
class RandomField {
public:
    // With few kinds (two layers, two masks, only triggers asking for triggers) the pass sweeps
    // per pair of kinds; with many it sweeps all boxes at once. A calm field changes its tree
    // only on every eighth step and otherwise only moves (roots along x and y, parts within
    // their unit), as a battle mostly does: the pass then carries its pairs from step to step.
    explicit RandomField(uint32_t seed, bool fewKinds = false, bool calm = false)
        : mRng(seed), mFewKinds(fewKinds), mCalm(calm) {}

    Field f;

    void Populate(int count) {
        for (int i = 0; i < count; ++i) {
            Make();
        }
    }

    void Mutate(int step) {
        // A big jump now and then: the sort cannot go by last order.
        bool shuffle = !mCalm && step % 10 == 9;
        bool treeChanges = !mCalm || step % 8 == 7;
        for (size_t i = 0; i < mRoots.size(); ++i) {
            GameObject* o = mRoots[i].Get();
            if (!o) {
                continue;
            }
            Transform& t = o->GetTransform();
            unsigned r = mRng() % 100;
            if (!treeChanges && r >= 35) {
                if (r < 42) {
                    float dy = static_cast<float>(static_cast<int>(mRng() % 3) - 1) / 8.0f;
                    t.SetPosition(t.GetPosition() + glm::vec3(0, dy, 0));
                } else if (r < 48 && o->GetChildCount() > 0) {
                    // A part moves within its unit: its boxes move, the root stays.
                    Transform& part = o->GetChild(mRng() % o->GetChildCount())->GetTransform();
                    float dx = static_cast<float>(static_cast<int>(mRng() % 5) - 2) / 8.0f;
                    part.SetLocalPosition(part.GetLocalPosition() + glm::vec3(dx, 0, 0));
                }
                continue;
            }
            if (shuffle ? r < 50 : (r >= 30 && r < 35)) {
                t.SetPosition({GridX(), t.GetPosition().y, t.GetPosition().z});
            } else if (r < 30) {
                float dx = static_cast<float>(static_cast<int>(mRng() % 3) - 1) / 8.0f;
                t.SetPosition(t.GetPosition() + glm::vec3(dx, 0, 0));
            } else if (r < 37) {
                o->SetActive(!o->IsActiveSelf());
            } else if (r < 39) {
                auto boxes = o->GetComponentsInChildren<BoxCollider>(true);
                if (!boxes.empty()) {
                    BoxCollider* b = boxes[mRng() % boxes.size()];
                    b->SetEnabled(!b->IsEnabled());
                }
            } else if (r < 40) {
                f.engine.DestroyImmediate(o);
            } else if (r < 41) {
                if (auto* body = o->GetComponent<Rigidbody>()) {
                    f.engine.DestroyImmediate(body);
                }
            } else if (r < 42) {
                auto boxes = o->GetComponentsInChildren<BoxCollider>(true);
                if (!boxes.empty()) {
                    boxes[mRng() % boxes.size()]->SetMask(Mask());
                }
            } else if (r < 44 && o->GetChildCount() > 0) {
                // A part changes hands: to another root (another body, or none) or to the scene.
                GameObject* part = o->GetChild(mRng() % o->GetChildCount());
                GameObject* to = mRoots[mRng() % mRoots.size()].Get();
                bool keepPlace = mRng() % 2 == 0;
                if (to && to != o && mRng() % 3 != 0) {
                    part->SetParent(to, keepPlace);
                } else {
                    part->SetParent(nullptr, keepPlace);
                    mRoots.push_back(part->GetWeak());
                }
            }
        }
        if (mRng() % 3 == 0) {
            Make();
        }
    }

    std::vector<BoxCollider*> Live() const {
        std::vector<BoxCollider*> out;
        for (const auto& w : mRoots) {
            if (GameObject* o = w.Get()) {
                for (BoxCollider* b : o->GetComponentsInChildren<BoxCollider>(true)) {
                    out.push_back(b);
                }
            }
        }
        return out;
    }

private:
    float GridX() { return static_cast<float>(static_cast<int>(mRng() % 161) - 80) / 8.0f; }
    float Size() { return static_cast<float>(1 + mRng() % 8) / 4.0f; }
    float Y() { return static_cast<float>(mRng() % 4) / 4.0f; }
    uint32_t Mask() {
        if (mFewKinds) {
            return mRng() % 2 == 0 ? BoxCollider::AllLayers : BoxCollider::LayerBit(1);
        }
        return mRng() % 3 == 0 ? BoxCollider::AllLayers : mRng() % 8;
    }

    BoxCollider* AddBox(GameObject& o, bool trigger, glm::vec3 center = glm::vec3(0.0f)) {
        auto* c = o.AddComponent<BoxCollider>();
        c->SetSize({Size(), Size(), 1.0f});
        c->SetCenter(center);
        c->SetTrigger(trigger);
        c->SetMeetsTriggers(mRng() % 2 == 0 && (trigger || !mFewKinds));
        c->SetLayer(static_cast<int>(mRng() % (mFewKinds ? 2 : 3)));
        c->SetMask(Mask());
        return c;
    }
    void Log(GameObject& o) {
        switch (mRng() % 4) {
        case 0:
            o.AddComponent<StayLog>()->lines = &f.lines;
            break;
        case 1:
            o.AddComponent<PassLog>()->lines = &f.lines;
            break;
        default:
            o.AddComponent<ContactLog>()->lines = &f.lines;
            break;
        }
    }

    void Make() {
        std::string name = "O" + std::to_string(mMade++);
        GameObject* root = f.engine.CreateObject(name);
        root->GetTransform().SetPosition({GridX(), Y(), 0});
        mRoots.push_back(root->GetWeak());
        switch (mRng() % 5) {
        case 0: { // a unit: body box on the root, range trigger ahead on a child
            if (mRng() % 2) {
                root->GetTransform().SetEulerAngles({0, 180, 0});
            }
            root->AddComponent<Rigidbody>();
            Log(*root);
            AddBox(*root, false);
            GameObject* range = f.engine.CreateObject(name + "R", root);
            float reach = Size();
            AddBox(*range, true, {reach / 2, 0, 0});
            if (mRng() % 2) {
                Log(*range);
            }
            break;
        }
        case 1:
            Log(*root);
            AddBox(*root, true);
            break;
        case 2:
            Log(*root);
            AddBox(*root, false);
            break;
        case 3: // two boxes on one object: one body, they never touch each other
            Log(*root);
            AddBox(*root, true);
            AddBox(*root, false, {0.5f, 0, 0});
            break;
        default: { // a body two levels deep, scaled
            root->AddComponent<Rigidbody>();
            root->GetTransform().SetLocalScale({mRng() % 2 ? 0.5f : 2.0f, 1, 1});
            GameObject* mid = f.engine.CreateObject(name + "M", root);
            Log(*mid);
            AddBox(*mid, true);
            GameObject* leaf = f.engine.CreateObject(name + "L", mid);
            leaf->GetTransform().SetLocalPosition({0.25f, 0, 0});
            AddBox(*leaf, mRng() % 2 == 0);
            break;
        }
        }
    }

    std::mt19937 mRng;
    bool mFewKinds;
    bool mCalm;
    std::vector<Weak<GameObject>> mRoots;
    int mMade = 0;
};

} // namespace

TEST(Contacts, SweepMatchesAllPairsOnRandomMovingFields) {
    struct Case {
        uint32_t seed;
        bool fewKinds;
        bool calm;
        int steps;
    };
    const Case cases[] = {
        {1, false, false, 60}, {2, false, false, 60}, {3, false, false, 60}, {4, true, false, 60},
        {5, true, false, 60},  {6, true, false, 60},  {8, false, true, 160}, {9, false, true, 160},
        {10, true, true, 160}, {11, true, true, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        RandomField field(c.seed, c.fewKinds, c.calm);
        field.Populate(150);
        AllPairsReference reference;
        size_t seen = 0;
        for (int step = 0; step < c.steps; ++step) {
            SCOPED_TRACE("step " + std::to_string(step));
            std::vector<std::string> expected = reference.Step(field.Live());
            field.f.lines.clear();
            field.f.engine.GetPhysics().Step();
            std::vector<std::string> got = field.f.lines;
            std::sort(got.begin(), got.end());
            ASSERT_EQ(got, expected);
            seen += got.size();
            field.Mutate(step);
        }
        EXPECT_GT(seen, 1000u); // the field is busy enough to mean something
    }
}

TEST(Contacts, ReplayingAFieldReportsTheSameSequence) {
    auto run = [] {
        RandomField field(7);
        field.Populate(120);
        for (int step = 0; step < 30; ++step) {
            field.f.engine.GetPhysics().Step();
            field.Mutate(step);
        }
        return field.f.lines;
    };
    std::vector<std::string> first = run();
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(run(), first);
}
