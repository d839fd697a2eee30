#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/script/ScenarioCondition.h"
#include "platform/services/DateTime.h"

namespace platform {

enum class ScenarioStepKind {
    Wait,       // wait SECONDS             game time
    Frames,     // frames N
    Tap,        // tap PATH                 touch down and up on a widget (or world button)
    Press,      // press PATH               touch down on it and hold
    Release,    // release                  lift every held finger
    Touch,      // touch X Y                touch down and up at a screen point
    Drag,       // drag X1 Y1 X2 Y2 [N]     one finger over N frames (10)
    Pinch,      // pinch X Y FROM TO [N]    two fingers about a point, FROM to TO apart (10)
    Wheel,      // wheel X Y CLICKS         the mouse wheel at a point (away from the user > 0)
    Key,        // key NAME                 one of ScenarioScript::KeyNames()
    Clock,      // clock +SECONDS | -SECONDS | "yyyy-MM-dd HH:mm:ss"   the wall clock
    Screenshot, // screenshot FILE          .png or .jpg
    State,      // state [PATH...]          one JSON line, with the objects at the paths
    Expect,     // expect PATH OP VALUE     ends the run when the state does not hold
    Until,      // until PATH OP VALUE [S]  frames until it holds; ends the run after S (60)
    Quit,       // quit [CODE]              0 unless given
    Game,       // NAME WORD                a step the game adds (ScenarioScript::GameStep)
};

// One step of a scenario: its kind and arguments, and where it was written.
struct ScenarioStep {
    ScenarioStepKind kind;
    int line = 0;
    std::string text;                           // the line as written, for messages
    std::vector<std::string> words;             // PATH, NAME, FILE, or the PATHs of state
    std::vector<float> numbers;                 // in the order written
    int frames = 0;                             // frames, drag, pinch
    int clicks = 0;                             // wheel
    std::optional<ScenarioCondition> condition; // expect, until
    float seconds = 0.0f;                       // until: the time-out
    // clock: moved by clockSeconds, or set to clockAt.
    int64_t clockSeconds = 0;
    std::optional<DateTime> clockAt;
};

// A step that the game adds to the language: its name and the words it takes as its one
// argument (e.g. "autoplay" with "on" and "off"). The runner calls the handler the game gives it
// (ScenarioRunner::AddStep) with the word.
struct ScenarioGameStep {
    std::string name;
    std::vector<std::string> words;
};

// A scenario script: a plain-text list of steps, one a line; "#" starts a comment line, blank
// lines are skipped, and a word with spaces is written in double quotes. Screen points are
// pixels from the bottom left, as touches are. Every line is checked when the script is read,
// so a mistake stops the run before it starts.
class ScenarioScript {
public:
    // Reads a script; none, with "Script NAME line N (TEXT): reason" in error, at the first bad
    // line.
    // gameSteps are the steps the game adds; they cannot replace a step of the language.
    static std::optional<ScenarioScript> Parse(std::string_view text, std::string name,
                                               std::string& error,
                                               const std::vector<ScenarioGameStep>& gameSteps = {});
    static std::optional<ScenarioScript> Load(const std::filesystem::path& file, std::string& error,
                                              const std::vector<ScenarioGameStep>& gameSteps = {});

    const std::string& Name() const { return mName; }
    const std::vector<ScenarioStep>& Steps() const { return mSteps; }

    // The message prefix that names a step: "Script NAME line N (TEXT)".
    std::string Where(const ScenarioStep& step) const;

    // The keys the game reads, as "key" takes them.
    static const std::vector<std::string>& KeyNames();
    static constexpr float DefaultUntilSeconds = 60.0f;

private:
    std::string mName;
    std::vector<ScenarioStep> mSteps;
};

} // namespace platform
