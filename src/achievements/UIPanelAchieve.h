#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "achievements/AchieveBase.h"
#include "platform/object/Weak.h"
#include "ui/UIWindow.h"

namespace platform {
class GameObject;
class UILabel;
} // namespace platform

// The achievement panel: one entry per tier of every achievement it places (ids 8, 15, 16 and
// 22 have none), each carrying its kind component, and the mapping from achievement id to its
// entries that the engine's checks walk. The menu scene builds it hidden; it is never
// deactivated, only moved out of sight, so its entries keep running while it is hidden.
//
// Set in the layout: "mBackButton", "ItemRoot" (the parent of the entries) and the page
// controls "PrevButton", "NextButton", "PageLabel". The entries come from the template
// AchieveChildItem, RowsPerPage achievements (one row of tiers each) to a page.
class UIPanelAchieve : public UIWindow {
public:
    static constexpr std::string_view ClassWindowName = "UIPanelAchieve";
    static constexpr std::string_view AchieveChildItem = "UIPanel/AchieveChildItem";
    static constexpr int RowsPerPage = 6;
    UIPanelAchieve() : UIWindow(ClassWindowName) {}

    // Builds the entries from the achievement table and binds the buttons.
    void Init() override;
    // true: shown at (0, 0, -99); false: out of sight at (0, 5000, -99), still active.
    void HideWindow(bool hide) override;

    // Pages of entries.
    int Page() const { return mPage; }
    int PageCount() const;
    void ShowPage(int page);

    platform::Weak<platform::GameObject> mBackButton;
    platform::Weak<platform::GameObject> ItemRoot;
    std::map<int, std::vector<platform::Weak<AchieveBase>>> AchieveIDMapping;

protected:
    void OnCreate() override;

private:
    void BindClick(std::string_view child, void (UIPanelAchieve::*action)());
    void Back();
    void PreviousPage() { ShowPage(mPage - 1); }
    void NextPage() { ShowPage(mPage + 1); }

    // The entries of each placed achievement, in id order: one row of the pages each.
    std::vector<std::vector<platform::Weak<platform::GameObject>>> mRows;
    platform::Weak<platform::UILabel> mPageLabel;
    int mPage = 0;
};
