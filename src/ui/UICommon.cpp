/*
 * Gathers small helpers for panels: making an empty object, translating a label, cleaning table
 * text and refreshing currency displays. The managers are fetched from Globals on each call and
 * checked before use, since they may be absent. Where a helper has two forms, the first finds the
 * target and hands it to the second.
 */
#include "ui/UICommon.h"

#include "core/Globals.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/UILabel.h"
#include "tables/DataTableManager.h"
#include "ui/UIManager.h"

platform::GameObject* UICommon::CreateEmptyObj() {
    platform::Engine* engine = Globals::Instance().GetEngine();
    // The engine set in Globals comes first; the window manager's engine is the fallback.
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
    // The label's own text is the lookup key and is overwritten, so a second call would look up
    // the translated text instead of the id.
    uilabel.SetText(tables->GetWordText(uilabel.GetText()));
}

std::string UICommon::ReplaceEnter(std::string_view temp) {
    std::string out;
    out.reserve(temp.size());
    // Four visible characters, not the two control characters CR and LF.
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
    UIManager* ui = Globals::Instance().MUIManager.Get();
    if (!ui) {
        return;
    }
    // By name, looked up again each time: a refresh may close a panel.
    for (const std::string& name : ui->RegisteredNames()) {
        // Null when an earlier panel's refresh has closed this one.
        if (UIWindow* panel = ui->FindUIPanel(name)) {
            panel->OnCurrencyChanged();
        }
    }
}
