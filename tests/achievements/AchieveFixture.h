#pragma once

// The achievement engine on a headless engine: the shipped interface layouts and words, a
// small achievement table written here, the recording store that can refuse writes, and a
// "GlobalScripts" with the managers the engine, the entries and the panels call. The registry
// is filled by hand (no boot).

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "achievements/AchieveManager.h"
#include "achievements/UIPanelAchieve.h"
#include "achievements/UIPanelAchieveAlert.h"
#include "app/GameComponents.h"
#include "core/EventManager.h"
#include "core/Globals.h"
#include "frame/AudioManager.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"
#include "profile/CurrencyManager.h"
#include "profile/DataCenter.h"
#include "profile/LocalMethod.h"
#include "profile/ProfileFixture.h"
#include "tables/DataTableManager.h"
#include "ui/UIManager.h"

namespace achieve_test {

// Achievement rows: id, name, tiers, targets, reward type, rewards, kind.
struct Row {
    int id;
    std::string name;
    int tiers;
    std::string number;
    int rewardType;
    std::string rewardNumber;
    std::string scriptName;
};

// The shipped shape, three tiers each: ids 1-3 count, 5 pays items, 8 tallies listed units,
// 16 reads the sign-in streak, 23 is written by the purchases.
inline std::vector<Row> StandardRows() {
    return {
        {1, "Warlord {0}[FFFFFF]Win {1} battles[-]", 3, "2|5|9", 1, "500|2000|8000",
         "AchieveFightTimes"},
        {2, "Patron {0}[FFFFFF]Spend {1} diamonds[-]", 3, "50|300|1000", 2, "10|30|80",
         "AchieveCostDiamond"},
        {3, "Scholar {0}[FFFFFF]Spend {1} EXP[-]", 3, "100|500|900", 1, "7|8|9", "AchieveCostExp"},
        {5, "Warchief {0}[FFFFFF]Upgrade Orc units {1} times[-]", 3, "1|30|100", 4, "2|4|8",
         "AchieveOrcLevelUp"},
        {8, "Giant Slayer {0}[FFFFFF]Defeat {1} champions[-]", 3, "101|1005&10|50|200", 1, "1|2|3",
         "AchieveKillPointMonster"},
        {16, "Loyal {0}[FFFFFF]Sign in {1} days[-]", 3, "3|7|30", 2, "5|15|50",
         "AchieveContinuousLogin"},
        {23, "Kingmaker {0}[FFFFFF]Buy {1} units[-]", 3, "1|8|16", 2, "5|20|50",
         "AchieveBuyWholeRace"}};
}

inline std::string AchieveTable(const std::vector<Row>& rows) {
    std::string text = profile_test::Header(8);
    // Ids 1 to the highest are all present, as the panel expects; the gaps are plain rows.
    int highest = 0;
    for (const Row& r : rows) {
        highest = std::max(highest, r.id);
    }
    for (int id = 1; id <= highest; ++id) {
        auto it = std::find_if(rows.begin(), rows.end(), [id](const Row& r) { return r.id == id; });
        Row r = it != rows.end() ? *it : Row{id,  "Filler {0}[FFFFFF]{1}[-]", 1, "5", 1,
                                             "1", "AchieveShareCounts"};
        text +=
            profile_test::Row({std::to_string(r.id), r.name, std::to_string(r.tiers), r.number,
                               std::to_string(r.rewardType), r.rewardNumber, "2601", r.scriptName});
    }
    return text;
}

inline constexpr const char* Scene = R"(<scene>
  <object name="UIRoot">
    <UIRoot/>
    <object name="UIRootCamera"><Camera orthographicSize="1"/></object>
    <object name="UIContainer"/>
    <object name="UIRootAnchor"/>
  </object>
  <object name="GlobalScripts">
    <DataTableManager/>
    <DataCenter/>
    <CurrencyManager/>
    <LocalMethod/>
    <UIManager/>
    <AudioManager/>
    <AchieveManager/>
  </object>
</scene>)";

