// The trigger contact pass on the lane scene, side by side with Box2D 2.4 finding the same
// overlaps: its whole world (b2World), and its bare broad phase with the same contact
// bookkeeping (Box2DBroadphaseReference). Read them as ratios measured in the same run.
//
// The scene: a battlefield 32 world units long with six lane lines 0.1 apart; each unit has a
// body box 0.3 x 0.5 and a range trigger 0.5 to 1.5 wide ahead of it, so neighbouring lanes
// touch and distant ones do not. Half the units walk +x, half (turned about y, like the enemy
// side) walk -x, each at its own speed, turning back at the ends of the field. The two sides are
// on layers 1 and 2 and each box's mask names the other side only, so allies never meet and
// range triggers never meet each other. The unit roots listen to entries and exits, as a unit
// picking targets does; the "WithStays" run adds a stay listener.
//
// Box2D makes no contacts between kinematic bodies, so its units are dynamic bodies with gravity
// scale 0 whose velocity is set every step; range triggers are sensors, and filter bits give the
// same side masks. Its polygons get radius 0 so that both sides test the same boxes, and
// continuous collision is off since nothing here is a bullet; both choices only save Box2D work.
//
// The broad-phase reference gets the same boxes each step (worked out from the units' places)
// with the same layers and masks, and lists what entered, stayed and left. Before it is timed,
// a run of both, fed the very same bounds, must agree on every event of every step.
//
// Each benchmark iteration is one step: move every unit, then find and report the contacts
// (our hooks on components; Box2D's contact listener). The "pairs" counter is the touching pairs
// per step. The two agree to about a thousandth: Box2D tests contacts before it moves the bodies
// (so it reports a step late) and takes up some new pairs one step later still.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "Box2DBroadphaseReference.h"

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

using namespace platform;

namespace {

constexpr float FieldLength = 32.0f;
constexpr int Lanes = 6;
constexpr float LaneSpacing = 0.11f;
constexpr float BodyWidth = 0.3f;
constexpr float BoxHeight = 0.5f;
constexpr float Step = Time::FixedStep;
constexpr int ActorLayer = 1;
constexpr int EnemyLayer = 2;

struct UnitPlan {
    float x, y, speed, reach;
    bool enemy;
};

std::vector<UnitPlan> PlanLane(int units) {
    std::mt19937 rng(2024);
    std::uniform_real_distribution<float> x(-FieldLength / 2, FieldLength / 2);
    std::uniform_real_distribution<float> reach(0.5f, 1.5f);
    std::uniform_real_distribution<float> speed(0.2f, 0.6f);
    std::vector<UnitPlan> plan;
    for (int i = 0; i < units; ++i) {
        bool enemy = i % 2 == 1;
        plan.push_back({x(rng), static_cast<float>(i % Lanes) * LaneSpacing,
                        enemy ? -speed(rng) : speed(rng), reach(rng), enemy});
    }
    return plan;
}

// Walking turns back at the ends of the field.
void Walk(float x, float& v) {
    if ((x > FieldLength / 2 && v > 0) || (x < -FieldLength / 2 && v < 0)) {
        v = -v;
    }
}

struct Tally {
    int64_t enters = 0;
    int64_t stays = 0;
    int64_t exits = 0;
};

// On each unit root: counts the entries and exits the pass delivers there.
class ContactCounter : public Component {
public:
    Tally* tally = nullptr;
    void OnTriggerEnter(BoxCollider&) override { ++tally->enters; }
    void OnTriggerExit(BoxCollider&) override { ++tally->exits; }
};

class StayCounter : public Component {
public:
    Tally* tally = nullptr;
    void OnTriggerStay(BoxCollider&) override { ++tally->stays; }
};

using Ref = Box2DBroadphaseReference;

// The events of one step as box-id pairs, sorted.
struct StepEvents {
    std::vector<Ref::Pair> entered, stayed, left;
    bool operator==(const StepEvents&) const = default;
};

// On each range trigger, for the check: every pair has one range trigger (the masks see to
// that), so what the triggers hear is every event of the step.
class EventRecorder : public Component {
public:
    StepEvents* events = nullptr;
    const std::unordered_map<const BoxCollider*, uint32_t>* ids = nullptr;
    uint32_t self = 0;
    void OnTriggerEnter(BoxCollider& o) override { Note(events->entered, o); }
    void OnTriggerStay(BoxCollider& o) override { Note(events->stayed, o); }
    void OnTriggerExit(BoxCollider& o) override { Note(events->left, o); }
    void Note(std::vector<Ref::Pair>& to, BoxCollider& o) {
        uint32_t other = ids->at(&o);
        to.push_back({std::min(self, other), std::max(self, other)});
    }
};

enum class Listeners { EntriesAndExits, WithStays, Recording };

uint32_t SideMask(bool enemy) {
    return BoxCollider::LayerBit(enemy ? ActorLayer : EnemyLayer);
}

class OurLane {
public:
    explicit OurLane(int units, Listeners listeners = Listeners::EntriesAndExits)
        : mPlan(PlanLane(units)) {
        for (const UnitPlan& u : mPlan) {
            GameObject* root = mEngine.CreateObject(u.enemy ? "Enemy" : "Actor");
            root->GetTransform().SetPosition({u.x, u.y, 0.0f});
            if (u.enemy) {
                root->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
            }
            root->AddComponent<Rigidbody>();
            auto* body = root->AddComponent<BoxCollider>();
            body->SetSize({BodyWidth, BoxHeight, 1.0f});
            root->AddComponent<ContactCounter>()->tally = &mTally;
            if (listeners == Listeners::WithStays) {
                root->AddComponent<StayCounter>()->tally = &mTally;
            }
            GameObject* range = mEngine.CreateObject("Range", root);
            auto* trigger = range->AddComponent<BoxCollider>();
            trigger->SetTrigger(true);
            trigger->SetSize({u.reach, BoxHeight, 1.0f});
            trigger->SetCenter({u.reach / 2, 0.0f, 0.0f}); // ahead, in the unit's own frame
            for (BoxCollider* b : {body, trigger}) {
                b->SetLayer(u.enemy ? EnemyLayer : ActorLayer);
                b->SetMask(SideMask(u.enemy));
            }
            uint32_t bodyId = static_cast<uint32_t>(mBoxes.size());
            mIds[body] = bodyId;
            mIds[trigger] = bodyId + 1;
            mBoxes.push_back(body);
            mBoxes.push_back(trigger);
            if (listeners == Listeners::Recording) {
                auto* rec = range->AddComponent<EventRecorder>();
                rec->events = &mEvents;
                rec->ids = &mIds;
                rec->self = bodyId + 1;
            }
            mUnits.push_back(&root->GetTransform());
            mVelocity.push_back(u.speed);
        }
    }

