/*
 * Turns the text of a scenario script into a list of checked steps. Load reads a file and hands
 * its content to Parse, which takes it line by line: Tokenise splits the line into words, the
 * table from Grammars gives the kind and the argument counts, and a switch on the kind checks the
 * values and fills the step's typed fields. A first word missing from that table is looked up
 * among the game's own steps. The first bad line ends the reading: the error text is set and no
 * script comes back, not even the steps read before it.
 */
#include "platform/script/ScenarioScript.h"
#include "platform/text/FloatChars.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace platform {

namespace {

// The shape of one step's arguments, checked by count before any value is looked at. Words come
// first and numbers after them, so a position alone tells which is which.
struct Grammar {
    ScenarioStepKind kind;
    int minWords; // words before the numbers (paths, names); with numbers, exactly minWords
    int maxWords; // -1: any number (state)
    int minNumbers;
    int maxNumbers;
    // Follows "expected " in error messages, so it must read as a pattern of the step and be kept
    // in line with the counts.
    const char* usage;
};

// Built on the first call and never changed after, so references into it stay valid for the whole
// run. A new step needs an entry here, and a case in the switch of Parse if its values have
// limits.
const std::map<std::string, Grammar, std::less<>>& Grammars() {
    static const std::map<std::string, Grammar, std::less<>> steps{
        {"wait", {ScenarioStepKind::Wait, 0, 0, 1, 1, "wait SECONDS"}},
        {"frames", {ScenarioStepKind::Frames, 0, 0, 1, 1, "frames N"}},
        {"tap", {ScenarioStepKind::Tap, 1, 1, 0, 0, "tap PATH"}},
        {"press", {ScenarioStepKind::Press, 1, 1, 0, 0, "press PATH"}},
        {"release", {ScenarioStepKind::Release, 0, 0, 0, 0, "release"}},
        {"touch", {ScenarioStepKind::Touch, 0, 0, 2, 2, "touch X Y"}},
        {"drag", {ScenarioStepKind::Drag, 0, 0, 4, 5, "drag X1 Y1 X2 Y2 [FRAMES]"}},
        {"pinch", {ScenarioStepKind::Pinch, 0, 0, 4, 5, "pinch X Y FROM TO [FRAMES]"}},
        {"wheel", {ScenarioStepKind::Wheel, 0, 0, 3, 3, "wheel X Y CLICKS"}},
        {"key", {ScenarioStepKind::Key, 1, 1, 0, 0, "key NAME"}},
        {"clock",
         {ScenarioStepKind::Clock, 1, 1, 0, 0,
          "clock +SECONDS, clock -SECONDS or clock \"yyyy-MM-dd HH:mm:ss\""}},
        {"screenshot", {ScenarioStepKind::Screenshot, 1, 1, 0, 0, "screenshot FILE"}},
        {"state", {ScenarioStepKind::State, 0, -1, 0, 0, "state [PATH...]"}},
        {"expect", {ScenarioStepKind::Expect, 3, 3, 0, 0, "expect PATH OP VALUE"}},
        {"until", {ScenarioStepKind::Until, 3, 3, 0, 1, "until PATH OP VALUE [SECONDS]"}},
        {"quit", {ScenarioStepKind::Quit, 0, 0, 0, 1, "quit [CODE]"}},
    };
    return steps;
}

struct Token {
    std::string text;
    bool quoted = false;
};

// Splits at white space; double quotes keep spaces in a word. False for an unclosed quote.
bool Tokenise(std::string_view line, std::vector<Token>& out) {
    // A quote counts only as the first character of a word: a"b stays one word with the quote in
    // it. A closing quote ends its word at once, so "a"b gives two words, and "" gives an empty
    // one.
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) {
            ++i;
        }
        if (i >= line.size()) {
            break;
        }
        std::string word;
        bool quoted = line[i] == '"';
        if (quoted) {
            size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) {
                return false;
            }
            word = std::string(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
                word += line[i++];
            }
        }
        // The quotes are gone from the text by now, so the flag is the only trace that the word
        // was written in them.
        out.push_back({std::move(word), quoted});
    }
    return true;
}

// "+90" or "-90": whole seconds.
bool ParseClockShift(const std::string& s, int64_t& out) {
    if (s.size() < 2 || (s[0] != '+' && s[0] != '-')) {
        return false;
    }
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data() + 1, end, out);
    // The number must reach the end of the word: "+90" gives 90, while "+90s" is refused. Parse
    // then tries the word as a date.
    if (ec != std::errc() || p != end) {
        return false;
    }
    if (s[0] == '-') {
        out = -out;
    }
    return true;
}

bool ParseNumber(const std::string& s, float& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = FloatFromChars(s.data(), end, out);
    // FloatFromChars stops at the first character it can't use, so "12abc" would pass as 12
    // without the end check. It also reads "inf" and "nan", which isfinite turns away.
    return ec == std::errc() && p == end && std::isfinite(out);
}

