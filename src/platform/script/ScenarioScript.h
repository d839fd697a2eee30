#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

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
    Key,        // key NAME                 "Escape", "1".."8", "F11"
    Screenshot, // screenshot FILE          .png or .jpg
    State,      // state [PATH...]          one JSON line, with the objects at the paths
    Quit,       // quit [CODE]              0 unless given
};

// One step of a scenario: its kind and arguments, and where it was written.
struct ScenarioStep {
    ScenarioStepKind kind;
    int line = 0;
    std::string text;               // the line as written, for messages
    std::vector<std::string> words; // PATH, NAME, FILE, or the PATHs of state
    std::vector<float> numbers;     // in the order written
    int frames = 0;                 // frames, drag, pinch
};

// A scenario script: a plain-text list of steps, one a line; "#" starts a comment line, blank
// lines are skipped, and a word with spaces is written in double quotes. Screen points are
// pixels from the bottom left, as touches are. Every line is checked when the script is read,
// so a mistake stops the run before it starts.
class ScenarioScript {
public:
    // Reads a script; none, with "Script NAME line N (TEXT): reason" in error, at the first bad
    // line.
    static std::optional<ScenarioScript> Parse(std::string_view text, std::string name,
                                               std::string& error);
    static std::optional<ScenarioScript> Load(const std::filesystem::path& file,
                                              std::string& error);

    const std::string& Name() const { return mName; }
    const std::vector<ScenarioStep>& Steps() const { return mSteps; }

    // The message prefix that names a step: "Script NAME line N (TEXT)".
    std::string Where(const ScenarioStep& step) const;

private:
    std::string mName;
    std::vector<ScenarioStep> mSteps;
};

} // namespace platform
