#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/log/Log.h"
#include "platform/object/Weak.h"
#include "platform/script/JsonValue.h"
#include "platform/script/ScenarioScript.h"

namespace platform {

class Engine;
class GameObject;

// Plays a scenario script against a running engine, for both backends: between two frames it
// runs the steps that are due, injecting touches and keys as a player would, so the game sees
// exactly what a real touch would give it. A step that waits (game time, frames, the frames of
// a tap or drag) lets frames run until it is done.
//
// "state" prints one JSON line to the output:
//   {"frame":120,"time":2,"scene":"Login","timeScale":1, <reporters>...,
//    "clock":"2026-03-01 08:00:00", "log":[...], "objects":{...}}
// where each reporter adds a member under its name, "clock" is the wall clock, "log" holds the
// warning and error lines logged since the last printed state line ("warning: TEXT", "error:
// TEXT"), and "objects" describes the objects whose paths the step names (active, position, and the
// label text, sprite, button state, check-box value and fill of the widgets on them; null for a
// path that names nothing). "expect" and "until" test the same JSON (see ScenarioCondition) without
// printing it or emptying its log.
//
// Object paths: "A/B/C" from a root object named A; failing that, from the first object named A
// under an interface root (a panel, wherever its window manager put it); a single name
// anywhere.
//
// Errors (a path that names nothing, a tap that another widget caught, a screenshot that cannot
// be written) are logged as "Script NAME line N (STEP): reason" and end the run with exit code
// ScriptErrorExitCode; an "expect" that does not hold and an "until" that times out end it with
// ExpectFailedExitCode. A script that ends without "quit" ends a headless run with code 0 and
// leaves a windowed game running.
class ScenarioRunner {
public:
    static constexpr int ScriptErrorExitCode = 2;
    static constexpr int ExpectFailedExitCode = 3;
    using Reporter = std::function<JsonValue()>;

    ScenarioRunner(Engine& engine, ScenarioScript script, std::ostream& out);

    // Game code adds what it wants "state" to show; a later reporter of the same name replaces
    // an earlier one.
    void AddReporter(std::string name, Reporter reporter);

    // The handler of a step the game added to the script's language (ScenarioGameStep), called
    // with the step's word when the step is due.
    using StepHandler = std::function<void(const std::string& word)>;
    void AddStep(std::string name, StepHandler handler);

    // Runs the engine frame by frame until the script quits or the engine does; sends the quit
    // notice and answers the exit code.
    int Run();
    // Between two frames: runs the steps that are due.
    void Advance();
    bool IsFinished() const { return mFinished; }
    int ExitCode() const { return mExitCode; }

    // What "state" prints, without the objects when paths is empty.
    JsonValue State(const std::vector<std::string>& paths) const;
    // An object by path (see above), inactive ones too; an active match wins over an inactive
    // one.
    GameObject* FindAny(const std::string& path) const;

private:
    using FrameAction = std::function<bool()>;

    bool Execute(const ScenarioStep& step);
    bool Fail(const ScenarioStep& step, const std::string& reason,
              int exitCode = ScriptErrorExitCode);
    // An expect or until step's test of the state now; the value read is left in actual.
    bool Holds(const ScenarioStep& step, JsonValue& actual) const;
    void Finish(int exitCode);
    bool TapTarget(const ScenarioStep& step, glm::vec2& screen, GameObject*& object);
    int FreeFinger() const;
    JsonValue Describe(const GameObject& object) const;

    Engine& mEngine;
    ScenarioScript mScript;
    std::ostream& mOut;
    std::vector<std::pair<std::string, Reporter>> mReporters;
    std::vector<std::pair<std::string, StepHandler>> mSteps;
    size_t mNext = 0;
    int mWaitFrames = 0;
    double mWaitUntil = -1.0;
    // Actions of a step that spans frames, one per frame.
    std::deque<FrameAction> mFrameActions;
    std::vector<std::pair<int, glm::vec2>> mHeld; // fingers held by press
    bool mWaitWheel = false;                      // until the wheel pinch has lifted
    // The until step being waited for: its time-out in game time and in frames (so that a
    // paused game still times out).
    const ScenarioStep* mUntil = nullptr;
    double mUntilGameTime = 0.0;
    uint64_t mUntilFrame = 0;
    LogCapture mLog{LogLevel::Warning};
    bool mFinished = false;
    int mExitCode = 0;
};

} // namespace platform
