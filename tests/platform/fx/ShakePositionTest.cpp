/*
 * Runs ShakePosition on objects of a real engine, frame by frame, and checks where the object
 * stands during and after the shake. The shake writes to the object's own transform, so most
 * checks compare that position with the place it had before. Completion is watched through a
 * counter raised by the OnComplete callback. The frame counts rest on 1/60 s frames at time scale
 * 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/fx/ShakePosition.h"

using namespace platform;

namespace {

void RunFrames(Engine& e, int frames) {
    for (int i = 0; i < frames; ++i) {
        e.RunFrame();
    }
}

constexpr int FramesInShake = 36; // 0.6 s of 1/60 s frames

} // namespace

TEST(ShakePosition, ShakesWithinItsAmountThenRestoresThePlaceAndCompletesOnce) {
    Engine e;
    GameObject* castle = e.CreateObject("Castle");
    const glm::vec3 home{5.0f, 1.0f, -0.5f};
    castle->GetTransform().SetPosition(home);
    int completed = 0;
    ShakePosition::Begin(*castle, {0.02f, 0.0f, 0.0f}, 0.6f)->OnComplete([&] { ++completed; });
    int displaced = 0;
    // Stops one frame short, after 35 of 36, so that the last frame can be checked alone for the
    // restored place and the callback.
    for (int i = 0; i < FramesInShake - 1; ++i) {
        e.RunFrame();
        glm::vec3 p = castle->GetTransform().GetPosition();
        // The small margin absorbs float rounding, since the offset is found by subtracting two
        // positions near 5.
        EXPECT_LE(std::abs(p.x - home.x), 0.02f + 1e-6f);
        EXPECT_EQ(p.y, home.y); // no amount on y and z
        EXPECT_EQ(p.z, home.z);
        // Adds 1 for a frame that stands off its home. More than 18 of the 35 must do so, which
        // leaves room for offsets that happen to be zero.
        displaced += p.x != home.x;
    }
    EXPECT_GT(displaced, FramesInShake / 2);
    EXPECT_EQ(completed, 0);
    RunFrames(e, 1);
    EXPECT_EQ(castle->GetTransform().GetPosition(), home);
    EXPECT_EQ(completed, 1);
    RunFrames(e, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(castle->GetTransform().GetPosition(), home);
    EXPECT_EQ(castle->GetComponent<ShakePosition>(), nullptr);
}

TEST(ShakePosition, ShrinksTowardsTheEnd) {
    Engine e;
    GameObject* o = e.CreateObject("O");
    ShakePosition::Begin(*o, {1.0f, 1.0f, 1.0f}, 0.6f);
    RunFrames(e, FramesInShake - 3); // 33 of 36 frames: at most a twelfth of the amount is left
    glm::vec3 p = o->GetTransform().GetPosition();
    // Three frames are left, so an axis may be off by 3/36 of 1.0, about 0.083. With three axes at
    // that limit the length is about 0.144.
    EXPECT_LE(glm::length(p), std::sqrt(3.0f) * (3.0f / 36.0f) + 1e-4f);
}

TEST(ShakePosition, StandsStillWhileTimeScaleIsZero) {
    Engine e;
    GameObject* o = e.CreateObject("O");
    int completed = 0;
    ShakePosition::Begin(*o, {0.5f, 0.5f, 0.0f}, 0.6f)->OnComplete([&] { ++completed; });
    RunFrames(e, 5);
    glm::vec3 frozen = o->GetTransform().GetPosition();
    e.GetTime().SetTimeScale(0.0f);
    RunFrames(e, 100);
    EXPECT_EQ(o->GetTransform().GetPosition(), frozen); // not shaken further
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(o->GetComponent<ShakePosition>()->IsRunning());
    e.GetTime().SetTimeScale(1.0f);
    // Five frames were spent before the stop, so a full 36 more is enough to reach the end.
    RunFrames(e, FramesInShake);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(o->GetTransform().GetPosition(), glm::vec3(0.0f));
}

TEST(ShakePosition, AShakeOnAShakingObjectStartsFromItsTruePlace) {
    Engine e;
    GameObject* o = e.CreateObject("O");
    o->GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    int first = 0;
    ShakePosition::Begin(*o, {0.3f, 0.3f, 0.0f}, 0.6f)->OnComplete([&] { ++first; });
    RunFrames(e, 7);
    // The object is off its place at this point. If the new shake took the current position as
    // home, the error would stay after the end and add up with the third shake.
    ShakePosition::Begin(*o, {0.3f, 0.3f, 0.0f}, 0.6f);
    RunFrames(e, 7);
    ShakePosition::Begin(*o, {0.3f, 0.3f, 0.0f}, 0.6f);
    RunFrames(e, FramesInShake + 2);
    EXPECT_EQ(o->GetTransform().GetPosition(), glm::vec3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(first, 0); // replaced before its end
}

TEST(ShakePosition, RemovingTheShakeMidwayRestoresThePlaceAndDestroyingTheObjectIsSafe) {
    Engine e;
    GameObject* o = e.CreateObject("O");
    o->GetTransform().SetPosition({1.0f, 1.0f, 0.0f});
    ShakePosition* shake = ShakePosition::Begin(*o, {0.5f, 0.5f, 0.0f}, 0.6f);
    RunFrames(e, 5);
    e.Destroy(shake);
    // Destroy on a component takes effect at the end of a frame, so one must run before the place
    // is back.
    RunFrames(e, 1);
    EXPECT_EQ(o->GetTransform().GetPosition(), glm::vec3(1.0f, 1.0f, 0.0f));

    int completed = 0;
    ShakePosition::Begin(*o, {0.5f, 0.5f, 0.0f}, 0.6f)->OnComplete([&] { ++completed; });
    RunFrames(e, 5);
    e.DestroyImmediate(o);
    RunFrames(e, FramesInShake);
    EXPECT_EQ(completed, 0);
}
