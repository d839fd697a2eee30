/*
 * Tests the UICommon helpers. ReplaceEnter is a pure text function and runs without an engine. The
 * others need the booted fixture: SetLabelLanguage depends on the language set in
 * DataTableManager, and RefreshCurrency on the panels registered with the UI manager.
 */
#include <string>

#include <gtest/gtest.h>

#include "FrameFixture.h"
#include "platform/log/Log.h"
#include "platform/ui/UILabel.h"
#include "ui/UICommon.h"
#include "ui/UIManager.h"
#include "ui/UIWindow.h"

namespace {

TEST(UICommonReplaceEnter, EscapedBreaksAndTableQuotes) {
    struct Case {
        const char* in;
        const char* out;
    };
    // The inputs hold a backslash followed by a letter, four characters for one break, and the
    // outputs hold the real two control characters. A lone quote is both the first and the last
    // character, so it must give an empty text and not lose two characters from a length of one.
    const Case cases[] = {
        {"plain", "plain"},
        {"one\\r\\ntwo", "one\r\ntwo"},
        {"a\\r\\nb\\r\\nc", "a\r\nb\r\nc"},
        {"\"quoted\"", "quoted"},
        {"\"line\\r\\nbreak\"", "line\r\nbreak"},
        // A leading quote drops the last character whatever it is.
        {"\"no closing quote", "no closing quot"},
        // Only a leading quote counts.
        {"tail quote\"", "tail quote\""},
        // Half an escape stays as it is.
        {"half\\r", "half\\r"},
        {"\\n alone", "\\n alone"},
        {"\"", ""},
        {"\"\"", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UICommon::ReplaceEnter(c.in), c.out) << c.in;
    }
}

// A panel that shows balances, and one that does not.
class BalancePanel : public UIWindow {
public:
    // The window name equals the template's name, because GetUIPanel finds the built panel by the
    // name it was asked for.
    BalancePanel() : UIWindow("UIPanelTestBalance") {}
    void OnCurrencyChanged() override { ++refreshes; }
    int refreshes = 0;
};
class PlainPanel : public UIWindow {
public:
    PlainPanel() : UIWindow("UIPanelTestPlain") {}
};

class UICommonTest : public ::testing::Test {
protected:
    UICommonTest() {
        fx.engine.GetFactory().Register<BalancePanel>("BalancePanel");
        fx.engine.GetFactory().Register<PlainPanel>("PlainPanel");
        fx.AddTemplate("UIPanel/UIPanelTestBalance",
                       R"(<object name="UIPanelTestBalance"><BalancePanel/></object>)");
        fx.AddTemplate("UIPanel/UIPanelTestPlain",
                       R"(<object name="UIPanelTestPlain"><PlainPanel/></object>)");
        fx.AddTemplate("EmptyGameObject", R"(<object name="EmptyGameObject"/>)");
        fx.Boot();
    }
    frame_test::FrameEngine fx;
};

TEST_F(UICommonTest, CreateEmptyObjBuildsTheEmptyTemplate) {
    platform::GameObject* o = UICommon::CreateEmptyObj();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetName(), "EmptyGameObject");
    EXPECT_EQ(o->GetAllComponents().size(), 0u);
    // Each call builds a new object, so a caller may change its carrier without touching
    // another's.
    EXPECT_NE(UICommon::CreateEmptyObj(), o);
}

TEST_F(UICommonTest, SetLabelLanguageReplacesTheWordIdByItsText) {
    platform::GameObject* button = fx.engine.CreateObject("Button", fx.ui->PanelParent());
    // The label sits on a child, so the object overload has to search below the button it is
    // given.
    platform::GameObject* child = fx.engine.CreateObject("Label", button);
    auto* label = child->AddComponent<platform::UILabel>();
    // The text is a word id. The fixture's word table turns 7 into EN7 for language 1 and JP7 for
    // language 2.
    label->SetText("7");
    fx.Manager<DataTableManager>()->MCurrentLanguage = 1;
    UICommon::SetLabelLanguage(*button);
    EXPECT_EQ(label->GetText(), "EN7");

    // The first call overwrote the id with its text, so the id has to be put back before the next
    // translation.
    label->SetText("7");
    fx.Manager<DataTableManager>()->MCurrentLanguage = 2;
    UICommon::SetLabelLanguage(*label);
    EXPECT_EQ(label->GetText(), "JP7");
}

TEST_F(UICommonTest, SetLabelLanguageOnAnObjectWithoutLabelSaysSo) {
    platform::GameObject* bare = fx.engine.CreateObject("Bare", fx.ui->PanelParent());
    platform::LogCapture log;
    UICommon::SetLabelLanguage(*bare);
    EXPECT_TRUE(log.Contains("Bare"));
}

TEST_F(UICommonTest, RefreshCurrencyWithNoPanelOpenBuildsNone) {
    platform::LogCapture log;
    UICommon::RefreshCurrency();
    // The refresh must go through the panels already registered. Asking for one by name would
    // build it and leave a child under a parent.
    EXPECT_EQ(fx.ui->PanelParent()->GetChildCount(), 0u);
    EXPECT_EQ(fx.ui->AnchorParent()->GetChildCount(), 0u);
    EXPECT_TRUE(fx.ui->RegisteredNames().empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0u);
}

TEST_F(UICommonTest, RefreshCurrencyReachesEveryRegisteredPanelOnce) {
    auto* balance = dynamic_cast<BalancePanel*>(fx.ui->GetUIPanel("UIPanelTestBalance"));
    ASSERT_NE(balance, nullptr);
    // This panel does not override OnCurrencyChanged, so the refresh also passes through the base
    // version.
    ASSERT_NE(fx.ui->GetUIPanel("UIPanelTestPlain"), nullptr);
    // Hidden panels keep their labels current too.
    balance->HideWindow(false);
    UICommon::RefreshCurrency();
    EXPECT_EQ(balance->refreshes, 1);
}

} // namespace
