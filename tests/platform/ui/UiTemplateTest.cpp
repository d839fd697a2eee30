/*
 * Builds interface objects from XML and checks that the settings written there arrive in the
 * components. Each test parses a document with pugixml, starts capturing log lines, has the
 * engine's templates instantiate the root object, and then reads the components back. The first
 * test uses a full panel and expects a silent log. The second feeds in unreadable values and
 * expects a logged line for each while the object is still built with defaults.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/ui/UIAnchor.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIFloatingText.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/UIToggle.h"

using namespace platform;

namespace {

// An object element makes a game object, and the other elements inside it become components chosen
// by element name. Vectors are numbers separated by spaces, and enum values are written in camel
// case. The paths used in the first test, such as "UIPanelTest/Title", follow this nesting, so
// renaming an object here breaks its lookup there.
const char* PanelXml = R"(
<object name="UIRoot">
  <UIRoot/>
  <object name="UIPanelTest" position="0 0 0">
    <UIPanel alpha="0.5" depth="3"/>
    <TweenAlpha from="0" to="1" duration="0.3" delay="0.1" easing="easeOut" enabled="false"/>
    <UIAnchor side="topLeft" relativeOffset="0.1 0" pixelOffset="20 -20"/>
    <object name="Title">
      <UILabel text="[FFEA00]Shop[-]" fontSize="32" alignment="center" maxWidth="300"
               lineSpacing="4" color="1 1 1 0.9" depth="2"/>
    </object>
    <object name="Fill">
      <UISprite sprite="CoolDown" type="filled" fillDirection="vertical" fillAmount="0.25"
                invert="true" width="64" height="64" pivot="0 0"/>
    </object>
    <object name="Frame">
      <UISprite sprite="PanelFrame" type="sliced" width="400" height="300"/>
    </object>
    <object name="Logo">
      <UITexture texture="Sprites/UI/Logo" uvRect="0 0 0.5 1" shader="lit"/>
    </object>
    <object name="BuyButton" position="100 -50 0">
      <UIButton normalSprite="BtnUp" pressedSprite="BtnDown" disabledSprite="BtnGrey"
                isEnabled="false" pressScale="0.9"/>
      <object name="Background"><UISprite sprite="BtnUp" width="120" height="40"/></object>
      <object name="Label"><UILabel text="100"/></object>
    </object>
    <object name="Music">
      <UISprite sprite="Box" width="40" height="40"/>
      <UIToggle value="true" group="2" canBeNone="true"/>
      <object name="Checkmark"><UISprite sprite="Tick"/></object>
    </object>
    <object name="Tip">
      <UILabel/>
      <UIFloatingText lifetime="2" riseDistance="80" fadeFraction="0.25" realTime="true"/>
      <TweenPosition from="0 0 0" to="0 50 0" duration="1.5" style="pingPong"/>
    </object>
  </object>
</object>)";

} // namespace

TEST(UiTemplates, EveryWidgetIsBuiltByNameWithItsSettings) {
    Engine engine;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(PanelXml));
    // The capture has to exist before the template is instantiated, or messages logged while
    // building would be missed.
    LogCapture capture;
    GameObject* root =
        engine.GetTemplates().InstantiateXml(doc.child("object"), nullptr, "UIPanel/Test");
    ASSERT_NE(root, nullptr);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list. On failure it shows the first message, which tells which setting was not
    // understood.
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front().text;
    ASSERT_NE(root->GetComponent<UIRoot>(), nullptr);

    GameObject* panelObject = root->FindChild("UIPanelTest");
    auto* panel = panelObject->GetComponent<UIPanel>();
    EXPECT_FLOAT_EQ(panel->GetAlpha(), 0.5f);
    EXPECT_EQ(panel->GetDepth(), 3);
    auto* fade = panelObject->GetComponent<TweenAlpha>();
    // The fade is written with enabled="false"; its other settings must be read all the same.
    EXPECT_FALSE(fade->IsEnabled());
    EXPECT_FLOAT_EQ(fade->GetDuration(), 0.3f);
    EXPECT_FLOAT_EQ(fade->GetDelay(), 0.1f);
    EXPECT_EQ(fade->GetEasing(), UIEasing::EaseOut);
    EXPECT_FLOAT_EQ(fade->GetTo(), 1.0f);
    auto* anchor = panelObject->GetComponent<UIAnchor>();
    EXPECT_EQ(anchor->GetSide(), UIAnchorSide::TopLeft);
    EXPECT_EQ(anchor->GetRelativeOffset(), glm::vec2(0.1f, 0.0f));
    EXPECT_EQ(anchor->GetPixelOffset(), glm::vec2(20.0f, -20.0f));

    auto* title = root->FindChild("UIPanelTest/Title")->GetComponent<UILabel>();
    // GetText keeps the markup as written, while the printed text has the tags removed.
    EXPECT_EQ(title->GetText(), "[FFEA00]Shop[-]");
    EXPECT_EQ(title->GetPrintedText(), "Shop");
    EXPECT_FLOAT_EQ(title->GetFontSize(), 32.0f);
    EXPECT_EQ(title->GetAlignment(), UITextAlignment::Center);
    EXPECT_FLOAT_EQ(title->GetMaxWidth(), 300.0f);
    EXPECT_FLOAT_EQ(title->GetLineSpacing(), 4.0f);
    // The label has no alpha attribute of its own here; 0.9 is the fourth number of its colour.
    EXPECT_FLOAT_EQ(title->GetAlpha(), 0.9f);
    EXPECT_EQ(title->GetDepth(), 2);

    auto* fill = root->FindChild("UIPanelTest/Fill")->GetComponent<UISprite>();
    EXPECT_EQ(fill->GetType(), UISpriteType::Filled);
    EXPECT_EQ(fill->GetFillDirection(), UIFillDirection::Vertical);
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.25f);
    EXPECT_TRUE(fill->GetInvert());
    // A single value fills both components, so this stands for 64 by 64.
    EXPECT_EQ(fill->GetSize(), glm::vec2(64.0f));
    EXPECT_EQ(fill->GetPivot(), glm::vec2(0.0f));
    EXPECT_EQ(root->FindChild("UIPanelTest/Frame")->GetComponent<UISprite>()->GetType(),
              UISpriteType::Sliced);

    auto* logo = root->FindChild("UIPanelTest/Logo")->GetComponent<UITexture>();
    EXPECT_EQ(logo->GetTexturePath(), "Sprites/UI/Logo");
    EXPECT_EQ(logo->GetUvRect(), glm::vec4(0.0f, 0.0f, 0.5f, 1.0f));
    EXPECT_EQ(logo->GetShader(), "lit");

    auto* buy = root->FindChild("UIPanelTest/BuyButton")->GetComponent<UIButton>();
    EXPECT_FALSE(buy->IsButtonEnabled());
    EXPECT_EQ(buy->GetState(), UIButtonState::Disabled);
    // BuyButton has no sprite of its own, so the button must find the one on its child
    // "Background", even though that child comes after the button in the XML. Being disabled, it
    // then replaces the child's "BtnUp" with "BtnGrey". The target must also accept hits, since
    // the touches meant for the button land on it.
    ASSERT_NE(buy->GetTargetSprite(), nullptr);
    EXPECT_EQ(buy->GetTargetSprite()->GetGameObject().GetName(), "Background");
    EXPECT_EQ(buy->GetTargetSprite()->GetSpriteName(), "BtnGrey");
    EXPECT_TRUE(buy->GetTargetSprite()->IsHitTestable());
    EXPECT_FLOAT_EQ(buy->GetPressScale(), 0.9f);

    auto* music = root->FindChild("UIPanelTest/Music")->GetComponent<UIToggle>();
    EXPECT_TRUE(music->GetValue());
    EXPECT_EQ(music->GetGroup(), 2);
    EXPECT_TRUE(music->GetCanBeNone());
    // No attribute names the check mark; the toggle finds it among its children. It is active
    // because value="true" has to be shown as soon as the object is built.
    ASSERT_NE(music->GetCheckMark(), nullptr);
    EXPECT_TRUE(music->GetCheckMark()->IsActiveSelf());

    GameObject* tip = root->FindChild("UIPanelTest/Tip");
    auto* floating = tip->GetComponent<UIFloatingText>();
    EXPECT_FLOAT_EQ(floating->GetLifetime(), 2.0f);
    EXPECT_FLOAT_EQ(floating->GetRiseDistance(), 80.0f);
    EXPECT_EQ(tip->GetComponent<TweenPosition>()->GetStyle(), UITweenStyle::PingPong);
    EXPECT_EQ(tip->GetComponent<TweenPosition>()->GetTo(), glm::vec3(0.0f, 50.0f, 0.0f));
}

// A misspelt setting must not cost the whole object. Every element below is valid as a component,
// and only the attribute values are wrong, so the components exist and the checked settings hold
// their defaults.
TEST(UiTemplates, UnreadableSettingsAreLoggedWithTheFileAndKeepDefaults) {
    Engine engine;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<object name="W">
        <UISprite type="tiled" fillAmount="lots"/>
        <UILabel alignment="justified"/>
        <TweenScale easing="wobble"/>
        <UIAnchor side="middle"/>
      </object>)"));
    LogCapture capture;
    // The last argument is the template name that the log messages must carry, so that a bad value
    // can be traced to its source.
    GameObject* o =
        engine.GetTemplates().InstantiateXml(doc.child("object"), nullptr, "UIPanel/Broken");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetComponent<UISprite>()->GetType(), UISpriteType::Simple);
    EXPECT_FLOAT_EQ(o->GetComponent<UISprite>()->GetFillAmount(), 1.0f);
    EXPECT_EQ(o->GetComponent<UILabel>()->GetAlignment(), UITextAlignment::Left);
    EXPECT_EQ(o->GetComponent<UIAnchor>()->GetSide(), UIAnchorSide::Center);
    // One line for each bad value: type, fillAmount, alignment, easing and side. UISprite has two,
    // so reading must go on after the first one fails. The exact count also catches a value that
    // is reported twice.
    ASSERT_EQ(capture.Lines().size(), 5u);
    for (const auto& line : capture.Lines()) {
        EXPECT_NE(line.text.find("UIPanel/Broken"), std::string::npos) << line.text;
    }
}
