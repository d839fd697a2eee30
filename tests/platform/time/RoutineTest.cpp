#include <gtest/gtest.h>

#include <cmath>

#include "TestComponents.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace {

Routine CountSeconds(int& ticks, float seconds) {
    for (;;) {
        co_await WaitForSeconds{seconds};
        ++ticks;
    }
}

Routine Steps(std::vector<std::string>& out, uint64_t& frameSeen, Engine& e) {
    out.push_back("start");
    co_await NextFrame{};
    out.push_back("next");
    frameSeen = e.GetTime().FrameCount();
    co_await EndOfFrame{};
    out.push_back("end");
}

} // namespace

TEST(Routines, RunToFirstWaitAtOnceThenResumeOnLaterFrames) {
    Engine engine;
    auto* r = engine.CreateObject("A")->AddComponent<Recorder>();
    std::vector<std::string> out;
    uint64_t frame = 0;
    r->StartRoutine(Steps(out, frame, engine));
    EXPECT_EQ(out, std::vector<std::string>{"start"});
    engine.RunFrame();
    EXPECT_EQ(out, (std::vector<std::string>{"start", "next", "end"}));
    EXPECT_EQ(frame, 1u);
}

TEST(Routines, WaitForSecondsUsesGameTimeAndStopsAtScaleZero) {
    Engine engine;
    auto* r = engine.CreateObject("A")->AddComponent<Recorder>();
    int ticks = 0;
    r->StartRoutine(CountSeconds(ticks, 1.0f));
    for (int i = 0; i < 59; ++i) {
        engine.RunFrame();
    }
    EXPECT_EQ(ticks, 0);
    engine.RunFrame();
    EXPECT_EQ(ticks, 1);
    engine.GetTime().SetTimeScale(0.0f);
    for (int i = 0; i < 600; ++i) {
        engine.RunFrame();
    }
    EXPECT_EQ(ticks, 1);
    engine.GetTime().SetTimeScale(2.0f);
    for (int i = 0; i < 30; ++i) {
        engine.RunFrame();
    }
    EXPECT_EQ(ticks, 2);
}

TEST(Routines, DieWithTheirOwner) {
    Engine engine;
    auto* o = engine.CreateObject("A");
    auto* r = o->AddComponent<Recorder>();
    int ticks = 0;
    RoutineHandle h = r->StartRoutine(CountSeconds(ticks, 0.0f));
    engine.RunFrame();
    EXPECT_TRUE(h.IsRunning());
    int before = ticks;
    engine.Destroy(o);
    engine.RunFrame(); // the routine still runs in the frame of the destroy
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_LE(ticks, before + 1);
    EXPECT_EQ(engine.GetRoutines().Count(), 0u);
}

TEST(Routines, WaitUntilChecksFromTheNextFrame) {
    Engine engine;
    auto* r = engine.CreateObject("A")->AddComponent<Recorder>();
    bool flag = false;
    bool done = false;
    auto routine = [](bool& f, bool& d) -> Routine {
        co_await WaitUntil{[&f] { return f; }};
        d = true;
    };
    r->StartRoutine(routine(flag, done));
    engine.RunFrame();
    EXPECT_FALSE(done);
    flag = true;
    engine.RunFrame();
    EXPECT_TRUE(done);
}

TEST(Routines, AnExceptionEndsTheRoutineWithALogLine) {
    Engine engine;
    LogCapture log;
    auto* r = engine.CreateObject("A")->AddComponent<Recorder>();
    auto routine = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    };
    RoutineHandle h = r->StartRoutine(routine());
    engine.RunFrame();
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(log.Contains("routine failed"));
}

TEST(Time, ScaledDeltaFixedStepsAndClock) {
    Journal j; // outlives the engine, whose teardown still writes to it
    Engine engine;
    engine.GetTime().SetTimeScale(0.5f);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(engine.GetTime().DeltaTime(), 0.5f / 60.0f);
    EXPECT_FLOAT_EQ(engine.GetTime().UnscaledDeltaTime(), 1.0f / 60.0f);
    engine.GetTime().SetTimeScale(-1.0f);
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.5f);
    auto* r = engine.CreateObject("A")->AddComponent<Recorder>();
    r->journal = &j;
    engine.GetTime().SetTimeScale(1.0f);
    for (int i = 0; i < 60; ++i) {
        engine.RunFrame();
    }
    // One second of game time is fifty fixed steps.
    EXPECT_NEAR(static_cast<double>(j.CountOf("R.Fixed")), 50.0, 1.0);
    EXPECT_EQ(engine.GetTime().FrameCount(), 61u);
}

TEST(Routines, WaitOfNanSecondsLastsOneFrameWithALine) {
    Engine engine;
    auto* r = engine.CreateObject("A")->AddComponent<Recorder>();
    int ticks = 0;
    LogCapture log;
    r->StartRoutine(CountSeconds(ticks, std::nanf("")));
    for (int i = 0; i < 3; ++i) {
        engine.RunFrame();
    }
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(log.Contains("WaitForSeconds of nan seconds"));
}
