/*
 * Runs short scenario scripts against a live engine and checks their effects: the touches and keys
 * seen in each frame, the clicks, the state lines written and the exit code. The fixture builds
 * the scene, and its Run parses a script and hands it to a ScenarioRunner, which advances the
 * engine's frames itself until the script ends or a step fails. Run returns 0 at the end of a
 * script, the number given to quit, ScriptErrorExitCode for a step that cannot be done, or 3 when
 * expect or until does not hold. Tests inspect the recordings afterwards, so a LogCapture has to
 * exist before Run.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "TestComponents.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/script/ScenarioRunner.h"
#include "platform/ui/UIButton.h"

using namespace platform;

namespace {

// A headless engine on a scene with an interface: a button, and a panel-sized blocker that can
// be switched on over it. At 1280x720 design pixels are screen pixels.
constexpr const char* SceneXml = R"(<scene>
  <object name="UIRoot">
    <UIRoot/>
    <object name="Ok" position="100 -100 0">
      <UISprite width="120" height="60"/>
      <UIButton/>
    </object>
    <object name="Blocker" active="false" position="100 -100 0">
      <UIWidget width="400" height="400" hitTestable="true" depth="5"/>
    </object>
    <object name="UIContainer">
      <object name="UIPanelDemo" position="-300 100 0">
        <object name="Start">
          <UISprite width="100" height="50"/>
          <UIButton/>
        </object>
      </object>
    </object>
  </object>
</scene>)";

// The callbacks set up in the constructor hold this pointer, so a Fixture must stay where it was
// made and not be copied or moved.
struct Fixture {
    // Before the engine, which outlives none of what its components write to.
    Journal journal;
    // Gets one entry per engine frame from the Watcher, so the index is the number of frames run
    // before that one.
    std::vector<std::vector<Touch>> touches; // per frame
    std::vector<bool> escape;                // per frame
    int clicks = 0;
    int startClicks = 0;
    std::ostringstream out;
    Engine engine;

    Fixture() {
        engine.GetResources().AddText("Scenes/T", SceneXml);
        // EXPECT rather than ASSERT, because ASSERT returns from the function and cannot be used
        // in a constructor.
        EXPECT_TRUE(engine.GetScenes().LoadScene("T"));
        auto* button = engine.FindObject("UIRoot/Ok")->GetComponent<UIButton>();
        button->AddClick([this] { ++clicks; });
        engine.FindObject("UIRoot/UIContainer/UIPanelDemo/Start")
            ->GetComponent<UIButton>()
            ->AddClick([this] { ++startClicks; });
        // Created after the scene is loaded; as it is not marked to survive loads, an earlier one
        // would have been destroyed with the old scene.
        auto* rec = engine.CreateObject("Watcher")->AddComponent<Recorder>(&journal, "W");
        rec->onUpdate = [this](Recorder& r) {
            touches.push_back(r.GetEngine().GetInput().Touches());
            escape.push_back(r.GetEngine().GetInput().GetKeyDown("Escape"));
        };
    }

    int Run(const std::string& text, ScenarioRunner::Reporter reporter = nullptr) {
        std::string error;
        auto script = ScenarioScript::Parse(text, "t", error);
        EXPECT_TRUE(script) << error;
        // A function that returns a value cannot use ASSERT, so the failure is recorded above and
        // the missing script is kept from being dereferenced here.
        if (!script) {
            return -1;
        }
        ScenarioRunner runner(engine, std::move(*script), out);
        if (reporter) {
            runner.AddReporter("custom", reporter);
        }
        return runner.Run();
    }
};

} // namespace

TEST(ScenarioRunner, TapPressesAndClicksTheButtonThroughTheInput) {
    Fixture f;
    // "frames 1" uses up index 0 of the recordings, so the press is at index 1 and the lift at
    // index 2.
    EXPECT_EQ(f.Run("frames 1\ntap UIRoot/Ok\nstate UIRoot/Ok\n"), 0);
    EXPECT_EQ(f.clicks, 1);
    // Down in one frame and up in the next, at the button's centre (y from the bottom).
    ASSERT_GE(f.touches.size(), 3u);
    ASSERT_EQ(f.touches[1].size(), 1u);
    EXPECT_EQ(f.touches[1][0].phase, TouchPhase::Began);
    // The screen centre is (640, 360) and the button sits at (100, -100) from it: 640 + 100 = 740
    // and 360 - 100 = 260.
    EXPECT_EQ(f.touches[1][0].position, glm::vec2(740.0f, 260.0f));
    EXPECT_EQ(f.touches[2][0].phase, TouchPhase::Ended);
    EXPECT_NE(f.out.str().find(R"("UIRoot/Ok":{"active":true)"), std::string::npos) << f.out.str();
}

TEST(ScenarioRunner, TapOnACoveredButtonIsAnErrorNamingWhatCaughtIt) {
    Fixture f;
    // The blocker shares the button's centre and measures 400x400 against 120x60, so it covers the
    // button completely and takes the touch.
    f.engine.FindObject("UIRoot")->FindChild("Blocker")->SetActive(true);
    LogCapture log;
    EXPECT_EQ(f.Run("frames 1\ntap UIRoot/Ok\nstate\n"), ScenarioRunner::ScriptErrorExitCode);
    EXPECT_EQ(f.clicks, 0);
    EXPECT_TRUE(log.Contains("Script t line 2 (tap UIRoot/Ok): the touch at (740, 260) did not "
                             "press UIRoot/Ok; it reached Blocker"));
    EXPECT_EQ(f.out.str(), "") << "the run ends at the failing step";
}

TEST(ScenarioRunner, DragAndPinchMoveTheirFingersOverTheGivenFrames) {
    Fixture f;
    // The drag fills six frames: the press at index 0, moves at 1 to 4 of (300 - 100) / 4 = 50
    // pixels, and the lift at 5. The pinch follows at once: down at index 6, its two moves at 7
    // and 8 widening the span by (300 - 100) / 2 = 100 each, and the lift at 9.
    EXPECT_EQ(f.Run("drag 100 100 300 100 4\npinch 640 360 100 300 2\n"), 0);
    // The drag: down, four moves of 50 pixels, up.
    ASSERT_GE(f.touches.size(), 6u);
    EXPECT_EQ(f.touches[0][0].phase, TouchPhase::Began);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(f.touches[i][0].phase, TouchPhase::Moved) << i;
        EXPECT_FLOAT_EQ(f.touches[i][0].deltaPosition.x, 50.0f) << i;
    }
    EXPECT_EQ(f.touches[5][0].phase, TouchPhase::Ended);
    EXPECT_EQ(f.touches[5][0].position, glm::vec2(300.0f, 100.0f));
    // The pinch: two fingers 100 apart, then 200, then 300.
    ASSERT_GE(f.touches.size(), 10u);
    // Needs a frame with two touches.
    auto span = [](const std::vector<Touch>& t) {
        return glm::distance(t[0].position, t[1].position);
    };
    ASSERT_EQ(f.touches[6].size(), 2u);
    EXPECT_FLOAT_EQ(span(f.touches[6]), 100.0f);
    EXPECT_FLOAT_EQ(span(f.touches[7]), 200.0f);
    EXPECT_FLOAT_EQ(span(f.touches[8]), 300.0f);
    EXPECT_EQ(f.touches[9][1].phase, TouchPhase::Ended);
}

TEST(ScenarioRunner, WaitsGameTimeAndFramesAndPressesKeysForOneFrame) {
    Fixture f;
    // At 60 frames to the second, "wait 1" ends at frame 60. The key takes one frame and "frames
    // 3" three more, so the second state line shows 64. The number after quit becomes the exit
    // code.
    EXPECT_EQ(f.Run("wait 1\nstate\nkey Escape\nframes 3\nstate\nquit 7\n"), 7);
    std::istringstream lines(f.out.str());
    std::string first;
    std::string second;
    std::getline(lines, first);
    std::getline(lines, second);
    // rfind with position 0 can match only at the very start, so this tests that the line begins
    // with the text.
    EXPECT_EQ(first.rfind(R"({"frame":60,)", 0), 0u) << first;
    EXPECT_EQ(second.rfind(R"({"frame":64,)", 0), 0u) << second;
    // The key counts as going down in a single frame, although the Watcher looks in every frame.
    EXPECT_EQ(std::count(f.escape.begin(), f.escape.end(), true), 1);
}

TEST(ScenarioRunner, StateCarriesReportersAndAFailingOneShowsNull) {
    {
        // The block ends this engine before the second fixture is made.
        Fixture f;
        EXPECT_EQ(f.Run("state\n", [] { return JsonValue::Object({{"money", 120}}); }), 0);
        // Matched as one run of text, so this also fixes the order of the keys: reporters stand
        // between timeScale and clock.
        EXPECT_NE(f.out.str().find(R"("scene":"T","timeScale":1,"custom":{"money":120},"clock":")"),
                  std::string::npos)
            << f.out.str();
    }
    Fixture f;
    LogCapture log;
    // A throwing reporter costs its own value and does not end the run. An unknown object is null
    // in a state line, whereas tapping one is an error. The lambda needs its written return type
    // because a body that only throws would be deduced as void.
    EXPECT_EQ(f.Run("state Nobody\n", []() -> JsonValue { throw std::runtime_error("boom"); }), 0);
    EXPECT_NE(f.out.str().find(R"("custom":null,"clock":")"), std::string::npos) << f.out.str();
    // The failure appears in the same state line that caused it, so the log is taken after the
    // reporters have run.
    EXPECT_NE(f.out.str().find(R"("log":["error: State reporter custom failed: boom"],)"
                               R"("objects":{"Nobody":null})"),
              std::string::npos)
        << f.out.str();
    EXPECT_TRUE(log.Contains("State reporter custom failed: boom"));
}

TEST(ScenarioRunner, PressHoldsUntilReleaseAndAMissingPathStopsTheRun) {
    Fixture f;
    LogCapture log;
    EXPECT_EQ(f.Run("press UIRoot/Ok\nframes 3\nrelease\ntap UIRoot/Gone\n"),
              ScenarioRunner::ScriptErrorExitCode);
    EXPECT_EQ(f.clicks, 1) << "the held press clicks when it is released over the button";
    // Index 3 still lies within the hold: the finger is down and has not moved.
    EXPECT_EQ(f.touches[3][0].phase, TouchPhase::Stationary);
    EXPECT_TRUE(log.Contains("line 4 (tap UIRoot/Gone): no object at UIRoot/Gone"));
}

TEST(ScenarioRunner, ExpectAndUntilEndTheRunWithCodeThreeWhenTheStateDoesNotHold) {
    struct Case {
        // expect checks at once, without running a frame, so frame == 0 holds at the start. until
        // runs frames until its condition holds; a number after the condition is the time-out in
        // seconds.
        const char* script;
        bool paused;
        int exitCode;
        const char* logged;  // the error, or "" for none
        const char* printed; // what the output must hold, or ""
    };
    // With 60 frames to the second, "until time >= 1" is met at frame 60, and "until frame >= 100
    // 1" gives up at that same frame with code 3. Rows that end in an error have a later state
    // step, where present, that must print nothing.
    const Case cases[] = {
        {"expect scene == T\nexpect frame == 0\nquit 5\n", false, 5, "", ""},
        {"frames 2\nexpect frame == 3\nstate\n", false, 3,
         "Script t line 2 (expect frame == 3): frame is 2", ""},
        {"expect scene != \"T\"\n", false, 3, "(expect scene != \"T\"): scene is \"T\"", ""},
        {"until frame >= 10\nstate\n", false, 0, "", R"({"frame":10,)"},
        {"until time >= 1\nstate\n", false, 0, "", R"({"frame":60,)"},
        {"until frame >= 100 1\nstate\n", false, 3,
         "Script t line 1 (until frame >= 100 1): frame is still 60 after 1 s", ""},
        // A paused game's time stands still; the time-out still comes, in frames.
        {"until scene == Later 0.5\n", true, 3, "scene is still \"T\" after 0.5 s", ""},
        {"expect objects.UIRoot/Ok.button == normal\npress UIRoot/Ok\nframes 1\n"
         "expect objects.UIRoot/Ok.button == pressed\nrelease\n",
         false, 0, "", ""},
        {"expect objects.UIRoot/Nobody == null\nexpect objects.UIRoot/Ok.active == true\n", false,
         0, "", ""},
        {"expect custom.money > 100\nexpect custom.money < 100\n", false, 3,
         "(expect custom.money < 100): custom.money is 120", ""},
    };
    for (const Case& c : cases) {
        // A new engine for each row, so frame counts start at 0 and no press or time scale carries
        // over.
        Fixture f;
        if (c.paused) {
            f.engine.GetTime().SetTimeScale(0.0f);
        }
        LogCapture log;
        EXPECT_EQ(f.Run(c.script,
                        [] {
                            return JsonValue::Object({{"money", 120}});
                        }),
                  c.exitCode)
            << c.script;
        // Tests the first character, so the empty text means that no error is expected.
        if (*c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.script;
            EXPECT_EQ(f.out.str(), "") << "the run ends at the failing step";
        } else {
            EXPECT_EQ(log.Count(LogLevel::Error), 0u) << c.script;
        }
        // An empty text is found at position 0 of whatever was written, so rows without expected
        // output pass here.
        EXPECT_NE(f.out.str().find(c.printed), std::string::npos) << f.out.str();
    }
}

TEST(ScenarioRunner, LogHoldsTheWarningsAndErrorsSinceTheLastStateLine) {
    Fixture f;
    // Counts the state lines, as the reporter runs once for each: the first call logs, the second
    // stays quiet.
    int calls = 0;
    EXPECT_EQ(f.Run("state\nstate\n",
                    [&calls] {
                        Log::Info("just so");
                        if (calls++ == 0) {
                            Log::Warning("careful");
                            Log::Error("broken");
                        }
                        return JsonValue(calls);
                    }),
              0);
    std::istringstream lines(f.out.str());
    std::string first;
    std::string second;
    std::getline(lines, first);
    std::getline(lines, second);
    // The info message is left out, and the two others keep the order they were logged in.
    EXPECT_NE(first.find(R"("log":["warning: careful","error: broken"])"), std::string::npos)
        << first;
    // Writing the first state line used up the messages, so the second starts empty.
    EXPECT_NE(second.find(R"("log":[])"), std::string::npos) << second;
}

TEST(ScenarioRunner, PanelPathsStartAtThePanelWhereverItWasPut) {
    Fixture f;
    LogCapture log;
    // The panel really lies at UIRoot/UIContainer/UIPanelDemo. Scripts may start at its name, and
    // the state line, the condition and the error all use the path as the script wrote it.
    EXPECT_EQ(f.Run("tap UIPanelDemo/Start\nstate UIPanelDemo/Start\n"
                    "expect objects.UIPanelDemo/Start.active == true\ntap UIPanelDemo/Stop\n"),
              ScenarioRunner::ScriptErrorExitCode);
    EXPECT_EQ(f.startClicks, 1);
    EXPECT_NE(f.out.str().find(R"("UIPanelDemo/Start":{"active":true)"), std::string::npos)
        << f.out.str();
    EXPECT_TRUE(log.Contains("line 4 (tap UIPanelDemo/Stop): no object at UIPanelDemo/Stop"));
}

TEST(ScenarioRunner, ClockStepsSetAndMoveTheWallClock) {
    Fixture f;
    // A signed number moves the clock by seconds and a quoted text sets it: 08:00:00 + 90 s is
    // 08:01:30, which the state line shows, and 3600 s back from there is 07:01:30. The quotes
    // keep the space inside the value.
    EXPECT_EQ(f.Run("clock \"2026-03-01 08:00:00\"\nclock +90\nstate\nclock -3600\n"
                    "expect clock == \"2026-03-01 07:01:30\"\n"),
              0);
    EXPECT_NE(f.out.str().find(R"("clock":"2026-03-01 08:01:30")"), std::string::npos)
        << f.out.str();
    EXPECT_EQ(f.engine.GetClock().Now().ToText(), "2026-03-01 07:01:30");
}

TEST(ScenarioRunner, WheelIsThePinchOfTheInputAndTheNextStepWaitsForItsLift) {
    Fixture f;
    // The last number is the count of notches, and its sign gives the direction.
    EXPECT_EQ(f.Run("wheel 640 360 1\nstate\nwheel 640 360 -2\n"), 0);
    // Gives -1 for a frame without exactly two touches, a distance no real pair can have.
    auto span = [](const std::vector<Touch>& t) {
        return t.size() == 2 ? glm::distance(t[0].position, t[1].position) : -1.0f;
    };
    // Down, then moves that spread the fingers by a notch, then the lift.
    ASSERT_GE(f.touches.size(), 3u);
    ASSERT_EQ(f.touches[0].size(), 2u);
    EXPECT_EQ(f.touches[0][0].fingerId, WheelPinch::FingerA);
    EXPECT_EQ(f.touches[0][0].phase, TouchPhase::Began);
    float began = span(f.touches[0]);
    size_t lifted = 0;
    // Finds the first frame in which the fingers lift, which belongs to the first wheel step.
    // Frames without touches are skipped before index 0 is read.
    while (lifted < f.touches.size() &&
           (f.touches[lifted].empty() || f.touches[lifted][0].phase != TouchPhase::Ended)) {
        ++lifted;
    }
    ASSERT_LT(lifted, f.touches.size());
    // One notch widens the distance between the fingers by twice NotchSpan.
    EXPECT_NEAR(span(f.touches[lifted]) - began, 2.0f * WheelPinch::NotchSpan, 1e-3f);
    // The state line comes after the lift.
    std::string line = f.out.str();
    // The line begins with {"frame":N, so the number starts after the first colon, and stoul stops
    // at the comma.
    size_t frame = std::stoul(line.substr(line.find(':') + 1));
    // The lift at index n is part of frame n + 1, so a state line written after it must show a
    // larger number than the index.
    EXPECT_GT(frame, lifted);
    // The second wheel step is the last one, so the run also waits for its lift before it ends.
    EXPECT_FALSE(f.engine.GetInput().WheelPinchActive());
}
