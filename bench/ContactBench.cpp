// The trigger contact pass on the lane scene, side by side with Box2D 2.4 finding the same
// overlaps. Read the two as a ratio measured in the same run.
//
// The scene: a battlefield 32 world units long with six lane lines 0.1 apart; each unit has a
// body box 0.3 x 0.5 and a range trigger 0.5 to 1.5 wide ahead of it, so neighbouring lanes
// touch and distant ones do not. Half the units walk +x, half (turned about y, like the enemy
// side) walk -x, each at its own speed, turning back at the ends of the field.
//
// Box2D makes no contacts between kinematic bodies, so its units are dynamic bodies with gravity
// scale 0 whose velocity is set every step; range triggers are sensors, and filter bits keep body
// boxes from colliding with each other (only pairs with a trigger count, as in the pass). Its
// polygons get radius 0 so that both sides test the same boxes, and continuous collision is
// off since nothing here is a bullet; both choices only save Box2D work.
//
// Each benchmark iteration is one step: move every unit, then find and report the contacts
// (our hooks on components; Box2D's contact listener). The "pairs" counter is the touching pairs
// per step. The two agree to about a thousandth: Box2D tests contacts before it moves the bodies
// (so it reports a step late) and takes up some new pairs one step later still.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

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

// On each unit root: counts what the pass delivers there.
class ContactCounter : public Component {
public:
    Tally* tally = nullptr;
    void OnTriggerEnter(BoxCollider&) override { ++tally->enters; }
    void OnTriggerStay(BoxCollider&) override { ++tally->stays; }
    void OnTriggerExit(BoxCollider&) override { ++tally->exits; }
};

class OurLane {
public:
    explicit OurLane(int units) : mPlan(PlanLane(units)) {
        for (const UnitPlan& u : mPlan) {
            GameObject* root = mEngine.CreateObject(u.enemy ? "Enemy" : "Actor");
            root->GetTransform().SetPosition({u.x, u.y, 0.0f});
            if (u.enemy) {
                root->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
            }
            root->AddComponent<Rigidbody>();
            root->AddComponent<BoxCollider>()->SetSize({BodyWidth, BoxHeight, 1.0f});
            root->AddComponent<ContactCounter>()->tally = &mTally;
            GameObject* range = mEngine.CreateObject("Range", root);
            auto* trigger = range->AddComponent<BoxCollider>();
            trigger->SetTrigger(true);
            trigger->SetSize({u.reach, BoxHeight, 1.0f});
            trigger->SetCenter({u.reach / 2, 0.0f, 0.0f}); // ahead, in the unit's own frame
            mUnits.push_back(&root->GetTransform());
            mVelocity.push_back(u.speed);
        }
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
    Tally mTally; // outlives the engine, whose teardown still reaches the counters
    Engine mEngine;
    std::vector<UnitPlan> mPlan;
    std::vector<Transform*> mUnits; // owned by the engine, alive for the whole run
    std::vector<float> mVelocity;
};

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
            bodyFixture.filter.categoryBits = 0x1;
            bodyFixture.filter.maskBits = 0x2; // body boxes meet triggers only
            body->CreateFixture(&bodyFixture);

            b2PolygonShape range;
            float ahead = u.enemy ? -u.reach / 2 : u.reach / 2;
            range.SetAsBox(u.reach / 2, BoxHeight / 2, b2Vec2(ahead, 0.0f), 0.0f);
            range.m_radius = 0.0f;
            b2FixtureDef rangeFixture;
            rangeFixture.shape = &range;
            rangeFixture.isSensor = true;
            rangeFixture.filter.categoryBits = 0x2;
            rangeFixture.filter.maskBits = 0x3;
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
    OurLane lane(units);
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

BENCHMARK(BM_ContactPass_Ours)
    ->Arg(100)
    ->Arg(500)
    ->Arg(2000)
    ->MinTime(2.0)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContactPass_Box2D)->Arg(100)->Arg(500)->MinTime(2.0)->Unit(benchmark::kMicrosecond);
// About two seconds a step here: a fixed count keeps the run to a few minutes.
BENCHMARK(BM_ContactPass_Box2D)->Arg(2000)->Iterations(20)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
