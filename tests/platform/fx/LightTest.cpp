/*
 * Checks the two values derived from a Light, its glow radius and glow colour, right after the
 * settings change and without running a frame.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/fx/Light.h"

using namespace platform;

TEST(Light, GlowRadiusFollowsRangeAndScaleAndVanishesWhenSpent) {
    struct Case {
        const char* name;
        float range;
        float intensity;
        glm::vec3 scale;
        float radius;
    };
    // The radius is the range times the larger scale by magnitude: range 1 with scale (2, 3, 1)
    // gives 3, and a mirrored -2 counts as 2. A negative or NaN range, or no intensity, gives 0
    // rather than an unusable radius.
    const Case cases[] = {
        {"plain", 1.5f, 1.0f, {1, 1, 1}, 1.5f},
        {"scaled, larger axis wins", 1.0f, 1.0f, {2, 3, 1}, 3.0f},
        {"mirrored", 1.0f, 1.0f, {-2, 1, 1}, 2.0f},
        {"range faded below zero", -0.4f, 1.0f, {1, 1, 1}, 0.0f},
        {"no intensity", 1.0f, 0.0f, {1, 1, 1}, 0.0f},
        {"not a number", NAN, 1.0f, {1, 1, 1}, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine e;
        GameObject* o = e.CreateObject("ExploLight");
        o->GetTransform().SetLocalScale(c.scale);
        auto* light = o->AddComponent<Light>();
        light->SetRange(c.range);
        light->SetIntensity(c.intensity);
        EXPECT_FLOAT_EQ(light->GetGlowRadius(), c.radius);
    }
}

// At intensity 1.5 red would be 1.5 and is capped at 1, while green becomes 0.75 and blue 0.375.
// Alpha stays 0.8 throughout, and a negative intensity counts as zero.
TEST(Light, GlowColourIsColourTimesIntensityCappedAtFull) {
    Engine e;
    auto* light = e.CreateObject("L")->AddComponent<Light>();
    light->SetColor({1.0f, 0.5f, 0.25f, 0.8f});
    light->SetIntensity(1.5f);
    EXPECT_EQ(light->GetGlowColor(), glm::vec4(1.0f, 0.75f, 0.375f, 0.8f));
    light->SetIntensity(-1.0f);
    EXPECT_EQ(light->GetGlowColor(), glm::vec4(0.0f, 0.0f, 0.0f, 0.8f));
}
