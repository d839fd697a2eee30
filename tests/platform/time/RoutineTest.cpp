/*
 * Drives coroutines started on a component and checks when they run, wait, stop and die, along
 * with the clock that times their waits. A routine runs inside StartRoutine up to its first wait,
 * and after that it moves only while the engine runs frames. The routines report through
 * references to counters, flags and string lists, so those locals must live as long as the routine
 * does. The tests step an engine frame by frame and compare what was recorded with the handle's
 * state and the engine's routine count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "TestComponents.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace {

// Loops for good, so it ends only when it is stopped or its owner dies. With zero seconds it ticks
// once per frame, which makes the counter a measure of how many passes resumed it.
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
    // Read straight after the first resume, so it holds the number of the frame whose pass ended
    // the NextFrame wait.
    frameSeen = e.GetTime().FrameCount();
    co_await EndOfFrame{};
    out.push_back("end");
}

// Starts B on a later frame; B does what the case says during its first run, on A's stack.
Routine Inner(std::vector<std::string>& out, const std::function<void()>& act) {
    out.push_back("B runs");
    act();
    out.push_back("B goes on");
    co_await NextFrame{};
    out.push_back("B resumed");
}

Routine Outer(Recorder& owner, std::vector<std::string>& out, const std::function<void()>& act) {
    co_await NextFrame{};
    // Inner runs here up to its own first wait before StartRoutine returns, which is why "B runs"
    // and "B goes on" come before "A goes on".
    owner.StartRoutine(Inner(out, act));
    out.push_back("A goes on");
    co_await NextFrame{};
    out.push_back("A resumed");
}

// A condition a wait may not take inline: the compiler fault would destroy it twice.
template <class Condition>
concept TakenInline = requires(Condition c) { WaitUntil(std::move(c)); };

} // namespace

// Whatever is stopped while A and B are both on the stack still runs on to its next co_await, so
// "B goes on" and "A goes on" appear in all the cases. What differs is which of the "resumed"
// lines follow.
TEST(Routines, StoppingFromInsideARoutineFreesItsFrameOnlyAtItsNextWait) {
    struct Case {
        const char* name;
        std::function<void(Recorder& owner, Recorder& other, const RoutineHandle& a)> act;
        std::vector<std::string> expected;
    };
    // The full record when the stop has no effect. A was started first and resumes first.
    const std::vector<std::string> both = {"B runs", "B goes on", "A goes on", "A resumed",
                                           "B resumed"};
    const Case cases[] = {
        {"the shared owner stops all",
         [](Recorder& o, Recorder&, auto&) { o.StopAllRoutines(); },
         {"B runs", "B goes on", "A goes on"}},
        {"B stops A by its handle",
         [](Recorder& o, Recorder&, const RoutineHandle& a) { o.StopRoutine(a); },
         {"B runs", "B goes on", "A goes on", "B resumed"}},
        {"the shared owner is destroyed at once",
         [](Recorder& o, Recorder&, auto&) { o.GetEngine().DestroyImmediate(&o); },
         {"B runs", "B goes on", "A goes on"}},
        {"another owner stops all", [](Recorder&, Recorder& x, auto&) { x.StopAllRoutines(); },
         both},
        {"another owner stops A by its handle",
         [](Recorder&, Recorder& x, const RoutineHandle& a) { x.StopRoutine(a); }, both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        LogCapture log;
        auto* owner = engine.CreateObject("A")->AddComponent<Recorder>();
        auto* other = engine.CreateObject("X")->AddComponent<Recorder>();
        std::vector<std::string> out;
        RoutineHandle a;
        // Takes the handle by reference because it is assigned only on the next statement. Outer
        // waits a frame before it starts Inner, so the handle is filled by the time this runs.
        std::function<void()> act = [&] { c.act(*owner, *other, a); };
        a = owner->StartRoutine(Outer(*owner, out, act));
        // The first frame resumes A and starts B, and the second resumes whichever are left. The
        // others are slack that would show a routine resuming too often. In the destroying case
        // owner dangles from here on, so only the engine, the list and the handle are used.
        for (int i = 0; i < 4; ++i) {
            engine.RunFrame();
        }
        EXPECT_EQ(out, c.expected);
        EXPECT_EQ(a.IsRunning(), false);
        EXPECT_EQ(engine.GetRoutines().Count(), 0u);
    }
}

TEST(Routines, StopRoutineEndsThatRoutineOnly) {
    Engine engine;
    LogCapture log;
    auto* r = engine.CreateObject("A")->AddComponent<Recorder>();
    auto* other = engine.CreateObject("X")->AddComponent<Recorder>();
    int stoppedTicks = 0;
    int keptTicks = 0;
    RoutineHandle stopped = r->StartRoutine(CountSeconds(stoppedTicks, 0.0f));
    RoutineHandle kept = r->StartRoutine(CountSeconds(keptTicks, 0.0f));
    engine.RunFrame();
    // A component may stop only routines it started itself. For a foreign handle the call leaves
    // the routine running and logs a line.
    other->StopRoutine(stopped); // not its routine
    EXPECT_TRUE(stopped.IsRunning());
    EXPECT_TRUE(log.Contains("belongs to another component"));
    r->StopRoutine(stopped);
    r->StopRoutine(stopped); // twice is harmless
    r->StopRoutine(RoutineHandle{});
    engine.RunFrame();
    EXPECT_FALSE(stopped.IsRunning());
    EXPECT_TRUE(kept.IsRunning());
    // Both ticked in the first frame. The stop came before the second, so only the kept routine
    // reaches 2.
    EXPECT_EQ(stoppedTicks, 1);
    EXPECT_EQ(keptTicks, 2);
}

TEST(Routines, WaitUntilHoldsAConditionThatCapturesAHandleByValue) {
    // Conditions passed as temporaries are refused at compile time when they are a std::function
    // or hold a RoutineHandle. A lambda that captures a plain pointer has nothing to destroy and
    // is accepted.
    static_assert(!TakenInline<std::function<bool()>>);
    static_assert(!TakenInline<decltype([h = RoutineHandle{}] { return h.IsRunning(); })>);
    static_assert(TakenInline<decltype([p = static_cast<const bool*>(nullptr)] { return *p; })>);

    Engine engine;
    auto* r = engine.CreateObject("A")->AddComponent<Recorder>();
    int ticks = 0;
    RoutineHandle target = r->StartRoutine(CountSeconds(ticks, 0.0f));
    bool done = false;
    auto waiter = [](RoutineHandle h, bool& d) -> Routine {
        // A named local lives in the coroutine's frame across the wait, which is the way to use a
        // condition that WaitUntil will not take inline. The handle is a by-value parameter, so
        // the frame has its own copy of that too.
        auto stopped = [h] { return !h.IsRunning(); };
        co_await WaitUntil(stopped);
        d = true;
    };
    r->StartRoutine(waiter(target, done));
    engine.RunFrame();
    EXPECT_FALSE(done);
    r->StopRoutine(target);
    engine.RunFrame();
    EXPECT_TRUE(done);
    EXPECT_EQ(engine.GetRoutines().Count(), 0u);
}

TEST(Routines, AZeroSecondWaitEndsAtTheNextRoutinePass) {
    struct Case {
        const char* name;
        bool waitsInsideThePass; // else it waits in a per-frame hook
        float timeScale;
        uint64_t framesLater;
    };
    // The routine pass comes after the per-frame hook. A wait begun in the hook is met by the pass
    // of that same frame (0 frames later), while one begun during the pass has to wait for the
    // next frame's pass (1 later).
    const Case cases[] = {
        {"waited in a hook: the same frame's pass", false, 1.0f, 0},
        {"waited inside the pass: the next frame's", true, 1.0f, 1},
        {"at time scale 0 too", true, 0.0f, 1},
    };
    auto zeroWait = [](Engine& e, bool inPass, uint64_t& waited, uint64_t& ended) -> Routine {
        // NextFrame resumes inside the routine pass, so the zero wait that follows is begun there
        // instead of in the hook.
        if (inPass) {
            co_await NextFrame{};
        }
        waited = e.GetTime().FrameCount();
        co_await WaitForSeconds{0.0f};
        ended = e.GetTime().FrameCount();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        engine.GetTime().SetTimeScale(c.timeScale);
        auto* r = engine.CreateObject("A")->AddComponent<Recorder>();
        uint64_t waited = 0;
        uint64_t ended = 0;
        bool started = false;
        r->onUpdate = [&](Recorder& self) {
            // The hook runs every frame, and the exchange lets only its first call start the
            // routine.
            if (!std::exchange(started, true)) {
                self.StartRoutine(zeroWait(engine, c.waitsInsideThePass, waited, ended));
            }
        };
        for (int i = 0; i < 4; ++i) {
            engine.RunFrame();
        }
        // Frames count from 1, so 0 means the wait never ended. Without this stop the unsigned
        // subtraction below would wrap to a huge number.
        ASSERT_NE(ended, 0u);
        EXPECT_EQ(ended - waited, c.framesLater);
    }
}

TEST(Routines, StandStillWhileTheOwnerIsInactiveOrDisabled) {
    Engine engine;
    auto* o = engine.CreateObject("A");
    auto* r = o->AddComponent<Recorder>();
    int ticks = 0;
    r->StartRoutine(CountSeconds(ticks, 0.5f));
    engine.RunFrame();
    o->SetActive(false);
    // Sixty frames are one second, twice the half-second wait, so only the inactive owner can be
    // holding the tick back.
    for (int i = 0; i < 60; ++i) {
        engine.RunFrame();
    }
    EXPECT_EQ(ticks, 0);
    o->SetActive(true);
    r->SetEnabled(false);
    engine.RunFrame();
    EXPECT_EQ(ticks, 0);
    // Game time went on meanwhile: the wait that ran out ends once, on the first pass back.
    r->SetEnabled(true);
    engine.RunFrame();
    EXPECT_EQ(ticks, 1);
    // The next wait is counted from the late resume. The time missed is not made up with extra
    // ticks.
    engine.RunFrame();
    EXPECT_EQ(ticks, 1);
}

TEST(Routines, RunToFirstWaitAtOnceThenResumeOnLaterFrames) {
    Engine engine;
    auto* r = engine.CreateObject("A")->AddComponent<Recorder>();
    std::vector<std::string> out;
    uint64_t frame = 0;
    r->StartRoutine(Steps(out, frame, engine));
    EXPECT_EQ(out, std::vector<std::string>{"start"});
    engine.RunFrame();
    // One RunFrame carries the routine through both waits, as the end of the frame comes after the
    // pass that ended NextFrame.
    EXPECT_EQ(out, (std::vector<std::string>{"start", "next", "end"}));
    EXPECT_EQ(frame, 1u);
}

TEST(Routines, WaitForSecondsUsesGameTimeAndStopsAtScaleZero) {
    Engine engine;
    auto* r = engine.CreateObject("A")->AddComponent<Recorder>();
    int ticks = 0;
    r->StartRoutine(CountSeconds(ticks, 1.0f));
    // At 1/60 second a frame, 59 frames fall just short of the one-second wait and the 60th
    // completes it.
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
    // At scale 2 each frame adds 2/60 second, so 30 frames make up the second that the pause left
    // untouched.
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
    // Destroy takes effect later than the call, so one more tick is allowed but no more.
    EXPECT_LE(ticks, before + 1);
    EXPECT_EQ(engine.GetRoutines().Count(), 0u);
}

TEST(Routines, WaitUntilChecksFromTheNextFrame) {
    Engine engine;
    auto* r = engine.CreateObject("A")->AddComponent<Recorder>();
    bool flag = false;
    bool done = false;
    auto routine = [](bool& f, bool& d) -> Routine {
        co_await WaitUntil([&f] { return f; });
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
        // Waiting first makes the throw happen inside the engine's routine pass rather than inside
        // StartRoutine. RunFrame must then return normally.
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
    // A negative scale is refused and the earlier 0.5 stays in force.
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
    // The single frame at half speed plus the sixty at full speed.
    EXPECT_EQ(engine.GetTime().FrameCount(), 61u);
}

// A wait of NaN seconds must neither hang nor spin within a frame: three frames give exactly three
// ticks, and the bad value is logged.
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
