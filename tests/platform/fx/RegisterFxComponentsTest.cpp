/*
 * Builds objects from small XML templates and checks that the effect components named in them
 * exist and carry the values of their attributes. Both tests go through Build, which parses the
 * text and hands its root element to the engine's templates under the source name "Test/Fx". The
 * first test then runs frames until the template's own tween has finished. The second captures the
 * log to see how unknown enum names are reported and what takes their place.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "platform/Engine.h"
#include "platform/fx/Light.h"
#include "platform/fx/MoveTo.h"
#include "platform/fx/ShakePosition.h"
#include "platform/fx/TextMesh.h"
#include "platform/log/Log.h"

using namespace platform;

namespace {

GameObject* Build(Engine& e, const char* xml) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml));
    return e.GetTemplates().InstantiateXml(doc.child("object"), nullptr, "Test/Fx");
}

} // namespace

TEST(FxComponents, TemplatesNameThemAndSetThemUpByAttributes) {
    Engine e;
    GameObject* o = Build(e, R"(
        <object name="Castle" position="1 0 0">
          <TextMesh text="300/300" color="1 0 0 0.5" characterSize="0.25" anchor="lowerCenter"
                    order="3"/>
          <Light range="2.5" color="1 0.8 0.2 1" intensity="0.5"/>
          <ShakePosition amount="0.02 0 0" time="0.6" delay="0.1"/>
          <object name="Flag">
            <MoveTo to="4 2 0" time="0.5" easeType="bounce" isLocal="true"/>
          </object>
        </object>)");
    ASSERT_NE(o, nullptr);

    auto* text = o->GetComponent<TextMesh>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "300/300");
    EXPECT_EQ(text->GetColor(), glm::vec4(1, 0, 0, 0.5f));
    EXPECT_FLOAT_EQ(text->GetCharacterSize(), 0.25f);
    EXPECT_EQ(text->GetAnchor(), TextAnchor::LowerCenter);
    EXPECT_EQ(text->GetOrder(), 3);

    auto* light = o->GetComponent<Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_FLOAT_EQ(light->GetRange(), 2.5f);
    EXPECT_EQ(light->GetColor(), glm::vec4(1, 0.8f, 0.2f, 1));
    EXPECT_FLOAT_EQ(light->GetIntensity(), 0.5f);

    auto* shake = o->GetComponent<ShakePosition>();
    ASSERT_NE(shake, nullptr);
    EXPECT_EQ(shake->GetAmount(), glm::vec3(0.02f, 0, 0));
    EXPECT_FLOAT_EQ(shake->GetTime(), 0.6f);
    EXPECT_FLOAT_EQ(shake->GetDelay(), 0.1f);

    // Flag is a nested object element, so it is reached as a child of Castle.
    GameObject* flag = o->FindChild("Flag");
    auto* move = flag->GetComponent<MoveTo>();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->GetTarget(), glm::vec3(4, 2, 0));
    EXPECT_EQ(move->GetEaseType(), EaseType::Bounce);
    EXPECT_TRUE(move->IsLocal());

    // Template tweens run by themselves from where the object stands.
    for (int i = 0; i < 60; ++i) {
        // At 1/60 s a frame, 60 frames make 1 s. That covers the move's 0.5 s and also the shake's
        // 0.1 s delay plus 0.6 s, so both are over when the positions are compared.
        e.RunFrame();
    }
    // With isLocal the target counts from the parent. Castle stands at x = 1, so the same place in
    // world space would be (5, 2, 0).
    EXPECT_EQ(flag->GetTransform().GetLocalPosition(), glm::vec3(4, 2, 0));
    EXPECT_EQ(o->GetTransform().GetPosition(), glm::vec3(1, 0, 0));
    // A finished tween takes itself off its object.
    EXPECT_EQ(flag->GetComponent<MoveTo>(), nullptr);
}

TEST(FxComponents, UnknownNamesAreLoggedWithTheSourceAndFallBack) {
    LogCapture log;
    Engine e;
    GameObject* o = Build(e, R"(
        <object name="O">
          <MoveTo to="1 0 0" easeType="wobble"/>
          <TextMesh anchor="centre"/>
        </object>)");
    EXPECT_EQ(o->GetComponent<MoveTo>()->GetEaseType(), EaseType::Linear);
    EXPECT_EQ(o->GetComponent<TextMesh>()->GetAnchor(), TextAnchor::MiddleCenter);
    EXPECT_TRUE(
        log.Has(LogLevel::Error, "Test/Fx <MoveTo>: unknown easeType \"wobble\", moving linearly"));
    EXPECT_TRUE(log.Has(LogLevel::Error,
                        "Test/Fx <TextMesh>: unknown anchor \"centre\", keeping middleCenter"));
}
