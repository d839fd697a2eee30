#pragma once

// The battle fixture of tests/battle with the real battle panel on the shipped layout, the
// message strip, and small item, wish and word tables: unit 1 costs 10 (cooldown 1 s, owned),
// unit 5 costs 25 (cooldown 4 s, not owned until bought), unit 6 costs 25 (owned); unit 2 has
// 200 blood and 30 defence. Items: the money bag adds 50, kill all hits 150, castle repair 10.5,
// the castle defence hits 40 every 20 s. The money
// rate is 0 unless a test gives one, so money moves only by what the test does.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleSceneFixture.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "tables/DataTableManager.h"
#include "tables/StageConfig.h"
#include "ui/UIPanelLabelTip.h"
#include "ui/panels/UIPanelBattle.h"

namespace panel_test {

inline std::string ShippedLayout(const std::string& name) {
    std::ifstream in(std::string(CD_SOURCE_RESOURCES) + "/UIPanel/" + name + ".xml");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A stage row with its eight slot entries and its line-up mode.
inline std::string StageText(const battle_test::StageRow& row, const std::vector<int>& slots,
                             bool fixedLineUp) {
    std::string text = row.Text();
    text.pop_back();
    std::vector<std::string> cells;
    std::stringstream in(text);
    for (std::string cell; std::getline(in, cell, '\t');) {
        cells.push_back(cell);
    }
    for (int i = 0; i < 8; ++i) {
        cells[24 + i] = std::to_string(slots[i]);
    }
    cells[47] = fixedLineUp ? "1" : "0";
    return frame_test::Row(cells);
}

struct PanelSetup {
    int stage = 5;
    std::vector<int> slots = {1, 5, 6, -1, -1, -1, -1, -1};
    bool fixedLineUp = true;
    std::vector<int> lineUp = {-1, -1, -1, -1, -1, -1, -1, -1};
    float moneyPerSecond = 0.0f;
    int moneyInit = 100;
    int moneyLimit = 500;
    int doubleLevel = 0;
    float doublePercent = 0.0f;
    int costLevel = 0;
    float costPercent = 0.0f;
};

class BattlePanel {
public:
    explicit BattlePanel(const PanelSetup& setup = {}) {
        auto& res = s.fx.engine.GetResources();
        s.fx.AddTemplate("UIPanel/UIPanelBattle", ShippedLayout("UIPanelBattle"));
        s.fx.AddTemplate("UIPanel/UIPanelLabelTip",
                         R"(<object name="UIPanelLabelTip"><UIPanelLabelTip/>
                              <object name="Description"><UILabel/></object></object>)");
        s.fx.AddTemplate("EmptyGameObject", R"(<object name="EmptyGameObject"/>)");
        s.fx.AddTemplate("UIPanel/UIPanelResult", ShippedLayout("UIPanelResult"));
        for (const char* scene : {"BattleMap", "MenuScene"}) {
            res.AddText(std::string("Scenes/") + scene, "<scene/>");
        }
        std::string units = frame_test::Header(21);
        auto unit = [&](int id, int blood, int defense, int cost, int cd, int rmbBuy) {
            units += frame_test::Row({std::to_string(id),
                                      "1",
                                      "1",
                                      "10",
                                      std::to_string(defense),
                                      std::to_string(blood),
                                      "0",
                                      "1",
                                      "Footman",
                                      "1",
                                      "1",
                                      "0.0001",
                                      "0.5",
                                      "FootmanMonster",
                                      "1",
                                      "0",
                                      std::to_string(cost),
                                      std::to_string(cd),
                                      std::to_string(rmbBuy),
                                      "0",
                                      "-1"});
        };
        unit(1, 100, 0, 10, 1, -1);
        unit(2, 200, 30, 10, 1, -1);
        unit(5, 100, 0, 25, 4, 0);
        unit(6, 100, 0, 25, 4, -1);
        res.AddText("Config/MonsterConfig", units);
        res.AddText("Config/ItemConfig",
                    frame_test::Header(6) + frame_test::Row({"1", "bag", "0", "1", "0", "50"}) +
                        frame_test::Row({"2", "all", "0", "1", "150", "0"}) +
                        frame_test::Row({"4", "repair", "0", "1", "10.5", "0"}) +
                        frame_test::Row({"1001", "defence", "20", "1", "40", "0"}));
        auto wish = [](int id, float percent, const char* formula) {
            std::vector<std::string> c(16, "0");
            c[0] = std::to_string(id);
            c[14] = MathEvaluate::FormatNumber(percent);
            c[15] = formula;
            return frame_test::Row(c);
        };
        res.AddText("Config/WishConfig", frame_test::Header(16) +
                                             wish(3, setup.doublePercent, "{0}*2") +
                                             wish(4, setup.costPercent, "{0}*0.5"));
        std::string words = frame_test::Header(4);
        // The result panel's texts carry their placeholders, a quoted text and an escaped break.
        words += frame_test::Row({"228", "EXP {0}", "EXP {0}", "EXP {0}"});
        words += frame_test::Row({"230", "Drop: {0}", "Drop: {0}", "Drop: {0}"});
        words += frame_test::Row(
            {"229", R"("Lost\r\n"again")", R"("Lost\r\n"again")", R"("Lost\r\n"again")"});
        for (int id : {65,   205,  206,  207,  2533, 2543, 2514, 2515, 2516, 2517, 2525,
                       2528, 2542, 2800, 2801, 2802, 2803, 2804, 2805, 2806, 2807, 2808}) {
            std::string w = "W" + std::to_string(id);
            words += frame_test::Row({std::to_string(id), w, w, w});
        }
        res.AddText("Config/WordConfig", words);

        battle_test::StageRow row;
        row.moneyInit = setup.moneyInit;
        row.moneyLimit = setup.moneyLimit;
        battle_test::GlobalRow global;
        global.moneyPerSecond = setup.moneyPerSecond;
        // The fixture's own stage (id 99) starts the run; the stage under test joins the table
        // after it and the battle is built again on it, with the profile set up first.
        row.id = 99;
        s.Start(row, global);
        Globals::Instance().SetGlobalScripts(s.fx.global);
        row.id = setup.stage;
        s.fx.Manager<DataTableManager>()->GetConfig<StageConfig>()->Load(
            frame_test::Header(49) + StageText(row, setup.slots, setup.fixedLineUp));
        s.data->SetActorEquipList(setup.lineUp);
        s.data->SetDoubleLevel(setup.doubleLevel);
        s.data->SetCostLevel(setup.costLevel);
        Rebuild(setup.stage);
    }

    // A fresh battle panel and controller on the stage rows of the set-up.
    void Rebuild(int stageId) {
        s.fx.ui->DeleteWindow(UIPanelBattle::ClassWindowName, true);
        s.fx.Frames(1);
        s.Begin(stageId);
        s.fx.Frames(1);
        panel = dynamic_cast<UIPanelBattle*>(s.fx.ui->FindUIPanel(UIPanelBattle::ClassWindowName));
    }

    int ActorUnits() const { return static_cast<int>(s.npc->GetActorDictionary().size()); }
    std::string Tip() const {
        auto* tip = dynamic_cast<UIPanelLabelTip*>(s.fx.ui->FindUIPanel("UIPanelLabelTip"));
        return tip ? tip->GetDescription() : std::string();
    }
    platform::GameObject* Find(const char* name) const {
        platform::GameObject* root = &panel->GetGameObject();
        std::vector<platform::GameObject*> open{root};
        while (!open.empty()) {
            platform::GameObject* o = open.back();
            open.pop_back();
            if (o->GetName() == name) {
                return o;
            }
            for (const auto& c : o->GetChildren()) {
                open.push_back(c.get());
            }
        }
        return nullptr;
    }
    float TimeScale() const { return s.fx.engine.GetTime().TimeScale(); }

    battle_test::SceneEngine s;
    UIPanelBattle* panel = nullptr;
};

} // namespace panel_test