    // The boxes as the pass sees them now, for the reference.
    void Bounds(std::vector<Ref::Box>& out) const {
        out.clear();
        for (size_t i = 0; i < mBoxes.size(); ++i) {
            glm::vec3 min, max;
            mBoxes[i]->GetWorldBounds(min, max);
            bool enemy = mPlan[i / 2].enemy;
            out.push_back({static_cast<uint32_t>(i), min.x, min.y, min.z, max.x, max.y, max.z,
                           BoxCollider::LayerBit(enemy ? EnemyLayer : ActorLayer), SideMask(enemy),
                           static_cast<uint32_t>(i / 2), i % 2 == 1 ? Ref::Trigger : uint8_t(0)});
        }
    }

    // What the recorders heard since the last call, sorted.
    StepEvents TakeEvents() {
        StepEvents e = std::move(mEvents);
        mEvents = {};
        for (auto* v : {&e.entered, &e.stayed, &e.left}) {
            std::sort(v->begin(), v->end());
        }
        return e;
    }

    void StepOnce() {
        for (size_t i = 0; i < mUnits.size(); ++i) {
            glm::vec3 p = mUnits[i]->GetLocalPosition();
            Walk(p.x, mVelocity[i]);
            p.x += Step * mVelocity[i];
            mUnits[i]->SetLocalPosition(p);
        }
        mEngine.GetPhysics().Step();
    }

    size_t Touching() { return mEngine.GetPhysics().ContactCount(); }
    Engine& GetEngine() { return mEngine; }

private:
    Tally mTally; // outlive the engine, whose teardown still reaches the listeners
    StepEvents mEvents;
    std::unordered_map<const BoxCollider*, uint32_t> mIds;
    Engine mEngine;
    std::vector<UnitPlan> mPlan;
    std::vector<Transform*> mUnits;   // owned by the engine, alive for the whole run
    std::vector<BoxCollider*> mBoxes; // body, range, body, range...
    std::vector<float> mVelocity;
};

// The same lane for the broad-phase reference: units are positions, boxes are worked out from
// them each step as the pass works out its own from the transforms.
class BroadphaseLane {
public:
    explicit BroadphaseLane(int units) : mPlan(PlanLane(units)) {
        for (const UnitPlan& u : mPlan) {
            mX.push_back(u.x);
            mVelocity.push_back(u.speed);
        }
    }

