/*
 * Clicks the buttons of the login and help panels and reads back which panels remain, which shader
 * the backdrop uses and which scene was loaded. Each test boots its own engine through MenuPanels,
 * then opens the login panel and its backdrop in the login state. Tests that close a panel look it
 * up by name afterwards instead of going through the stored pointer.
 */
#include <string>

#include <gtest/gtest.h>

#include "MenuPanelsFixture.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"
#include "ui/UIPanelLoginBackground.h"
#include "ui/panels/UIPanelGameHelp.h"
#include "ui/panels/UIPanelLogin.h"

namespace {

using menu_test::MenuPanels;

class UIPanelLoginTest : public ::testing::Test {
protected:
    UIPanelLoginTest() {
        // MenuPanels has just left the state at GAME_STATE_SELECTSCENE, so it is moved to login
        // before either panel is created.
        GameStatusManager::Instance().SetGameState(GameState::GAME_STATE_LOGIN);
        login = m.UI().GetUIPanel<UIPanelLogin>();
        background = m.UI().GetUIPanel<UIPanelLoginBackground>(true);
    }
    std::string Shader() const { return background->mBackground->GetShader(); }

    MenuPanels m;
    UIPanelLogin* login = nullptr;
    UIPanelLoginBackground* background = nullptr;
};

TEST_F(UIPanelLoginTest, LayoutBindsEveryButtonAndCaptionsThemInTheCurrentLanguage) {
    ASSERT_NE(login, nullptr);
    for (auto* field : {&login->mLoginButton, &login->mRateButton, &login->mWeiboButton,
                        &login->mGameHelp, &login->mGetDiamondButton}) {
        EXPECT_NE(field->Get(), nullptr);
    }
    auto* tables = m.fx.Manager<DataTableManager>();
    struct Caption {
        platform::Weak<platform::UIButton>* button;
        int word;
    };
    for (Caption c : {Caption{&login->mLoginButton, 113}, Caption{&login->mGameHelp, 112},
                      Caption{&login->mGetDiamondButton, 132}}) {
        auto* label =
            (*c.button)->GetGameObject().FindChild("Label")->GetComponent<platform::UILabel>();
        EXPECT_EQ(label->GetText(), tables->GetWordText(c.word)) << c.word;
        // The check above would also pass if both sides were the bare id. Word 113 is stored as
        // CN113, EN113 and JP113, so a real caption cannot read 113.
        EXPECT_NE(label->GetText(), std::to_string(c.word));
    }
}

TEST_F(UIPanelLoginTest, LoginButtonClosesBothPanelsAndGoesToTheMenu) {
    MenuPanels::Click(login->mLoginButton);
    EXPECT_FALSE(m.UI().HasUIPanel("UIPanelLogin"));
    EXPECT_FALSE(m.UI().HasUIPanel("UIPanelLoginBackground"));
    EXPECT_EQ(m.FinishSceneChange(), "MenuScene");
    EXPECT_EQ(m.State(), GameState::GAME_STATE_SELECTSCENE);
}

TEST_F(UIPanelLoginTest, HelpDimsTheBackdropAndItsBackButtonLightsItAgain) {
    ASSERT_EQ(Shader(), "lit");
    MenuPanels::Click(login->mGameHelp);
    auto* help = dynamic_cast<UIPanelGameHelp*>(m.UI().FindUIPanel("UIPanelGameHelp"));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->GetGameObject().GetParent(), m.UI().AnchorParent());
    EXPECT_EQ(Shader(), "unlit");
    MenuPanels::Click(help->mBackButton);
    EXPECT_FALSE(m.UI().HasUIPanel("UIPanelGameHelp"));
    EXPECT_EQ(Shader(), "lit");
    EXPECT_TRUE(m.UI().HasUIPanel("UIPanelLogin"));
    EXPECT_EQ(m.FinishSceneChange(), "");
}

TEST_F(UIPanelLoginTest, HelpBackWithoutTheBackdropOnlyCloses) {
    MenuPanels::Click(login->mGameHelp);
    auto* help = dynamic_cast<UIPanelGameHelp*>(m.UI().FindUIPanel("UIPanelGameHelp"));
    // Closed while help is open, so the back button finds no backdrop to light again. Shader()
    // reads through this pointer and is not called after this.
    background->CloseWithNoAnimation();
    MenuPanels::Click(help->mBackButton);
    EXPECT_FALSE(m.UI().HasUIPanel("UIPanelGameHelp"));
    EXPECT_FALSE(m.UI().HasUIPanel("UIPanelLoginBackground"));
}

TEST_F(UIPanelLoginTest, HelpTopicsShowTheirWordsWithoutQuotesAndWithRealLineBreaks) {
    auto* help = m.UI().GetUIPanel<UIPanelGameHelp>(true);
    ASSERT_NE(help, nullptr);
    // Row 280 is stored in quotes with its line break spelled out as backslash escapes; the label
    // must drop the quotes and hold a real CR LF.
    ASSERT_NE(help->mDescription.Get(), nullptr);
    // It opens on the first topic.
    EXPECT_EQ(help->mDescription->GetText(), "Topic 280\r\nline");
    auto* tables = m.fx.Manager<DataTableManager>();
    EXPECT_EQ(help->mTitle->GetText(), tables->GetWordText(279));
    for (int k = 1; k <= UIPanelGameHelp::TopicCount; ++k) {
        ASSERT_NE(help->mButtons[k - 1].Get(), nullptr) << k;
        auto* caption = help->mButtons[k - 1]
                            ->GetGameObject()
                            .FindChild("Label")
                            ->GetComponent<platform::UILabel>();
        EXPECT_FALSE(caption->GetText().empty()) << k;
        // Position 0 means the first character is not a digit, so a caption that shows a bare word
        // id fails.
        EXPECT_EQ(caption->GetText().find_first_not_of("0123456789"), 0u) << k;
        MenuPanels::Click(help->mButtons[k - 1]);
        // Button k shows word 279 + k: the first gives 280, and an eighth gives 287, the last
        // topic row the fixture stores.
        EXPECT_EQ(help->mDescription->GetText(), "Topic " + std::to_string(279 + k) + "\r\nline");
    }
}

} // namespace
