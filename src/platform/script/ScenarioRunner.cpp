/*
 * Plays the steps of a script between engine frames. Run alternates Advance with one engine frame;
 * Advance first works off whatever the last step is still waiting for, then hands due steps to
 * Execute. A step either completes at once, sets one of the wait fields that Advance checks, or
 * queues closures in mFrameActions that run one per frame. Conditions and printed lines share one
 * snapshot, built by State from the engine, the reporters and the captured log. Errors go through
 * Fail, which lifts held touches and ends the run.
 */
#include "platform/script/ScenarioRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIInteractive.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UIToggle.h"
#include "platform/ui/UIWidget.h"

namespace platform {

namespace {

std::string Point(glm::vec2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", p.x, p.y);
    return buf;
}

const char* ButtonStateName(UIButtonState s) {
    switch (s) {
    case UIButtonState::Normal:
        return "normal";
    case UIButtonState::Hover:
        return "hover";
    case UIButtonState::Pressed:
        return "pressed";
    case UIButtonState::Disabled:
        return "disabled";
    }
    return "normal";
}

// Depth first, whether objects are active or not. A dead object cannot match, but its children are
// still searched.
GameObject* FindInTree(GameObject& o, const std::string& name) {
    if (o.IsAlive() && o.GetName() == name) {
        return &o;
    }
    for (const auto& child : o.GetChildren()) {
        if (GameObject* f = FindInTree(*child, name)) {
            return f;
        }
    }
    return nullptr;
}

} // namespace

ScenarioRunner::ScenarioRunner(Engine& engine, ScenarioScript script, std::ostream& out)
    : mEngine(engine), mScript(std::move(script)), mOut(out) {}

void ScenarioRunner::AddReporter(std::string name, Reporter reporter) {
    // Replacing in place keeps the member's position in the state line.
    for (auto& r : mReporters) {
        if (r.first == name) {
            r.second = std::move(reporter);
            return;
        }
    }
    mReporters.emplace_back(std::move(name), std::move(reporter));
}

// Advance comes before the first frame, so the opening steps act on the engine as it was handed
// over. The second quit check keeps a frame from running after a step has ended the run.
int ScenarioRunner::Run() {
    while (!mEngine.IsQuitting()) {
        Advance();
        if (mEngine.IsQuitting()) {
            break;
        }
        mEngine.RunFrame();
    }
    mEngine.NotifyQuit();
    return mEngine.ExitCode();
}

void ScenarioRunner::Finish(int exitCode) {
    mFinished = true;
    mExitCode = exitCode;
    mFrameActions.clear();
    mEngine.Quit(exitCode);
}

// Answers false so that callers can return it directly as their own failure. Touches held by press
// are lifted before the engine is told to quit.
bool ScenarioRunner::Fail(const ScenarioStep& step, const std::string& reason, int exitCode) {
    Log::Error(mScript.Where(step) + ": " + reason);
    for (const auto& [finger, at] : mHeld) {
        mEngine.GetInput().InjectTouchUp(finger, at);
    }
    mHeld.clear();
    Finish(exitCode);
    return false;
}

// The step must carry a condition. Only the object that the condition names is described, and the
// value for the message and the verdict come from the same snapshot.
bool ScenarioRunner::Holds(const ScenarioStep& step, JsonValue& actual) const {
    const ScenarioCondition& c = *step.condition;
    std::vector<std::string> paths;
    if (!c.ObjectPath().empty()) {
        paths.push_back(c.ObjectPath());
    }
    JsonValue state = State(paths);
    actual = c.Read(state);
    return c.Holds(state);
}

void ScenarioRunner::Advance() {
    if (mFinished) {
        return;
    }
    if (!mFrameActions.empty()) {
        // The action is moved out of the queue before it runs, because it may call Fail, whose
        // Finish clears the queue and would otherwise destroy the closure while it is executing.
        FrameAction action = std::move(mFrameActions.front());
        mFrameActions.pop_front();
        action();
        // One action per call: a frame passes after each, including the last, before the next step
        // starts.
        return;
    }
    const auto& steps = mScript.Steps();
    while (!mFinished) {
        // The count is taken down in the same call that set it, so "2" returns now with 1 left,
        // returns after one frame with 0 left, and goes on after the second frame.
        if (mWaitFrames > 0) {
            --mWaitFrames;
            return;
        }
        if (mWaitWheel) {
            if (mEngine.GetInput().WheelPinchActive()) {
                return;
            }
            mWaitWheel = false;
        }
        if (mUntil) {
            JsonValue actual;
            if (!Holds(*mUntil, actual)) {
                const Time& time = mEngine.GetTime();
                // The wait goes on only while both limits are unreached, so whichever comes first
                // ends it. The condition is tested before the limits, so one that becomes true on
                // the final frame still passes.
                if (time.GameTime() + 1e-6 < mUntilGameTime && time.FrameCount() < mUntilFrame) {
                    return;
                }
                char seconds[32];
                std::snprintf(seconds, sizeof seconds, "%g", mUntil->seconds);
                Fail(*mUntil,
                     mUntil->condition->Path() + " is still " + actual.Dump() + " after " +
                         seconds + " s",
                     ExpectFailedExitCode);
                return;
            }
            mUntil = nullptr;
        }
        if (mWaitUntil >= 0.0) {
            // A little slack: sixty frames of 1/60 s add up to a hair under one second.
            if (mEngine.GetTime().GameTime() + 1e-6 < mWaitUntil) {
                return;
            }
            mWaitUntil = -1.0;
        }
        // Reached only once the last step's waits are over, so a script ending in a wait still
        // gets its frames.
        if (mNext >= steps.size()) {
            mFinished = true;
            if (mEngine.IsHeadless()) {
                mEngine.Quit(0);
            }
            return;
        }
        // mNext moves on before the step runs, so a step that waits is not started twice. The
        // reference points into mScript, which this object owns; mUntil and the queued closures
        // rely on it staying valid.
        const ScenarioStep& step = steps[mNext++];
        // A step that queued nothing lets the loop go on, so several instant steps, such as expect
        // after expect, run in the same gap between frames.
        if (!Execute(step) || !mFrameActions.empty()) {
            return;
        }
    }
}

// The lowest id that no press is holding: with 0 and 1 held it answers 2. Only mHeld is consulted,
// so a finger still down for a tap or drag is not counted; Advance starts no other step while such
// actions are queued.
int ScenarioRunner::FreeFinger() const {
    int id = 0;
    while (std::any_of(mHeld.begin(), mHeld.end(), [&](const auto& h) { return h.first == id; })) {
        ++id;
    }
    return id;
}

GameObject* ScenarioRunner::FindAny(const std::string& path) const {
    size_t slash = path.find('/');
    if (slash == std::string::npos) {
        // A name without a slash goes to the engine's own lookup first; the walk over the whole
        // trees, which ignores whether objects are active, is the fallback.
        if (GameObject* active = mEngine.FindObject(path)) {
            return active;
        }
        for (const auto& root : mEngine.Roots()) {
            if (GameObject* f = FindInTree(*root, path)) {
                return f;
            }
        }
        return nullptr;
    }
    std::string rootName = path.substr(0, slash);
    std::string rest = path.substr(slash + 1);
    GameObject* inactive = nullptr;
    // True when the match is active and the search can stop.
    auto consider = [&](GameObject& from) {
        // The first inactive match is remembered while the search goes on for an active one.
        if (GameObject* f = from.FindChild(rest)) {
            if (f->IsActiveInHierarchy()) {
                return true;
            }
            inactive = inactive ? inactive : f;
        }
        return false;
    };
    for (const auto& root : mEngine.Roots()) {
        if (root->IsAlive() && root->GetName() == rootName && consider(*root)) {
            return root->FindChild(rest);
        }
    }
    // An inactive match below a root object is returned here, before the interface roots are
    // walked.
    if (inactive) {
        return inactive;
    }
    // A panel by its name, wherever under an interface root it was put.
    GameObject* found = nullptr;
    // A std::function because the lambda has to call itself. For "Panel/Ok" it finds a Panel at
    // any depth below an interface root, then looks up "Ok" from there.
    std::function<bool(GameObject&)> walk = [&](GameObject& o) {
        for (const auto& child : o.GetChildren()) {
            if (child->IsAlive() && child->GetName() == rootName && consider(*child)) {
                found = child->FindChild(rest);
                return true;
            }
            if (walk(*child)) {
                return true;
            }
        }
        return false;
    };
    for (UIRoot* ui : mEngine.FindComponents<UIRoot>()) {
        if (walk(ui->GetGameObject())) {
            return found;
        }
    }
    return inactive;
}

// Finds the object a tap or press names and the screen point to touch. On failure it has already
// called Fail, so the caller just returns false.
bool ScenarioRunner::TapTarget(const ScenarioStep& step, glm::vec2& screen, GameObject*& object) {
    const std::string& path = step.words[0];
    object = FindAny(path);
    if (!object) {
        return Fail(step, "no object at " + path);
    }
    if (!object->IsActiveInHierarchy()) {
        return Fail(step, path + " is not active");
    }
    // A widget takes precedence over a box collider on the same object. The widget gives the
    // centre of its screen rectangle; the collider's centre is a local point that goes through the
    // transform and then the camera.
    if (auto* widget = object->GetComponent<UIWidget>()) {
        if (!widget->GetRoot()) {
            return Fail(step, path + " is under no interface root");
        }
        screen = widget->GetScreenRect().Center();
    } else if (auto* box = object->GetComponent<BoxCollider>()) {
        Camera* camera = mEngine.GetMainCamera();
        if (!camera) {
            return Fail(step, path + " is in the world and there is no camera");
        }
        screen = camera->WorldToScreen(object->GetTransform().TransformPoint(box->GetCenter()),
                                       mEngine.GetScreen());
    } else {
        return Fail(step, path + " has neither a widget nor a box collider to touch");
    }
    const Screen& s = mEngine.GetScreen();
    if (screen.x < 0.0f || screen.y < 0.0f || screen.x > static_cast<float>(s.width) ||
        screen.y > static_cast<float>(s.height)) {
        return Fail(step, path + " lies off the screen at " + Point(screen));
    }
    return true;
}

// Unlike AddReporter this does not replace: with two handlers of one name, Execute calls the one
// added first.
void ScenarioRunner::AddStep(std::string name, StepHandler handler) {
    mSteps.emplace_back(std::move(name), std::move(handler));
}

// False means that Fail has ended the run; true means that the step was done or started, possibly
// with waits left for Advance. Numbers and words are read by position, so the script must have
// filled in as many as the kind of step needs.
bool ScenarioRunner::Execute(const ScenarioStep& step) {
    Input& input = mEngine.GetInput();
    const auto& n = step.numbers;
    switch (step.kind) {
    case ScenarioStepKind::Wait:
        // Stored as a moment, not a length: a wait of 1.5 at game time 2 ends at 3.5.
        mWaitUntil = mEngine.GetTime().GameTime() + n[0];
        return true;
    case ScenarioStepKind::Frames:
        mWaitFrames = step.frames;
        return true;
    case ScenarioStepKind::Tap:
    case ScenarioStepKind::Press: {
        glm::vec2 at{0.0f};
        GameObject* object = nullptr;
        if (!TapTarget(step, at, object)) {
            return false;
        }
        // Held weakly because the object may be destroyed during the frame before the check below.
        // The search includes parents, so a tap on a label inside a button is checked against the
        // button. Without an interactive target the check is skipped.
        Weak<UIInteractive> target;
        if (auto* t = object->GetComponentInParent<UIInteractive>(); t && t->AcceptsTouches()) {
            target = t->GetWeak<UIInteractive>();
        }
        int finger = FreeFinger();
        input.InjectTouchDown(finger, at);
        bool hold = step.kind == ScenarioStepKind::Press;
        if (hold) {
            // Recorded so that later steps pick another finger and release or Fail can lift this
            // one.
            mHeld.emplace_back(finger, at);
        }
        // Runs on the next Advance, after the engine has had one frame to handle the touch.
        mFrameActions.push_back([this, &step, target, finger, at, hold]() {
            // An interactive target that accepts touches must be pressed by now; if it is not,
            // something lies over it.
            if (UIInteractive* t = target.Get(); t && t->AcceptsTouches() && !t->IsPressed()) {
                UIRoot* root = UIRoot::Find(mEngine);
                UIWidget* hit = root ? root->HitTest(at) : nullptr;
                // A tap's finger is not in mHeld, so Fail would not lift it. The hit test above
                // serves only to name the culprit in the message.
                mEngine.GetInput().InjectTouchUp(finger, at);
                return Fail(step, "the touch at " + Point(at) + " did not press " + step.words[0] +
                                      "; it reached " +
                                      (hit ? hit->GetGameObject().GetName() : "nothing"));
            }
            if (!hold) {
                mEngine.GetInput().InjectTouchUp(finger, at);
            }
            return true;
        });
        return true;
    }
    case ScenarioStepKind::Release:
        for (const auto& [finger, at] : mHeld) {
            input.InjectTouchUp(finger, at);
        }
        mHeld.clear();
        // Gives the engine one frame to handle the lifts before the next step.
        mWaitFrames = 1;
        return true;
    case ScenarioStepKind::Touch: {
        glm::vec2 at{n[0], n[1]};
        int finger = FreeFinger();
        input.InjectTouchDown(finger, at);
        // Like a tap, the touch stays down for one frame, but with no object named there is
        // nothing to check.
        mFrameActions.push_back([this, finger, at]() {
            mEngine.GetInput().InjectTouchUp(finger, at);
            return true;
        });
        return true;
    }
    case ScenarioStepKind::Drag:
    case ScenarioStepKind::Pinch: {
        bool pinch = step.kind == ScenarioStepKind::Pinch;
        // Each finger's path: from a to b.
        std::vector<std::pair<glm::vec2, glm::vec2>> paths;
        // The numbers are the centre, then the starting and final distance between the fingers.
        // Centre (400, 300) from 100 to 200 moves one finger from x 450 to 500 and the other from
        // 350 to 300, both at y 300.
        if (pinch) {
            glm::vec2 c{n[0], n[1]};
            glm::vec2 from{0.5f * n[2], 0.0f};
            glm::vec2 to{0.5f * n[3], 0.0f};
            paths = {{c + from, c + to}, {c - from, c - to}};
        } else {
            paths = {{{n[0], n[1]}, {n[2], n[3]}}};
        }
        std::vector<int> fingers;
        for (size_t i = 0; i < paths.size(); ++i) {
            int f = FreeFinger();
            while (std::find(fingers.begin(), fingers.end(), f) != fingers.end()) {
                ++f;
            }
            fingers.push_back(f);
            input.InjectTouchDown(f, paths[i].first);
        }
        // Four frames give k = 0.25, 0.5, 0.75 and 1. Each position is worked out from the start
        // point, so rounding does not build up from move to move. The closures copy the paths and
        // fingers because those locals are gone by the time they run.
        for (int frame = 1; frame <= step.frames; ++frame) {
            float k = static_cast<float>(frame) / static_cast<float>(step.frames);
            mFrameActions.push_back([this, paths, fingers, k]() {
                for (size_t i = 0; i < paths.size(); ++i) {
                    mEngine.GetInput().InjectTouchMove(
                        fingers[i], paths[i].first + (paths[i].second - paths[i].first) * k);
                }
                return true;
            });
        }
        // The lift gets an action of its own, so the engine sees a frame at the end point with the
        // touch still down.
        mFrameActions.push_back([this, paths, fingers]() {
            for (size_t i = 0; i < paths.size(); ++i) {
                mEngine.GetInput().InjectTouchUp(fingers[i], paths[i].second);
            }
            return true;
        });
        return true;
    }
    case ScenarioStepKind::Wheel: {
        // The wheel is the same pinch as in a window, scaled the same way by the screen height.
        float scale = static_cast<float>(std::max(mEngine.GetScreen().height, 1)) / 720.0f;
        input.InjectWheel({n[0], n[1]}, step.clicks, scale);
        mWaitWheel = true;
        return true;
    }
    case ScenarioStepKind::Clock:
        // Either sets the clock to a given moment or moves it on by some seconds. No frame passes,
        // so the next step already sees the new time.
        if (step.clockAt) {
            mEngine.GetClock().Set(*step.clockAt);
        } else {
            mEngine.GetClock().Advance(step.clockSeconds);
        }
        return true;
    case ScenarioStepKind::Expect: {
        JsonValue actual;
        if (!Holds(step, actual)) {
            return Fail(step, step.condition->Path() + " is " + actual.Dump(),
                        ExpectFailedExitCode);
        }
        return true;
    }
    case ScenarioStepKind::Until: {
        JsonValue actual;
        // A condition that already holds costs no frame.
        if (!Holds(step, actual)) {
            mUntil = &step;
            mUntilGameTime = mEngine.GetTime().GameTime() + step.seconds;
            // Sixty frames are allowed for each second, rounded up: 2.5 s started at frame 100
            // runs out at frame 250.
            mUntilFrame = mEngine.GetTime().FrameCount() +
                          static_cast<uint64_t>(std::ceil(step.seconds * 60.0f));
        }
        return true;
    }
    case ScenarioStepKind::Key:
        // Down for one frame, up the next (the input keeps the two apart).
        input.InjectKeyDown(step.words[0]);
        input.InjectKeyUp(step.words[0]);
        mWaitFrames = 1;
        return true;
    case ScenarioStepKind::Screenshot:
        // Counts as success, so the same script can run with or without a window.
        if (mEngine.IsHeadless()) {
            Log::Info(mScript.Where(step) + ": no window, no screenshot");
            return true;
        }
        if (!mEngine.SaveScreenshot(step.words[0])) {
            return Fail(step, "the screenshot cannot be written");
        }
        return true;
    case ScenarioStepKind::State:
        // The line is built before the log is emptied, so it still carries the warnings and errors
        // collected since the previous one.
        mOut << State(step.words).Dump() << '\n';
        mOut.flush();
        mLog.Clear();
        return true;
    case ScenarioStepKind::Quit:
        Finish(n.empty() ? 0 : static_cast<int>(n[0]));
        return true;
    case ScenarioStepKind::Game:
        for (const auto& [name, handler] : mSteps) {
            if (name == step.words[0]) {
                handler(step.words[1]);
                return true;
            }
        }
        return Fail(step, "the game has no handler for the step \"" + step.words[0] + "\"");
    }
    return true;
}

// Widget members appear only if the object has the component, so a condition on the label of an
// object without one reads null.
JsonValue ScenarioRunner::Describe(const GameObject& o) const {
    JsonValue d = JsonValue::Object();
    d.Set("active", o.IsActiveInHierarchy());
    glm::vec3 p = o.GetTransform().GetPosition();
    d.Set("position", JsonValue::Array({p.x, p.y, p.z}));
    if (auto* label = o.GetComponent<UILabel>()) {
        d.Set("label", label->GetPrintedText());
    }
    // Both branches write "sprite", and the interface sprite wins if an object has both
    // components. "fill" is given only for the filled type.
    if (auto* sprite = o.GetComponent<UISprite>()) {
        d.Set("sprite", sprite->GetSpriteName());
        if (sprite->GetType() == UISpriteType::Filled) {
            d.Set("fill", sprite->GetFillAmount());
        }
    } else if (auto* renderer = o.GetComponent<SpriteRenderer>()) {
        d.Set("sprite", renderer->GetSprite());
    }
    if (auto* button = o.GetComponent<UIButton>()) {
        d.Set("button", ButtonStateName(button->GetState()));
    }
    if (auto* toggle = o.GetComponent<UIToggle>()) {
        d.Set("toggle", toggle->GetValue());
    }
    return d;
}

JsonValue ScenarioRunner::State(const std::vector<std::string>& paths) const {
    JsonValue s = JsonValue::Object();
    const Time& time = mEngine.GetTime();
    s.Set("frame", static_cast<unsigned long long>(time.FrameCount()));
    s.Set("time", time.GameTime());
    s.Set("scene", mEngine.GetScenes().ActiveSceneName());
    s.Set("timeScale", time.TimeScale());
    // Set replaces a member of the same name, so a reporter called "scene" overrides the built-in
    // value, while one called "clock" or "log" is itself overwritten below.
    for (const auto& [name, reporter] : mReporters) {
        try {
            s.Set(name, reporter());
        } catch (const std::exception& e) {
            Log::Error("State reporter " + name + " failed: " + e.what());
            s.Set(name, nullptr);
        }
    }
    s.Set("clock", mEngine.GetClock().Now().ToText());
    // Collected after the reporters have run, so an error logged for one of them shows up in this
    // same line.
    JsonValue log = JsonValue::Array();
    for (const LogLine& line : mLog.Lines()) {
        log.Push((line.level == LogLevel::Error ? "error: " : "warning: ") + line.text);
    }
    s.Set("log", std::move(log));
    if (!paths.empty()) {
        JsonValue objects = JsonValue::Object();
        for (const std::string& path : paths) {
            GameObject* o = FindAny(path);
            // Keyed by the path exactly as given, which is how a condition's Read finds the object
            // again under "objects".
            objects.Set(path, o ? Describe(*o) : JsonValue());
        }
        s.Set("objects", std::move(objects));
    }
    return s;
}

} // namespace platform
