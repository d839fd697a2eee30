/*
 * Looks up the help panel's controls, binds their clicks and swaps the topic text inside one
 * shared description label. OnCreate fills the weak references that Init and ShowTopic read, so it
 * has to run first. A control missing from the layout leaves its reference empty, and the later
 * steps skip it.
 */
#include "ui/panels/UIPanelGameHelp.h"

#include <algorithm>
#include <string>

#include "core/Globals.h"
#include "tables/DataTableManager.h"
#include "ui/UICommon.h"
#include "ui/UIManager.h"
#include "ui/UIPanelLoginBackground.h"

void UIPanelGameHelp::OnCreate() {
    if (auto* button = FindLayoutComponent<platform::UIButton>("mBackButton")) {
        mBackButton = button->GetWeak<platform::UIButton>();
    }
    for (int k = 1; k <= TopicCount; ++k) {
        if (auto* button = FindLayoutComponent<platform::UIButton>("mButton" + std::to_string(k))) {
            mButtons[k - 1] = button->GetWeak<platform::UIButton>();
        }
    }
    if (auto* label = FindLayoutComponent<platform::UILabel>("mDescription")) {
        mDescription = label->GetWeak<platform::UILabel>();
    }
    if (auto* label = FindLayoutComponent<platform::UILabel>("mTitle")) {
        mTitle = label->GetWeak<platform::UILabel>();
    }
}

void UIPanelGameHelp::Init() {
    if (platform::UILabel* title = mTitle.Get()) {
        UICommon::SetLabelLanguage(*title);
    }
    if (platform::UIButton* back = mBackButton.Get()) {
        UICommon::SetLabelLanguage(back->GetGameObject());
        back->AddClick([this] { OnBackButton(); });
    }
    for (int k = 1; k <= TopicCount; ++k) {
        if (platform::UIButton* button = mButtons[k - 1].Get()) {
            UICommon::SetLabelLanguage(button->GetGameObject());
            // k is captured by value, so each handler keeps its own topic number after the loop
            // ends.
            button->AddClick([this, k] { ShowTopic(k); });
        }
    }
    // The panel never opens on an empty page.
    ShowTopic(1);
}

void UIPanelGameHelp::ShowTopic(int k) {
    platform::UILabel* description = mDescription.Get();
    DataTableManager* tables = Globals::Resolve(Globals::Instance().MDataTableManager, *this);
    // An out-of-range topic or a missing table leaves the text already on show untouched.
    if (!description || !tables || k < 1 || k > TopicCount) {
        return;
    }
    std::string text = tables->GetWordText(TitleWordID + k);
    // remove shifts the kept characters to the front and erase cuts off the leftover tail.
    text.erase(std::remove(text.begin(), text.end(), '"'), text.end());
    description->SetText(UICommon::ReplaceEnter(text));
}

void UIPanelGameHelp::OnBackButton() {
    // The manager is fetched before Close, so nothing after the closing needs this panel.
    UIManager* ui = Globals::Resolve(Globals::Instance().MUIManager, *this);
    Close();
    if (!ui) {
        return;
    }
    if (auto* background = dynamic_cast<UIPanelLoginBackground*>(
            ui->FindUIPanel(UIPanelLoginBackground::ClassWindowName))) {
        background->ChangeLoginBackgroundShader(true);
    }
}