    void StepOnce() {
        mBoxes.clear();
        for (size_t i = 0; i < mPlan.size(); ++i) {
            const UnitPlan& u = mPlan[i];
            Walk(mX[i], mVelocity[i]);
            mX[i] += Step * mVelocity[i];
            float x = mX[i];
            uint32_t layer = BoxCollider::LayerBit(u.enemy ? EnemyLayer : ActorLayer);
            uint32_t mask = SideMask(u.enemy);
            uint32_t id = static_cast<uint32_t>(2 * i);
            float lo = u.y - BoxHeight / 2;
            float hi = u.y + BoxHeight / 2;
            mBoxes.push_back({id, x - BodyWidth / 2, lo, -0.5f, x + BodyWidth / 2, hi, 0.5f, layer,
                              mask, static_cast<uint32_t>(i), 0});
            float back = u.enemy ? x - u.reach : x;
            mBoxes.push_back({id + 1, back, lo, -0.5f, back + u.reach, hi, 0.5f, layer, mask,
                              static_cast<uint32_t>(i), Ref::Trigger});
        }
        mReference.Step(mBoxes);
    }

    size_t Touching() const { return mReference.ContactCount(); }

private:
    std::vector<UnitPlan> mPlan;
    std::vector<float> mX;
    std::vector<float> mVelocity;
    std::vector<Ref::Box> mBoxes;
    Ref mReference;
};

// Steps the pass and the reference on the very same bounds and compares every event; answers
// an empty string when they agree throughout.
std::string CompareWithReference(int units, int steps) {
    OurLane lane(units, Listeners::Recording);
    Ref reference;
    std::vector<Ref::Box> boxes;
    int64_t events = 0;
    for (int step = 0; step < steps; ++step) {
        lane.StepOnce();
        lane.Bounds(boxes);
        reference.Step(boxes);
        StepEvents ours = lane.TakeEvents();
        StepEvents theirs{reference.Entered(), reference.Stayed(), reference.Left()};
        for (auto* v : {&theirs.entered, &theirs.stayed, &theirs.left}) {
            std::sort(v->begin(), v->end());
        }
        if (!(ours == theirs)) {
            return "step " + std::to_string(step) + ": entered " +
                   std::to_string(ours.entered.size()) + "/" +
                   std::to_string(theirs.entered.size()) + ", stayed " +
                   std::to_string(ours.stayed.size()) + "/" + std::to_string(theirs.stayed.size()) +
                   ", left " + std::to_string(ours.left.size()) + "/" +
                   std::to_string(theirs.left.size()) + " (ours/reference)";
        }
        events += static_cast<int64_t>(ours.entered.size() + ours.left.size());
    }
    if (events == 0) {
        return "no entries or exits in " + std::to_string(steps) + " steps";
    }
    return {};
}

class Box2DLane : public b2ContactListener {
public:
    explicit Box2DLane(int units) : mWorld(b2Vec2(0.0f, 0.0f)) {
        mWorld.SetContactListener(this);
        mWorld.SetContinuousPhysics(false);
        for (const UnitPlan& u : PlanLane(units)) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.gravityScale = 0.0f;
            def.fixedRotation = true;
            def.position.Set(u.x, u.y);
            b2Body* body = mWorld.CreateBody(&def);

            b2PolygonShape box;
            box.SetAsBox(BodyWidth / 2, BoxHeight / 2);
            box.m_radius = 0.0f;
            b2FixtureDef bodyFixture;
            bodyFixture.shape = &box;
            bodyFixture.density = 1.0f;
            // Per side: body 0x1 and range 0x2 for actors, 0x4 and 0x8 for enemies. Bodies meet
            // the other side's ranges, ranges the other side's bodies.
            uint16_t shift = u.enemy ? 2 : 0;
            uint16_t otherShift = u.enemy ? 0 : 2;
            bodyFixture.filter.categoryBits = static_cast<uint16_t>(0x1 << shift);
            bodyFixture.filter.maskBits = static_cast<uint16_t>(0x2 << otherShift);
            body->CreateFixture(&bodyFixture);

            b2PolygonShape range;
            float ahead = u.enemy ? -u.reach / 2 : u.reach / 2;
            range.SetAsBox(u.reach / 2, BoxHeight / 2, b2Vec2(ahead, 0.0f), 0.0f);
            range.m_radius = 0.0f;
            b2FixtureDef rangeFixture;
            rangeFixture.shape = &range;
            rangeFixture.isSensor = true;
            rangeFixture.filter.categoryBits = static_cast<uint16_t>(0x2 << shift);
            rangeFixture.filter.maskBits = static_cast<uint16_t>(0x1 << otherShift);
            body->CreateFixture(&rangeFixture);

            mBodies.push_back(body);
            mVelocity.push_back(u.speed);
        }
    }