// A game of its own per test, on the given store (a new recording store by default). Boot
// builds the start scene and runs its first frame, when the engine subscribes.
class AchieveGame {
public:
    explicit AchieveGame(std::unique_ptr<platform::PreferenceStore> store = nullptr,
                         const std::vector<Row>& rows = StandardRows())
        : mEngine(profile_test::Tables::Standard(), CD_SOURCE_RESOURCES, std::move(store)) {
        EventManager::UnsubscribeAll();
        platform::Engine& e = mEngine.engine;
        RegisterGameComponents(e.GetFactory());
        if (!rows.empty()) {
            e.GetResources().AddText("Config/AchieveConfig", AchieveTable(rows));
        } else {
            std::ifstream shipped(std::string(CD_SOURCE_RESOURCES) + "/Config/AchieveConfig.txt");
            e.GetResources().AddText("Config/AchieveConfig",
                                     std::string(std::istreambuf_iterator<char>(shipped), {}));
        }
        // The shipped words: the labels and the notice are made of them.
        std::ifstream words(std::string(CD_SOURCE_RESOURCES) + "/Config/WordConfig.txt");
        e.GetResources().AddText("Config/WordConfig",
                                 std::string(std::istreambuf_iterator<char>(words), {}));
        e.GetResources().AddText("Scenes/SceneStart", Scene);
        e.GetScenes().SetBuildList({"SceneStart"});
        Globals::Instance() = Globals();
        Globals::Instance().MIsDebug = false;
    }
    ~AchieveGame() { EventManager::UnsubscribeAll(); }

    void Boot() {
        platform::Engine& e = mEngine.engine;
        e.GetScenes().LoadScene("SceneStart");
        platform::GameObject* global = e.FindObject("GlobalScripts");
        Globals& g = Globals::Instance();
        Fill(global, g.MDataTableManager);
        Fill(global, g.MDataCenter);
        Fill(global, g.MCurrencyManager);
        Fill(global, g.MLocalMethod);
        Fill(global, g.MUIManager);
        Fill(global, g.MAudioManager);
        Fill(global, g.MAchieveManager);
        Frames(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            mEngine.engine.RunFrame();
        }
    }

    platform::Engine& Engine() { return mEngine.engine; }
    profile_test::RecordingStore& Store() { return mEngine.Store(); }
    AchieveManager& Achieve() { return *Globals::Instance().MAchieveManager.Get(); }
    CurrencyManager& Currency() { return *Globals::Instance().MCurrencyManager.Get(); }
    DataCenter& Data() { return *Globals::Instance().MDataCenter.Get(); }
    UIManager& UI() { return *Globals::Instance().MUIManager.Get(); }
    // The achievement panel as the menu scene builds it: hidden, its entries run on the next
    // frame.
    UIPanelAchieve* MenuPanel() {
        UIPanelAchieve* panel = UI().GetUIPanel<UIPanelAchieve>(true);
        if (panel) {
            panel->HideWindow(false);
        }
        Frames(1);
        return panel;
    }
    AchieveBase* Entry(int id, int tier) {
        auto* panel = dynamic_cast<UIPanelAchieve*>(UI().FindUIPanel("UIPanelAchieve"));
        if (!panel || !panel->AchieveIDMapping.count(id)) {
            return nullptr;
        }
        auto& entries = panel->AchieveIDMapping[id];
        return tier < static_cast<int>(entries.size()) ? entries[tier].Get() : nullptr;
    }
    UIPanelAchieveAlert* Alert() {
        return dynamic_cast<UIPanelAchieveAlert*>(UI().FindUIPanel("UIPanelAchieveAlert"));
    }

private:
    template <class T> static void Fill(platform::GameObject* global, platform::Weak<T>& field) {
        T* c = global ? global->GetComponent<T>() : nullptr;
        field = c ? c->template GetWeak<T>() : platform::Weak<T>();
    }

    profile_test::ProfileEngine mEngine;
};

} // namespace achieve_test
