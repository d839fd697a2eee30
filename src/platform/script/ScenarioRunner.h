#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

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
//   {"frame":120,"time":2,"scene":"Login","timeScale":1, <reporters>..., "objects":{...}}
// where each reporter adds a member under its name, and "objects" describes the objects whose
// paths the step names (active, position, and the label text, sprite, button state, check-box
// value and fill of the widgets on them; null for a path that names nothing).
//
// Errors (a path that names nothing, a tap that another widget caught, a screenshot that cannot
// be written) are logged as "Script NAME line N (STEP): reason" and end the run with exit code
// ScriptErrorExitCode. A script that ends without "quit" ends a headless run with code 0 and
// leaves a windowed game running.
class ScenarioRunner {
public:
    static constexpr int ScriptErrorExitCode = 2;
    using Reporter = std::function<JsonValue()>;

    ScenarioRunner(Engine& engine, ScenarioScript script, std::ostream& out);

    // Game code adds what it wants "state" to show; a later reporter of the same name replaces
    // an earlier one.
    void AddReporter(std::string name, Reporter reporter);

    // Runs the engine frame by frame until the script quits or the engine does; sends the quit
    // notice and answers the exit code.
    int Run();
    // Between two frames: runs the steps that are due.
    void Advance();
    bool IsFinished() const { return mFinished; }
    int ExitCode() const { return mExitCode; }

    // What "state" prints, without the objects when paths is empty.
    JsonValue State(const std::vector<std::string>& paths) const;
    // An object by path ("A/B/C" from a root named A, or a name anywhere), inactive ones too.
    GameObject* FindAny(const std::string& path) const;

private:
    using FrameAction = std::function<bool()>;

    bool Execute(const ScenarioStep& step);
    bool Fail(const ScenarioStep& step, const std::string& reason);
    void Finish(int exitCode);
    bool TapTarget(const ScenarioStep& step, glm::vec2& screen, GameObject*& object);
    int FreeFinger() const;
    JsonValue Describe(const GameObject& object) const;

    Engine& mEngine;
    ScenarioScript mScript;
    std::ostream& mOut;
    std::vector<std::pair<std::string, Reporter>> mReporters;
    size_t mNext = 0;
    int mWaitFrames = 0;
    double mWaitUntil = -1.0;
    // Actions of a step that spans frames, one per frame.
    std::deque<FrameAction> mFrameActions;
    const ScenarioStep* mActionStep = nullptr;
    std::vector<std::pair<int, glm::vec2>> mHeld; // fingers held by press
    bool mFinished = false;
    int mExitCode = 0;
};

} // namespace platform
