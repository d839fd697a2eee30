/*
 * Builds the achievement panel from the achievement table and pages through its entries. OnCreate
 * keeps weak handles to the layout parts; Init then creates one entry per tier, gives each the
 * kind component its record names, and files it twice: in AchieveIDMapping by achievement id and
 * in mRows by display order. ShowPage works from mRows, moving entries between their places and a
 * far-off height. OnCreate has to run before Init, since Init builds nothing without ItemRoot.
 */
#include "achievements/UIPanelAchieve.h"

#include <algorithm>

#include "core/Globals.h"
#include "frame/AudioManager.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "tables/AchieveConfig.h"
#include "tables/DataTableManager.h"
#include "ui/UICommon.h"

using platform::GameObject;

namespace {

// Where the tiers of a row stand, and the rows of a page, in design pixels.
constexpr float ColumnX[] = {-382.0f, 0.0f, 382.0f};
// With RowStep 88 the six rows of a page stand at 214, 126, 38, -50, -138 and -226.
constexpr float FirstRowY = 214.0f;
constexpr float RowStep = 88.0f;
// Entries of other pages wait here, far outside the screen but active.
constexpr float OffPageY = 20000.0f;
constexpr const char* TierSprites[] = {"AchieveBronze", "AchieveSilver", "AchieveGold"};

} // namespace

void UIPanelAchieve::OnCreate() {
    if (GameObject* o = FindLayoutChild("mBackButton")) {
        mBackButton = o->GetWeak();
    }
    if (GameObject* o = FindLayoutChild("ItemRoot")) {
        ItemRoot = o->GetWeak();
    }
    if (auto* label = FindLayoutComponent<platform::UILabel>("PageLabel")) {
        mPageLabel = label->GetWeak<platform::UILabel>();
    }
}

void UIPanelAchieve::BindClick(std::string_view child, void (UIPanelAchieve::*action)()) {
    auto* button = FindLayoutComponent<platform::UIButton>(child);
    if (!button) {
        platform::Log::Error("UIPanelAchieve: the layout has no button " + std::string(child));
        return;
    }
    // The click holds a weak handle, so one that arrives after the panel is gone does nothing
    // instead of calling into a destroyed object.
    platform::Weak<UIPanelAchieve> self = GetWeak<UIPanelAchieve>();
    button->AddClick([self, action] {
        if (UIPanelAchieve* panel = self.Get()) {
            (panel->*action)();
        }
    });
}

void UIPanelAchieve::Init() {
    // Emptied before the checks below, so a start that fails leaves no handles from an earlier
    // one.
    AchieveIDMapping.clear();
    mRows.clear();
    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    GameObject* root = ItemRoot.Get();
    if (!tables || !root) {
        platform::Log::Error("UIPanelAchieve: no tables or no ItemRoot; no entries are built");
        return;
    }
    if (GameObject* title = FindLayoutChild("Title")) {
        UICommon::SetLabelLanguage(*title);
    }
    // Runs on across achievements, so names start at AchieveItem101 and do not restart per row. A
    // tier dropped further down has already used up its number.
    int n = 101;
    const int count = tables->GetAchieveCount();
    for (int id = 1; id <= count; ++id) {
        if (id == 8 || id == 15 || id == 16 || id == 22) {
            continue;
        }
        const AchieveStruct* record = tables->GetAchieveConfig(id);
        if (!record) {
            platform::Log::Error("AchieveConfig: no record " + std::to_string(id) +
                                 " among the first " + std::to_string(count) + "; it is skipped");
            continue;
        }
        std::vector<platform::Weak<GameObject>> row;
        for (int tier = 0; tier < record->totalNumber; ++tier) {
            GameObject* entry = GetEngine().Instantiate(AchieveChildItem, root);
            if (!entry) {
                return;
            }
            entry->SetName("AchieveItem" + std::to_string(n++));
            auto* kind = dynamic_cast<AchieveBase*>(entry->AddComponent(record->scriptName));
            if (!kind) {
                platform::Log::Error("AchieveConfig record " + std::to_string(id) +
                                     " field scriptName: \"" + record->scriptName +
                                     "\" is no achievement kind");
                // Without a kind the entry could not be checked, so it is taken out from under
                // ItemRoot; the remaining tiers are still tried.
                GetEngine().DestroyImmediate(entry);
                continue;
            }
            // Record and tier are set before the kind enters AchieveIDMapping, so whoever walks
            // the mapping finds both in place.
            kind->AchieveAttribute = record;
            kind->AchieveNumberIndex = tier;
            if (GameObject* icon = entry->FindChild("Icon")) {
                if (auto* sprite = icon->GetComponent<platform::UISprite>()) {
                    sprite->SetSpriteName(TierSprites[std::min(tier, 2)]);
                }
            }
            AchieveIDMapping[id].push_back(kind->GetWeak<AchieveBase>());
            row.push_back(entry->GetWeak());
        }
        mRows.push_back(std::move(row));
    }
    BindClick("mBackButton", &UIPanelAchieve::Back);
    BindClick("PrevButton", &UIPanelAchieve::PreviousPage);
    BindClick("NextButton", &UIPanelAchieve::NextPage);
    ShowPage(0);
}

int UIPanelAchieve::PageCount() const {
    // Rounds up: 18 rows give 23 / 6 = 3 pages, 21 rows give 26 / 6 = 4. No rows give 5 / 6 = 0,
    // raised to 1 so that the clamp in ShowPage keeps a valid range.
    return std::max(1, (static_cast<int>(mRows.size()) + RowsPerPage - 1) / RowsPerPage);
}

void UIPanelAchieve::ShowPage(int page) {
    // PreviousPage and NextPage pass mPage - 1 and mPage + 1 unchecked; the clamp keeps them on
    // the first or last page.
    mPage = std::clamp(page, 0, PageCount() - 1);
    for (size_t r = 0; r < mRows.size(); ++r) {
        bool shown = static_cast<int>(r) / RowsPerPage == mPage;
        // Row 7, for example, is on page 7 / 6 = 1 in place 7 % 6 = 1, so y = 214 - 88 = 126.
        float y = FirstRowY - static_cast<float>(static_cast<int>(r) % RowsPerPage) * RowStep;
        for (size_t t = 0; t < mRows[r].size(); ++t) {
            if (GameObject* entry = mRows[r][t].Get()) {
                float x = ColumnX[std::min<size_t>(t, 2)];
                entry->GetTransform().SetLocalPosition({x, shown ? y : OffPageY, 0.0f});
            }
        }
    }
    if (platform::UILabel* label = mPageLabel.Get()) {
        label->SetText(std::to_string(mPage + 1) + " / " + std::to_string(PageCount()));
    }
    for (auto [name, enabled] : {std::pair<std::string_view, bool>{"PrevButton", mPage > 0},
                                 {"NextButton", mPage + 1 < PageCount()}}) {
        if (auto* button = FindLayoutComponent<platform::UIButton>(name)) {
            button->SetButtonEnabled(enabled);
        }
    }
}

void UIPanelAchieve::HideWindow(bool hide) {
    GetGameObject().SetActive(true);
    GetGameObject().GetTransform().SetLocalPosition({0.0f, hide ? 0.0f : 5000.0f, -99.0f});
}

void UIPanelAchieve::Back() {
    if (AudioManager* audio = Globals::Instance().MAudioManager.Get()) {
        audio->PlayNormalSound();
    }
    // False is the value that puts the panel out of sight.
    HideWindow(false);
}