    void StepOnce() {
        for (size_t i = 0; i < mBodies.size(); ++i) {
            Walk(mBodies[i]->GetPosition().x, mVelocity[i]);
            mBodies[i]->SetLinearVelocity(b2Vec2(mVelocity[i], 0.0f));
        }
        mWorld.Step(Step, 8, 3);
    }

    void BeginContact(b2Contact*) override {
        ++mTouching;
        ++mTally.enters;
    }
    void EndContact(b2Contact*) override {
        --mTouching;
        ++mTally.exits;
    }
    size_t Touching() const { return static_cast<size_t>(mTouching); }

private:
    b2World mWorld;
    std::vector<b2Body*> mBodies;
    std::vector<float> mVelocity;
    int64_t mTouching = 0;
    Tally mTally;
};

// Box2D's cost per step settles only once units start leaving their fattened broad-phase boxes
// (after some ten to twenty steps) and then swings with how many leave on one step: warm up past
// that and average over many steps.
constexpr int WarmUpSteps = 30;

void BM_ContactPass_Ours(benchmark::State& state) {
    int units = static_cast<int>(state.range(0));
    OurLane lane(units, state.range(1) ? Listeners::WithStays : Listeners::EntriesAndExits);
    for (int i = 0; i < WarmUpSteps; ++i) {
        lane.StepOnce();
    }
    double pairs = 0;
    for (auto _ : state) {
        lane.StepOnce();
        pairs += static_cast<double>(lane.Touching());
    }
    state.counters["pairs"] = benchmark::Counter(pairs, benchmark::Counter::kAvgIterations);
    state.counters["boxes"] = static_cast<double>(lane.GetEngine().GetPhysics().ColliderCount());
}

void BM_ContactPass_Broadphase(benchmark::State& state) {
    int units = static_cast<int>(state.range(0));
    std::string mismatch = CompareWithReference(units, 240);
    if (!mismatch.empty()) {
        state.SkipWithError(("the pass and the reference disagree: " + mismatch).c_str());
        return;
    }
    BroadphaseLane lane(units);
    for (int i = 0; i < WarmUpSteps; ++i) {
        lane.StepOnce();
    }
    double pairs = 0;
    for (auto _ : state) {
        lane.StepOnce();
        pairs += static_cast<double>(lane.Touching());
    }
    state.counters["pairs"] = benchmark::Counter(pairs, benchmark::Counter::kAvgIterations);
}

void BM_ContactPass_Box2D(benchmark::State& state) {
    int units = static_cast<int>(state.range(0));
    Box2DLane lane(units);
    for (int i = 0; i < WarmUpSteps; ++i) {
        lane.StepOnce();
    }
    double pairs = 0;
    for (auto _ : state) {
        lane.StepOnce();
        pairs += static_cast<double>(lane.Touching());
    }
    state.counters["pairs"] = benchmark::Counter(pairs, benchmark::Counter::kAvgIterations);
}

} // namespace

// The pass and the broad-phase reference run the same number of steps at each size, so both
// see the lane in the same states and the "pairs" counters agree. Second argument of ours: 1
// adds a stay listener on every unit.
BENCHMARK(BM_ContactPass_Ours)
    ->ArgNames({"units", "stays"})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Iterations(20000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContactPass_Broadphase)->Arg(100)->Iterations(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContactPass_Ours)
    ->ArgNames({"units", "stays"})
    ->Args({500, 0})
    ->Args({500, 1})
    ->Iterations(4000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContactPass_Broadphase)->Arg(500)->Iterations(4000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContactPass_Ours)
    ->ArgNames({"units", "stays"})
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Iterations(800)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContactPass_Broadphase)->Arg(2000)->Iterations(800)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContactPass_Box2D)->Arg(100)->Arg(500)->MinTime(2.0)->Unit(benchmark::kMicrosecond);
// About a tenth of a second a step here: a fixed count keeps the run short.
BENCHMARK(BM_ContactPass_Box2D)->Arg(2000)->Iterations(20)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
