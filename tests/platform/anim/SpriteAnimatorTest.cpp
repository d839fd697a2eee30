#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Engine.h"
#include "platform/anim/SpriteAnimator.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

namespace {

struct Fixture {
    Engine engine;
    SpriteAnimator* anim = nullptr;
    SpriteRenderer* sprite = nullptr;
    int completed = 0;
    std::vector<int> events;

    Fixture() {
        auto& clips = engine.GetClips();
        AnimationClip attack{"Attack", 10.0f, WrapMode::Once, {}};
        for (int i = 0; i < 6; ++i) {
            attack.frames.push_back({"atk" + std::to_string(i), i == 3 ? "hit" : ""});
        }
        clips.Add(attack);
        AnimationClip run{"Run", 10.0f, WrapMode::Loop, {{"r0", ""}, {"r1", "step"}, {"r2", ""}}};
        clips.Add(run);
        GameObject* o = engine.CreateObject("Unit");
        sprite = o->AddComponent<SpriteRenderer>();
        anim = o->AddComponent<SpriteAnimator>();
        anim->AnimationCompleted = [this](SpriteAnimator&, const AnimationClip&) { ++completed; };
        anim->AnimationEventTriggered = [this](SpriteAnimator&, const AnimationClip&, int f) {
            events.push_back(f);
        };
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.RunFrame();
        }
    }
};

} // namespace

TEST(SpriteAnimator, OnceClipFiresItsEventFrameThenCompletesOnce) {
    Fixture f;
    ASSERT_TRUE(f.anim->Play("Attack"));
    EXPECT_EQ(f.sprite->GetSprite(), "atk0");
    f.Frames(20); // 0.33 s: frame 3 is shown at 0.3 s
    EXPECT_EQ(f.events, std::vector<int>{3});
    EXPECT_EQ(f.completed, 0);
    f.Frames(20); // past 0.6 s
    EXPECT_EQ(f.completed, 1);
    EXPECT_EQ(f.sprite->GetSprite(), "atk5");
    f.Frames(60);
    EXPECT_EQ(f.completed, 1);
    EXPECT_FALSE(f.anim->IsPlaying());
}

TEST(SpriteAnimator, LoopKeepsGoingAndFiresItsEventEveryPass) {
    Fixture f;
    f.anim->Play("Run");
    f.Frames(58); // 0.97 s at 10 fps: frames 0..9 shown, the event frame 1 at 1, 4 and 7
    EXPECT_EQ(f.completed, 0);
    EXPECT_TRUE(f.anim->IsPlaying("Run"));
    EXPECT_EQ(f.events.size(), 3u);
}

TEST(SpriteAnimator, PlayingTheSameClipContinuesAndAnotherRestarts) {
    Fixture f;
    f.anim->Play("Run");
    f.Frames(7);
    int frame = f.anim->CurrentFrame();
    f.anim->Play("Run");
    EXPECT_EQ(f.anim->CurrentFrame(), frame);
    EXPECT_FALSE(f.anim->Play("NoSuchClip"));
    EXPECT_TRUE(f.anim->IsPlaying("Run"));
    f.anim->Play("Attack");
    EXPECT_EQ(f.anim->CurrentFrame(), 0);
}

TEST(SpriteAnimator, StandsStillAtTimeScaleZero) {
    Fixture f;
    f.anim->Play("Attack");
    f.engine.GetTime().SetTimeScale(0.0f);
    f.Frames(120);
    EXPECT_EQ(f.completed, 0);
    EXPECT_EQ(f.anim->CurrentFrame(), 0);
}

TEST(SpriteAnimator, HugeTimeScaleShowsOnePassAStepWithoutHanging) {
    Fixture f;
    f.anim->Play("Run");
    // Days of game time a frame at 10 fps: one pass of the loop a step, its event once.
    f.engine.GetTime().SetTimeScale(1e7f);
    f.Frames(3);
    EXPECT_EQ(f.events.size(), 3u);
    EXPECT_TRUE(f.anim->IsPlaying("Run"));
    // Beyond any representable frame count the animator holds still.
    f.engine.GetTime().SetTimeScale(3e38f);
    f.Frames(3);
    EXPECT_TRUE(f.anim->IsPlaying("Run"));
    f.anim->Play("Attack");
    f.Frames(1);
    EXPECT_EQ(f.completed, 1);
    EXPECT_EQ(f.sprite->GetSprite(), "atk5");
}

namespace {

// Plays the once clip on the animator of its object with an event handler that fails, as a unit
// would set its animator up.
class FailingEvents : public Component {
public:
    void Start() override {
        auto* anim = GetComponent<SpriteAnimator>();
        anim->AnimationEventTriggered = [](SpriteAnimator&, const AnimationClip&, int) {
            throw std::runtime_error("bad event");
        };
        anim->Play("Attack");
    }
};

} // namespace

// A failing event handler costs only its own call: the frames after it and the completion of the
// same step still come, and the line names the component that set the handler.
TEST(SpriteAnimator, AFailingEventHandlerIsReportedAgainstItsOwnerAndTheStepGoesOn) {
    Fixture f;
    LogCapture log;
    f.anim->GetGameObject().AddComponent<FailingEvents>();
    f.engine.RunFrame();                    // Start sets the handler and plays from frame 0
    f.engine.GetTime().SetTimeScale(60.0f); // the next step covers the whole clip
    f.engine.RunFrame();
    EXPECT_EQ(f.sprite->GetSprite(), "atk5");
    EXPECT_EQ(f.completed, 1);
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "Exception in AnimationEventTriggered of "
                        "(anonymous namespace)::FailingEvents on Unit: bad event"));
}
