#include "ui/UICommon.h"

#include "core/Globals.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/UILabel.h"
#include "tables/DataTableManager.h"
#include "ui/UIManager.h"

// The panels with currency displays join the refresh as their classes are written.
#if __has_include("ui/UIPanelWish.h")
#include "ui/UIPanelWish.h"
#define CD_HAS_PANEL_WISH 1
#endif
#if __has_include("ui/UIPanelBattleMap.h")
#include "ui/UIPanelBattleMap.h"
#define CD_HAS_PANEL_BATTLE_MAP 1
#endif
#if __has_include("ui/UIPanelMonsterUpgrade.h")
#include "ui/UIPanelMonsterUpgrade.h"
#define CD_HAS_PANEL_MONSTER_UPGRADE 1
#endif
#if __has_include("ui/UIPanelShop.h")
#include "ui/UIPanelShop.h"
#define CD_HAS_PANEL_SHOP 1
#endif

namespace {

// A registered panel of a class; none when absent (nothing is built).
template <class T> T* Registered(UIManager* ui) {
    return ui ? dynamic_cast<T*>(ui->FindUIPanel(T::ClassWindowName)) : nullptr;
}

} // namespace

platform::GameObject* UICommon::CreateEmptyObj() {
    platform::Engine* engine = Globals::Instance().GetEngine();
    if (!engine) {
        if (UIManager* ui = Globals::Instance().MUIManager.Get()) {
            engine = &ui->GetEngine();
        }
    }
    if (!engine) {
        platform::Log::Error("UICommon.CreateEmptyObj: no engine");
        return nullptr;
    }
    return CreateEmptyObj(*engine);
}

platform::GameObject* UICommon::CreateEmptyObj(platform::Engine& engine) {
    return engine.Instantiate("EmptyGameObject");
}

void UICommon::SetLabelLanguage(platform::GameObject& obj) {
    platform::GameObject* child = obj.FindChild("Label");
    platform::UILabel* label = child ? child->GetComponent<platform::UILabel>() : nullptr;
    if (!label) {
        platform::Log::Error("SetLabelLanguage: " + obj.GetName() +
                             " has no child label \"Label\"");
        return;
    }
    SetLabelLanguage(*label);
}

void UICommon::SetLabelLanguage(platform::UILabel& uilabel) {
    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    if (!tables) {
        return;
    }
    uilabel.SetText(tables->GetWordText(uilabel.GetText()));
}

std::string UICommon::ReplaceEnter(std::string_view temp) {
    std::string out;
    out.reserve(temp.size());
    constexpr std::string_view escaped = "\\r\\n";
    for (size_t i = 0; i < temp.size();) {
        if (temp.substr(i, escaped.size()) == escaped) {
            out += "\r\n";
            i += escaped.size();
        } else {
            out += temp[i];
            ++i;
        }
    }
    if (!out.empty() && out.front() == '"') {
        out.erase(0, 1);
        if (!out.empty()) {
            out.pop_back();
        }
    }
    return out;
}

void UICommon::RefreshCurrency() {
    [[maybe_unused]] UIManager* ui = Globals::Instance().MUIManager.Get();
#ifdef CD_HAS_PANEL_WISH
    if (auto* p = Registered<UIPanelWish>(ui)) {
        p->RefreshCurrency();
    }
#endif
#ifdef CD_HAS_PANEL_BATTLE_MAP
    if (auto* p = Registered<UIPanelBattleMap>(ui)) {
        p->RefreshText();
    }
#endif
#ifdef CD_HAS_PANEL_MONSTER_UPGRADE
    if (auto* p = Registered<UIPanelMonsterUpgrade>(ui)) {
        p->RefreshText();
    }
#endif
#ifdef CD_HAS_PANEL_SHOP
    if (auto* p = Registered<UIPanelShop>(ui)) {
        p->RefreshTextInfo();
    }
#endif
}
