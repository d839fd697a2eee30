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
  </object>
</scene>)";

struct Fixture {
    // Before the engine, which outlives none of what its components write to.
    Journal journal;
    std::vector<std::vector<Touch>> touches; // per frame
    std::vector<bool> escape;                // per frame
    int clicks = 0;
    std::ostringstream out;
    Engine engine;

    Fixture() {
        engine.GetResources().AddText("Scenes/T", SceneXml);
        EXPECT_TRUE(engine.GetScenes().LoadScene("T"));
        auto* button = engine.FindObject("UIRoot/Ok")->GetComponent<UIButton>();
        button->AddClick([this] { ++clicks; });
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
    EXPECT_EQ(f.Run("frames 1\ntap UIRoot/Ok\nstate UIRoot/Ok\n"), 0);
    EXPECT_EQ(f.clicks, 1);
    // Down in one frame and up in the next, at the button's centre (y from the bottom).
    ASSERT_GE(f.touches.size(), 3u);
    ASSERT_EQ(f.touches[1].size(), 1u);
    EXPECT_EQ(f.touches[1][0].phase, TouchPhase::Began);
    EXPECT_EQ(f.touches[1][0].position, glm::vec2(740.0f, 260.0f));
    EXPECT_EQ(f.touches[2][0].phase, TouchPhase::Ended);
    EXPECT_NE(f.out.str().find(R"("UIRoot/Ok":{"active":true)"), std::string::npos) << f.out.str();
}

TEST(ScenarioRunner, TapOnACoveredButtonIsAnErrorNamingWhatCaughtIt) {
    Fixture f;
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
    EXPECT_EQ(f.Run("wait 1\nstate\nkey Escape\nframes 3\nstate\nquit 7\n"), 7);
    std::istringstream lines(f.out.str());
    std::string first;
    std::string second;
    std::getline(lines, first);
    std::getline(lines, second);
    EXPECT_EQ(first.rfind(R"({"frame":60,)", 0), 0u) << first;
    EXPECT_EQ(second.rfind(R"({"frame":64,)", 0), 0u) << second;
    EXPECT_EQ(std::count(f.escape.begin(), f.escape.end(), true), 1);
}

TEST(ScenarioRunner, StateCarriesReportersAndAFailingOneShowsNull) {
    {
        Fixture f;
        EXPECT_EQ(f.Run("state\n", [] { return JsonValue::Object({{"money", 120}}); }), 0);
        EXPECT_NE(f.out.str().find(R"("scene":"T","timeScale":1,"custom":{"money":120},"log":[]})"),
                  std::string::npos)
            << f.out.str();
    }
    Fixture f;
    LogCapture log;
    EXPECT_EQ(f.Run("state Nobody\n", []() -> JsonValue { throw std::runtime_error("boom"); }), 0);
    EXPECT_NE(f.out.str().find(R"("custom":null,"log":["error: State reporter custom failed: boom"],)"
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
    EXPECT_EQ(f.touches[3][0].phase, TouchPhase::Stationary);
    EXPECT_TRUE(log.Contains("line 4 (tap UIRoot/Gone): no object at UIRoot/Gone"));
}
