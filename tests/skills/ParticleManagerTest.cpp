/*
 * Checks how long particles live and how they hang on their unit. The fixture registers one
 * template, boots the engine with ParticleManager added to the default managers, and creates a
 * unit as the parent. Tests then create particles by template name, advance time by whole frames
 * of 1/60 s, and compare the manager's list with the objects still found in the engine. Removal is
 * checked after at least one frame has run, not straight after the request.
 */
#include "skills/ParticleManager.h"

#include <gtest/gtest.h>

#include "skills/DestoryObj.h"
#include "skills/ParticleEffect.h"
#include "ui/FrameFixture.h"

namespace {

class ParticleManagerTest : public ::testing::Test {
protected:
    ParticleManagerTest() : fx(Options()) {
        fx.AddTemplate("Particle/Glow", R"(<object name="Glow" position="0 0.3 -0.05" scale="2 2 1">
                                             <SpriteRenderer sprite="s"/></object>)");
        // The manager can only be fetched once Boot has run with the option string that names it.
        fx.Boot();
        particles = fx.Manager<ParticleManager>();
        unit = fx.engine.CreateObject("Unit");
        unit->GetTransform().SetPosition({1.0f, 0.0f, 0.0f});
    }
    // Static because the constructor calls it to initialise fx, before the fixture's members
    // exist.
    static frame_test::Options Options() {
        frame_test::Options o;
        o.managers = std::string(frame_test::DefaultManagers) + "<ParticleManager/>";
        return o;
    }
    frame_test::FrameEngine fx;
    ParticleManager* particles = nullptr;
    platform::GameObject* unit = nullptr;
};

// The template's stored place and scale become the particle's offset and scale under the unit.
TEST_F(ParticleManagerTest, ParticleFollowsItsParentAtTheTemplatesOffset) {
    ParticleEffect* p = particles->CreateParticle("Glow", unit, -1.0f);
    ASSERT_NE(p, nullptr);
    platform::Transform& t = p->GetTransform();
    EXPECT_EQ(t.GetParent(), &unit->GetTransform());
    EXPECT_FLOAT_EQ(t.GetLocalPosition().y, 0.3f);
    EXPECT_FLOAT_EQ(t.GetLocalScale().x, 2.0f);
    // Only the unit moves; the particle's world x must follow from 1 to -2 because the template's
    // own x offset is 0.
    unit->GetTransform().SetPosition({-2.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(t.GetPosition().x, -2.0f);
}

TEST_F(ParticleManagerTest, ParticleGoesOnTheFirstFrameItsAgeReachesItsDuration) {
    ParticleEffect* p = particles->CreateParticle("Glow", unit, 1.0f);
    ASSERT_NE(p, nullptr);
    // The weak handle turns null when the object is destroyed, whereas p would be left dangling.
    platform::Weak<platform::GameObject> object = p->GetGameObject().GetWeak();
    int frames = 0;
    // The cap of 200 frames ends the loop even if the particle never expires.
    while (object.Get() && frames < 200) {
        fx.Frames(1);
        ++frames;
    }
    // Its first frame starts the clock at 0; sixty frames of 1/60 s later it reaches 1 s.
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 62);
    EXPECT_TRUE(particles->Particles().empty());
}

TEST_F(ParticleManagerTest, ParticleOfARemovedUnitLeavesTheListWithIt) {
    ASSERT_NE(particles->CreateParticle("Glow", unit, 1.0f), nullptr);
    ASSERT_NE(particles->CreateParticle("Glow", unit, -1.0f), nullptr);
    // Half a second passes: too short for the one-second particle, and it shows that a duration of
    // -1 does not mean immediate expiry.
    fx.Frames(30);
    EXPECT_EQ(particles->Particles().size(), 2u);
    // Both particles are children of the unit, so they go with it, and the manager must drop them
    // from its list without a call to Release.
    fx.engine.Destroy(unit);
    fx.Frames(1);
    EXPECT_TRUE(particles->Particles().empty());
    EXPECT_EQ(fx.engine.FindObject("Glow"), nullptr);
}

TEST_F(ParticleManagerTest, ReleaseRemovesEveryLiveParticle) {
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(particles->CreateParticle("Glow", unit, -1.0f), nullptr);
    }
    // An unknown template name gives null, and the release that follows still works.
    EXPECT_EQ(particles->CreateParticle("NoSuchTemplate", unit, 1.0f), nullptr);
    particles->Release();
    fx.Frames(1);
    EXPECT_TRUE(particles->Particles().empty());
    EXPECT_EQ(fx.engine.FindObject("Glow"), nullptr);
    EXPECT_NE(fx.engine.FindObject("Unit"), nullptr);
}

TEST_F(ParticleManagerTest, DestoryObjRemovesItsObjectAfterTwoSeconds) {
    platform::GameObject* fxObject = fx.engine.CreateObject("Smoke");
    fxObject->AddComponent<DestoryObj>();
    platform::Weak<platform::GameObject> weak = fxObject->GetWeak();
    // 118 frames are about 1.97 s, just short of the limit; the 4 further frames bring it to about
    // 2.03 s.
    fx.Frames(118);
    EXPECT_NE(weak.Get(), nullptr);
    fx.Frames(4);
    EXPECT_EQ(weak.Get(), nullptr);
}

} // namespace
