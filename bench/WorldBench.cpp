// The engine's own cost at battle density, without the game: a world of units with four
// components each (a sprite, its animator, a trigger box, a walker), on six lane lines, the two
// sides walking into each other at a front, 10 deaths and 10 spawns a second, 20 floating texts
// over units (200 in one more case), and the camera made last (as a battle scene makes it).
// Headless backend.
//
// Each iteration is one whole frame (hooks, routines, animator, contacts, end-of-frame
// destroys). Beside it, in the same iteration and on the same boxes, the Box2D broad phase
// (b2BroadPhase, through the contact reference) runs as many passes as the frame ran fixed steps.
// Counters: frame_us and b2_us per frame, ratio = frame / b2BroadPhase; steady_allocs, the
// allocations per frame without a spawn or death (the goal is 0), steady_allocating, the share
// of such frames that allocated at all, and spawn_allocs per frame with one. Allocations are
// counted by a replaced global operator new, around the frame only; contacts is the reference's
// touching pairs after the last step.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "../tests/allocation/AllocationCounter.h"
#include "Box2DBroadphaseReference.h"
#include "platform/Engine.h"
#include "platform/anim/ClipLibrary.h"
#include "platform/anim/SpriteAnimator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UIFloatingText.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"

using namespace platform;

namespace {

constexpr float FieldLength = 32.0f;
constexpr int Lanes = 6;
constexpr float LaneSpacing = 0.11f;
constexpr float TurnoverPerSecond = 10.0f;
constexpr const char* WalkClip = "Footman_Walking_Forward_Clip";

// Counts the fixed steps of a frame, so the reference runs as many passes.
class StepCounter : public Component {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

// A unit: marches from its place at the back to a little past the front and back again, so its
// box keeps moving and the two sides' boxes overlap around the front. Started anywhere on its
// beat, the crowd is as dense from the first frame as it stays.
class Walker : public Component {
public:
    float back = -10.0f; // x of its place at the back
    float front = 0.5f;  // x a little past the front
    float velocity = 0.4f;
    int contacts = 0;

    void Update() override {
        Transform& t = GetTransform();
        glm::vec3 p = t.GetLocalPosition();
        p.x += velocity * GetEngine().GetTime().DeltaTime();
        float lo = std::min(back, front);
        float hi = std::max(back, front);
        if ((p.x > hi && velocity > 0.0f) || (p.x < lo && velocity < 0.0f)) {
            velocity = -velocity;
        }
        t.SetLocalPosition(p);
    }
    void OnTriggerStay(BoxCollider& /*other*/) override { ++contacts; }
};

class World {
public:
    World(int units, int texts) : mRng(7) {
        SpriteLibrary& sprites = mEngine.GetSprites();
        AnimationClip walk;
        walk.name = WalkClip;
        walk.fps = 12.0f;
        for (int f = 0; f < 8; ++f) {
            SpriteInfo info;
            info.name = "Footman_Walking_Forward_" + std::to_string(f);
            info.file = "footman.svg";
            sprites.Add(info);
            walk.frames.push_back({info.name, f == 4 ? "footstep" : ""});
        }
        mEngine.GetClips().Add(walk);

        mCounter = mEngine.CreateObject("Steps")->AddComponent<StepCounter>();
        GameObject* uiObject = mEngine.CreateObject("UIRoot");
        uiObject->AddComponent<UIRoot>();
        for (int i = 0; i < units; ++i) {
            mUnits.push_back(Spawn(i));
        }
        for (int i = 0; i < texts; ++i) {
            GameObject* o = mEngine.CreateObject("Damage", uiObject);
            o->AddComponent<UILabel>()->SetText("Critical hit for 1234 damage");
            auto* text = o->AddComponent<UIFloatingText>();
            text->SetFadeFraction(1.0f);
            text->Show("Critical hit for 1234 damage", glm::vec4(1.0f, 0.8f, 0.2f, 1.0f), 1e6f);
            text->SetTarget(mUnits[static_cast<size_t>(i * units / texts)]);
            mTexts.push_back(text);
        }
        // Made last: a camera look-up that scans components pays for every unit.
        GameObject* camera = mEngine.CreateObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Camera>()->SetOrthographicSize(5.0f);
        for (int i = 0; i < 120; ++i) {
            Frame(); // starts, and the engine's per-frame storage grown
        }
    }

    // One frame; true when a unit died and another came this frame.
    bool Frame() {
        mCounter->steps = 0;
        mTurnover += TurnoverPerSecond * mEngine.GetTime().DeltaTime();
        bool changed = false;
        while (mTurnover >= 1.0f) {
            mTurnover -= 1.0f;
            Replace();
            changed = true;
        }
        mEngine.RunFrame();
        return changed;
    }
    int StepsLastFrame() const { return mCounter->steps; }

    // The units' boxes as they stand, for the reference.
    void Boxes(std::vector<Box2DBroadphaseReference::Box>& out) const {
        out.clear();
        for (size_t i = 0; i < mUnits.size(); ++i) {
            glm::vec3 min, max;
            mUnits[i]->GetComponent<BoxCollider>()->GetWorldBounds(min, max);
            out.push_back(
                {static_cast<uint32_t>(i), min.x, min.y, min.z, max.x, max.y, max.z, 1u, 1u,
                 static_cast<uint32_t>(i),
                 Box2DBroadphaseReference::Trigger | Box2DBroadphaseReference::MeetsTriggers});
        }
    }