// The bound keeps the later casts to int within range: 1e9 is below the largest 32-bit int, about
// 2.1e9.
bool IsWholeNumber(float v) {
    return v == std::floor(v) && std::fabs(v) < 1e9f;
}

} // namespace

const std::vector<std::string>& ScenarioScript::KeyNames() {
    // The "unknown key" message in Parse spells these names out by hand, so a change here needs
    // one there.
    static const std::vector<std::string> keys{"Escape", "1", "2", "3", "4",
                                               "5",      "6", "7", "8", "F11"};
    return keys;
}

// Uses only the line and text of the step, which lets Parse call it for a step that is only half
// filled in.
std::string ScenarioScript::Where(const ScenarioStep& step) const {
    return "Script " + mName + " line " + std::to_string(step.line) + " (" + step.text + ")";
}

std::optional<ScenarioScript>
ScenarioScript::Parse(std::string_view text, std::string name, std::string& error,
                      const std::vector<ScenarioGameStep>& gameSteps) {
    ScenarioScript script;
    script.mName = std::move(name);
    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so that messages point at the right
        // place in the file.
        ++lineNo;
        // getline removes only the "\n"; without this a file with Windows line ends would keep a
        // "\r" in the last word of each line.
        if (!raw.empty() && raw.back() == '\r') {
            raw.pop_back();
        }
        size_t first = raw.find_first_not_of(" \t");
        if (first == std::string::npos || raw[first] == '#') {
            continue;
        }
        size_t last = raw.find_last_not_of(" \t");
        ScenarioStep step{};
        step.line = lineNo;
        step.text = raw.substr(first, last - first + 1);
        // Returns nullopt so that a check can report and leave Parse in one statement. It reads
        // step when called, so line and text must be set before its first use.
        auto fail = [&](const std::string& reason) {
            error = script.Where(step) + ": " + reason;
            return std::nullopt;
        };
        std::vector<Token> tokens;
        if (!Tokenise(step.text, tokens)) {
            return fail("a quote is not closed");
        }
        // At least one token exists here: the text is not blank and starts with a character other
        // than a space or tab. The language's own steps are looked up first, so a game step with
        // the same name is never reached.
        auto it = Grammars().find(tokens[0].text);
        if (it == Grammars().end()) {
            auto game =
                std::find_if(gameSteps.begin(), gameSteps.end(),
                             [&](const ScenarioGameStep& g) { return g.name == tokens[0].text; });
            if (game == gameSteps.end()) {
                return fail("unknown step \"" + tokens[0].text + "\"");
            }
            // Joins the allowed words for the message, e.g. "autoplay on|off".
            std::string usage = game->name + " ";
            for (size_t i = 0; i < game->words.size(); ++i) {
                usage += (i ? "|" : "") + game->words[i];
            }
            // A game step takes exactly one argument, which must equal one of its words, upper and
            // lower case included. The size test comes first because tokens[1] may not exist.
            if (tokens.size() != 2 || std::find(game->words.begin(), game->words.end(),
                                                tokens[1].text) == game->words.end()) {
                return fail("expected " + usage);
            }
            step.kind = ScenarioStepKind::Game;
            step.words = {tokens[0].text, tokens[1].text};
            script.mSteps.push_back(std::move(step));
            continue;
        }
        const Grammar& g = it->second;
        step.kind = g.kind;
        int argCount = static_cast<int>(tokens.size()) - 1;
        // Steps without numbers keep every argument as text, even one that looks like a number:
        // "key 1" stores the word "1".
        if (g.maxNumbers == 0) {
            if (argCount < g.minWords || (g.maxWords >= 0 && argCount > g.maxWords)) {
                return fail(std::string("expected ") + g.usage);
            }
            for (size_t i = 1; i < tokens.size(); ++i) {
                step.words.push_back(tokens[i].text);
            }
        } else {
            // What is left after the fixed words must be numbers. "until PATH OP VALUE 5" has 4
            // arguments and 3 words, so 1 number; with only 2 arguments the count is -1, which is
            // below the minimum and refused.
            int numberCount = argCount - g.minWords;
            if (numberCount < g.minNumbers || numberCount > g.maxNumbers) {
                return fail(std::string("expected ") + g.usage);
            }
            for (size_t i = 1; i < tokens.size(); ++i) {
                if (static_cast<int>(i) <= g.minWords) {
                    step.words.push_back(tokens[i].text);
                    continue;
                }
                float v = 0.0f;
                if (!ParseNumber(tokens[i].text, v)) {
                    return fail("\"" + tokens[i].text + "\" is not a number; expected " + g.usage);
                }
                step.numbers.push_back(v);
            }
        }
        // The counts are already checked, so the cases may index words and numbers up to each
        // step's minimum. Only optional numbers need a test of their own.
        switch (step.kind) {
        case ScenarioStepKind::Wait:
            if (step.numbers[0] < 0.0f) {
                return fail("the seconds must not be negative");
            }
            break;
        case ScenarioStepKind::Frames:
            if (step.numbers[0] < 0.0f || !IsWholeNumber(step.numbers[0])) {
                return fail("the frame count must be a whole number, 0 or more");
            }
            step.frames = static_cast<int>(step.numbers[0]);
            break;
        case ScenarioStepKind::Drag:
        case ScenarioStepKind::Pinch:
            // The default of 10 frames holds when the fifth number is left out.
            step.frames = 10;
            if (step.numbers.size() == 5) {
                if (step.numbers[4] < 1.0f || !IsWholeNumber(step.numbers[4])) {
                    return fail("the frame count must be a whole number, 1 or more");
                }
                step.frames = static_cast<int>(step.numbers[4]);
            }
            // The third and fourth numbers of a pinch are the finger distances; for a drag they
            // are the end point, where 0 or less is allowed.
            if (step.kind == ScenarioStepKind::Pinch &&
                (step.numbers[2] <= 0.0f || step.numbers[3] <= 0.0f)) {
                return fail("the distances between the fingers must be above 0");
            }
            break;
        case ScenarioStepKind::Wheel:
            if (step.numbers[2] == 0.0f || !IsWholeNumber(step.numbers[2])) {
                return fail("the clicks must be a whole number other than 0 (above 0 turns the "
                            "wheel away from the user)");
            }
            step.clicks = static_cast<int>(step.numbers[2]);
            break;
        case ScenarioStepKind::Key: {
            const auto& keys = KeyNames();
            if (std::find(keys.begin(), keys.end(), step.words[0]) == keys.end()) {
                return fail("unknown key \"" + step.words[0] +
                            "\"; the keys are Escape, 1..8, F11");
            }
            break;
        }
        case ScenarioStepKind::Clock:
            // The shift is tried first. Anything else must be a full date, which has a space in it
            // and so must be quoted to arrive as one word. Exactly one of clockSeconds and clockAt
            // is filled.
            if (!ParseClockShift(step.words[0], step.clockSeconds)) {
                step.clockAt = DateTime::Parse(step.words[0]);
                if (!step.clockAt) {
                    return fail(std::string("expected ") + g.usage);
                }
            }
            break;
        case ScenarioStepKind::Expect:
        case ScenarioStepKind::Until: {
            std::string reason;
            // The value is passed with its quoted flag, since the text alone no longer shows
            // whether it was written in quotes.
            step.condition = ScenarioCondition::Parse(tokens[1].text, tokens[2].text,
                                                      tokens[3].text, tokens[3].quoted, reason);
            if (!step.condition) {
                return fail(reason);
            }
            // Both kinds get the default, but only until can carry a number that replaces it, as
            // the table allows expect none.
            step.seconds = DefaultUntilSeconds;
            if (!step.numbers.empty()) {
                if (step.numbers[0] <= 0.0f) {
                    return fail("the time-out must be above 0 seconds");
                }
                step.seconds = step.numbers[0];
            }
            break;
        }
        case ScenarioStepKind::Quit:
            // Without a number the list stays empty, and that is how a plain "quit" can be told
            // from one with a code.
            if (!step.numbers.empty() && (step.numbers[0] < 0.0f || step.numbers[0] > 255.0f ||
                                          !IsWholeNumber(step.numbers[0]))) {
                return fail("the exit code must be a whole number from 0 to 255");
            }
            break;
        case ScenarioStepKind::Screenshot: {
            // The extension includes its dot and is put in lower case, so "Shot.PNG" passes. The
            // cast to unsigned char is needed because tolower is undefined for negative char
            // values.
            std::string ext = std::filesystem::path(step.words[0]).extension().string();
            for (char& c : ext) {
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            }
            if (ext != ".png" && ext != ".jpg" && ext != ".jpeg") {
                return fail("the screenshot file must end in .png or .jpg");
            }
            break;
        }
        default:
            break;
        }
        script.mSteps.push_back(std::move(step));
    }
    return script;
}

std::optional<ScenarioScript> ScenarioScript::Load(const std::filesystem::path& file,
                                                   std::string& error,
                                                   const std::vector<ScenarioGameStep>& gameSteps) {
    // Binary mode leaves line ends as they are; Parse removes the "\r" itself, so a script reads
    // the same on every platform.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "Script " + file.string() + " cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The path becomes the script's name, and so appears in each error message. An empty file
    // gives a script with no steps.
    return Parse(text.str(), file.string(), error, gameSteps);
}

} // namespace platform