    Engine& GetEngine() { return mEngine; }

private:
    GameObject* Spawn(int index) {
        std::uniform_real_distribution<float> back(1.0f, FieldLength / 2);
        std::uniform_real_distribution<float> past(0.0f, 1.0f);
        std::uniform_real_distribution<float> along(0.0f, 1.0f);
        std::uniform_real_distribution<float> speed(0.2f, 0.6f);
        std::uniform_real_distribution<float> reach(0.5f, 1.5f);
        float side = index % 2 == 0 ? 1.0f : -1.0f; // +1: the left side, marching towards +x
        float from = -side * back(mRng);
        float to = side * past(mRng);
        GameObject* unit = mEngine.CreateObject("Footman");
        Transform& t = unit->GetTransform();
        t.SetLocalPosition({from + (to - from) * along(mRng),
                            static_cast<float>(index % Lanes) * LaneSpacing, 0.0f});
        if (side < 0.0f) {
            t.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        }
        unit->AddComponent<SpriteRenderer>();
        unit->AddComponent<SpriteAnimator>()->Play(WalkClip);
        auto* box = unit->AddComponent<BoxCollider>();
        box->SetTrigger(true);
        box->SetMeetsTriggers(true); // every overlap counts, as in the reference's flags
        box->SetSize({reach(mRng), 0.5f, 1.0f});
        auto* walker = unit->AddComponent<Walker>();
        walker->back = from;
        walker->front = to;
        walker->velocity = (index / 2) % 2 == 0 ? speed(mRng) : -speed(mRng);
        return unit;
    }

    // A death and a spawn in its place; a text over the dead unit follows the newcomer.
    void Replace() {
        std::uniform_int_distribution<size_t> pick(0, mUnits.size() - 1);
        size_t i = pick(mRng);
        GameObject* dead = mUnits[i];
        mEngine.Destroy(dead);
        mUnits[i] = Spawn(static_cast<int>(i));
        for (UIFloatingText* text : mTexts) {
            if (text->GetTarget() == dead) {
                text->SetTarget(mUnits[i]);
            }
        }
    }

    Engine mEngine;
    std::mt19937 mRng;
    StepCounter* mCounter = nullptr;
    std::vector<GameObject*> mUnits;
    std::vector<UIFloatingText*> mTexts;
    float mTurnover = 0.0f;
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

void BM_WorldFrame(benchmark::State& state) {
    World world(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Box2DBroadphaseReference reference;
    std::vector<Box2DBroadphaseReference::Box> boxes;
    world.Boxes(boxes);
    reference.Step(boxes);
    double frameSeconds = 0.0;
    double b2Seconds = 0.0;
    size_t steadyAllocs = 0;
    int64_t steadyFrames = 0;
    int64_t steadyFramesAllocating = 0;
    size_t changedAllocs = 0;
    int64_t changedFrames = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        size_t allocs = 0;
        bool changed = false;
        {
            allocation::Scope scope;
            changed = world.Frame();
            allocs = scope.Made();
        }
        Clock::duration frame = Clock::now() - start;
        frameSeconds += Seconds(frame);
        state.SetIterationTime(Seconds(frame));
        if (changed) {
            changedAllocs += allocs;
            ++changedFrames;
        } else {
            steadyAllocs += allocs;
            ++steadyFrames;
            steadyFramesAllocating += allocs > 0 ? 1 : 0;
        }

        world.Boxes(boxes);
        Clock::time_point b2Start = Clock::now();
        for (int s = 0; s < world.StepsLastFrame(); ++s) {
            reference.Step(boxes);
        }
        b2Seconds += Seconds(Clock::now() - b2Start);
        benchmark::DoNotOptimize(reference.ContactCount());
    }
    double n = static_cast<double>(state.iterations());
    state.counters["frame_us"] = 1e6 * frameSeconds / n;
    state.counters["b2_us"] = 1e6 * b2Seconds / n;
    state.counters["ratio"] = b2Seconds > 0.0 ? frameSeconds / b2Seconds : 0.0;
    double steady = static_cast<double>(std::max<int64_t>(steadyFrames, 1));
    state.counters["steady_allocs"] = static_cast<double>(steadyAllocs) / steady;
    state.counters["steady_allocating"] = static_cast<double>(steadyFramesAllocating) / steady;
    state.counters["spawn_allocs"] =
        changedFrames > 0 ? static_cast<double>(changedAllocs) / static_cast<double>(changedFrames)
                          : 0.0;
    state.counters["contacts"] = static_cast<double>(reference.ContactCount());
}

} // namespace

// Units and floating texts: the battle's 20 texts, and a crowd of 200 that once made the camera
// look-up the cost of the frame.
BENCHMARK(BM_WorldFrame)
    ->ArgNames({"units", "texts"})
    ->Args({100, 20})
    ->Args({500, 20})
    ->Args({2000, 20})
    ->Args({2000, 200})
    ->MinTime(2.0)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
