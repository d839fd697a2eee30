/*
 * Builds a whole battle in memory that a test can step frame by frame and then inspect. StageRow
 * and GlobalRow each turn named settings into one table row, and SceneEngine lays those rows
 * beside the fixed tables, unit templates and clips it registers when constructed. Start() must
 * come first: it adds the tables, boots, fetches the managers, lays out the field and hands over
 * to Begin(), which creates the controller. Begin() may then be called again alone, keeping the
 * same managers and stored data for a further battle.
 */
#pragma once

// A headless battle with the real controller on small fixture tables: "GlobalScripts" with the
// frame's managers, the unit registry and the currencies, the battle scene's objects (castles
// with their labels, backdrops, the castle-defence zone), a stand-in battle panel that adds up
// its money and a stand-in result panel that notes what it is told. A test sets the stage row
// and the global record, then calls Start() to build the controller.

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/BattleScene.h"
#include "battle/CastleDefense.h"
#include "platform/fx/TextMesh.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/SpriteRenderer.h"
#include "profile/CurrencyManager.h"
#include "ui/IUIPanelResult.h"

namespace battle_test {

// Stands in for the result panel: notes each call.
class ResultPanel : public UIWindow, public IUIPanelResult {
public:
    ResultPanel() : UIWindow(IUIPanelResult::ClassWindowName) {}
    // The two-argument form is stored with state 0, so both forms share one list in the order they
    // arrive.
    void SetUIInfo(bool isSccess, int exp) override { calls.push_back({isSccess, exp, 0}); }
    void SetUIInfo(bool isSccess, int number, int state) override {
        calls.push_back({isSccess, number, state});
    }
    void ShowSkillPart() override { ++skillParts; }
    struct Call {
        bool win;
        int number;
        int state;
    };
    std::vector<Call> calls;
    int skillParts = 0;
};

// One stage row; the defaults make a quiet stage (no enemy before 1000 s, no reserves).
struct StageRow {
    int id = 5;
    float startTime = 1000.0f;
    // Text() writes every element as its own column, so this list and waves must keep exactly
    // seven entries; one more or fewer would shift all the columns after them.
    std::vector<float> intervals = std::vector<float>(7, 2.0f);
    // Each entry is one wave, written as unit ids joined by "|": "1|1|2" sends unit 1 twice, then
    // unit 2.
    std::vector<std::string> waves = std::vector<std::string>(7, "1");
    float wavetime = 30.0f;
    // The first reserve: the fraction of the enemy castle's blood at which it starts, its units in
    // the same "|" form, and the seconds between them. An interval of -1 turns the reserve off.
    float percent1 = 0.0f;
    std::string trigger1 = "-1";
    float interval1 = -1.0f;
    float percent2 = 0.0f;
    std::string trigger2 = "-1";
    float interval2 = -1.0f;
    int monsterCastal = 1000;
    int moneyLimit = 500;
    int moneyInit = 100;
    int experience = 100;
    // Applied once per earlier win of the stage, with {0} standing for the EXP so far: 100 becomes
    // 50 after one win and 25 after two, but never less than minimum.
    std::string reduce = "{0}*0.5";
    int minimum = 30;
    std::string skybox = "Scene1Sky";
    std::string background = "Scene1Background";
    std::string enemyCastle = "OrcCastal";
    std::string newActorInfo = "-1";
    // Id of the DropOutConfig row a win may pay out; -1 matches none of the rows that Start() lays
    // down.
    int dropOut = -1;

    // Columns are found by position, so the order here is the table's order. There are 49: 2, then
    // 7 intervals, 7 waves, 8 for timing, reserves and castle, 8 fillers and 17 closing values,
    // which must agree with Header(49) in Start().
    std::string Text() const {
        std::vector<std::string> c;
        c.push_back(std::to_string(id));
        c.push_back(MathEvaluate::FormatNumber(startTime));
        for (float f : intervals) {
            c.push_back(MathEvaluate::FormatNumber(f));
        }
        for (const std::string& w : waves) {
            c.push_back(w);
        }
        c.push_back(MathEvaluate::FormatNumber(wavetime));
        c.push_back(MathEvaluate::FormatNumber(percent1));
        c.push_back(trigger1);
        c.push_back(MathEvaluate::FormatNumber(interval1));
        c.push_back(MathEvaluate::FormatNumber(percent2));
        c.push_back(trigger2);
        c.push_back(MathEvaluate::FormatNumber(interval2));
        c.push_back(std::to_string(monsterCastal));
        // Fillers for columns no test varies; they keep everything after them in its place.
        for (int i = 0; i < 8; ++i) {
            c.push_back("1");
        }
        for (const std::string& s :
             {std::to_string(moneyLimit), std::to_string(moneyInit), std::string("30"),
              std::to_string(experience), reduce, std::to_string(minimum), std::string("0"),
              std::string("d"), skybox, background, std::string("Scene1Road"), enemyCastle,
              std::string("music"), newActorInfo, std::string("-1"), std::string("0"),
              std::to_string(dropOut)}) {
            c.push_back(s);
        }
        return frame_test::Row(c);
    }
};

// Settings of the one global record that tests vary. Text() puts them at columns 3, 4 and 10 of
// ten and fixes the rest, in step with Header(10) in Start().
struct GlobalRow {
    float moneyPerSecond = 60.0f;
    int actorCastal = 1000;
    int hardReduceBloodPersecond = 5;
    std::string Text() const {
        return frame_test::Row({"1", "1", MathEvaluate::FormatNumber(moneyPerSecond),
                                std::to_string(actorCastal), "2", "30", "1", "2", "4",
                                std::to_string(hardReduceBloodPersecond)});
    }
};

// Owns the engine for one test and keeps raw pointers into it, which stay null until Start() has
// run.
class SceneEngine {
public:
    explicit SceneEngine(std::unique_ptr<platform::PreferenceStore> prefs = nullptr)
        : fx(Options(std::move(prefs))) {
        // The names given here are the element names used in the panel templates below, so the two
        // must match for the components to be created.
        platform::ComponentFactory& f = fx.engine.GetFactory();
        f.Register<MoneyPanel>("MoneyPanel");
        f.Register<ResultPanel>("ResultPanel");
        fx.AddTemplate("UIPanel/UIPanelBattle",
                       R"(<object name="UIPanelBattle"><MoneyPanel/></object>)");
        fx.AddTemplate("UIPanel/UIPanelResult",
                       R"(<object name="UIPanelResult"><ResultPanel/></object>)");
        // Clip text is gathered over all units and loaded once, after the closing tag is added.
        // Die has two frames at 8 a second, so it lasts a quarter of a second.
        std::string clips = "<clips><clip name=\"Die\" fps=\"8\" wrap=\"once\"><frame "
                            "sprite=\"s\"/><frame sprite=\"s\"/></clip>";
        for (const char* p : {"Footman", "Robot"}) {
            fx.AddTemplate(std::string("Monster/") + p, UnitTemplate(p));
            clips += UnitClips(p);
        }
        fx.engine.GetClips().LoadText(clips + "</clips>", "battle scene fixture");
        fx.AddTemplate("Bullet/FallingParts", R"(<object name="FallingParts" position="0 2.35 8">
                                                   <object name="FallingStone">
                                                   <SpriteRenderer sprite="s"/></object></object>)");
        auto& res = fx.engine.GetResources();
        res.AddText("Config/ArmorTypeConfig",
                    frame_test::Header(5) + frame_test::Row({"1", "1", "1", "1", "1"}));
        // Header only: these tables exist but hold no records.
        res.AddText("Config/MonsterUpgradeConfig", frame_test::Header(11));
        res.AddText("Config/CastleUpgradeConfig", frame_test::Header(7));
        // Unit 1 a footman, 2 a second footman kind of row, 3 a big unit, 4 an unknown kind.
        std::string units = frame_test::Header(21);
        // Writes a 21-column row in which only the id, prefab (9th), speed (12th) and kind (14th)
        // differ between units.
        auto unit = [&](int id, const char* prefab, const char* kind, float speed) {
            units += frame_test::Row({std::to_string(id),
                                      "1",
                                      "1",
                                      "10",
                                      "0",
                                      "100",
                                      "0",
                                      "1",
                                      prefab,
                                      "1",
                                      "1",
                                      MathEvaluate::FormatNumber(speed),
                                      "0.5",
                                      kind,
                                      "1",
                                      "18",
                                      "10",
                                      "1",
                                      "-1",
                                      "0",
                                      "-1"});
        };
        unit(1, "Footman", "FootmanMonster", 0.5f);
        unit(2, "Footman", "FootmanMonster", 0.5f);
        // Differs from unit 1 only in id and prefab, so the prefab alone is what makes it the big
        // unit of the lane test.
        unit(3, "Robot", "FootmanMonster", 0.5f);
        // This kind must stay unknown: the test of bad wave pieces expects it to be reported and
        // left out.
        unit(4, "Footman", "NoSuchMonster", 0.5f);
        res.AddText("Config/MonsterConfig", units);
        res.AddText("Config/WishConfig", frame_test::Header(16));
    }

    // Lays the rows over the tables, boots and builds the battle scene of stage.id.
    void Start(const StageRow& stage, const GlobalRow& global = {},
               const std::vector<StageRow>& more = {}) {
        std::string stages = frame_test::Header(49) + stage.Text();
        // Extra rows let a later Begin() move to another stage without a new boot.
        for (const StageRow& s : more) {
            stages += s.Text();
        }
        auto& res = fx.engine.GetResources();
        res.AddText("Config/StageConfig", stages);
        res.AddText("Config/GameGlobalConfig", frame_test::Header(10) + global.Text());
        // The fourth column decides whether a part drops: 1 in row 1, 0 in row 2, so neither
        // outcome is left to chance. The part name in row 3 ends in a letter where the others end
        // in a number, which makes it the broken one.
        res.AddText("Config/DropOutConfig",
                    frame_test::Header(5) +
                        frame_test::Row({"1", "Part", "1SkillPart1", "1", "1"}) +
                        frame_test::Row({"2", "Never", "2SkillPart0", "0", "1"}) +
                        frame_test::Row({"43", "Diamond", "43SkillPart0", "1", "5"}) +
                        frame_test::Row({"3", "Broken", "1SkillPartX", "1", "1"}));
        fx.Boot();
        Globals& g = Globals::Instance();
        npc = fx.Manager<NPCManager>();
        // Globals is shared by the whole process, so each Start() points it at this engine's
        // managers, replacing those of an earlier engine.
        g.MNPCManager = npc->GetWeak<NPCManager>();
        currency = fx.Manager<CurrencyManager>();
        g.MCurrencyManager = currency->GetWeak<CurrencyManager>();
        data = fx.Manager<DataCenter>();
        fx.Manager<ScenesManager>()->SetSceneID(stage.id);
        // Fetched before the controller exists, so the panel is there to receive the starting
        // money.
        panel = dynamic_cast<MoneyPanel*>(fx.ui->GetUIPanel("UIPanelBattle"));
        // The field must stand before Begin(), because the controller dresses the castles,
        // backdrops and labels while it is being set up.
        BuildField();
        Begin(stage.id);
    }

    // A fresh controller for a stage (the last one goes): the next battle of the same run.
    void Begin(int stageId) {
        // The old controller goes at once rather than at the end of a frame, so two never run side
        // by side.
        if (battleObject) {
            fx.engine.DestroyImmediate(battleObject);
        }
        // Drops the last battle's result window, so Result() cannot return calls noted for the
        // battle before.
        fx.ui->DeleteWindow(IUIPanelResult::ClassWindowName, true);
        fx.Manager<ScenesManager>()->SetSceneID(stageId);
        battleObject = fx.engine.CreateObject(std::string(BattleScene::ObjectName));
        // Set-up happens within this call: tests read the starting money and castle labels
        // straight after Start(), with no frame in between.
        battle = battleObject->AddComponent<BattleScene>();
    }

    // Null while there is no result window, so a test checks the pointer before reading its calls.
    ResultPanel* Result() const {
        return dynamic_cast<ResultPanel*>(fx.ui->FindUIPanel(IUIPanelResult::ClassWindowName));
    }
    // The enemy units in creation order, by record id.
    std::vector<int> EnemyUnits() const {
        // Units whose weak handle has run out are skipped, so the list can get shorter during a
        // battle.
        std::vector<int> ids;
        for (const auto& e : npc->GetEnemyDictionary()) {
            if (const MonsterBase* m = e.monster.Get()) {
                ids.push_back(m->GetMonsterConfig().id);
            }
        }
        return ids;
    }
    std::string Label(const char* path) const {
        platform::GameObject* o = fx.engine.FindObject(path);
        auto* t = o ? o->GetComponent<platform::TextMesh>() : nullptr;
        return t ? t->GetText() : "<none>";
    }
    double Time() const { return fx.engine.GetTime().GameTime(); }

    // Owns the objects behind the pointers below. Begin() replaces battle and battleObject, so a
    // copy taken before it is left dangling.
    frame_test::FrameEngine fx;
    NPCManager* npc = nullptr;
    CurrencyManager* currency = nullptr;
    DataCenter* data = nullptr;
    MoneyPanel* panel = nullptr;
    BattleScene* battle = nullptr;
    platform::GameObject* battleObject = nullptr;
    platform::GameObject* actorCastle = nullptr;
    platform::GameObject* enemyCastle = nullptr;
    CastleDefense* zone = nullptr;

private:
    // Static because it runs while fx is still being constructed, before any member can be used.
    static frame_test::Options Options(std::unique_ptr<platform::PreferenceStore> prefs) {
        frame_test::Options o;
        o.managers = std::string(frame_test::DefaultManagers) + "<NPCManager/><CurrencyManager/>";
        if (prefs) {
            // A lambda that held the unique_ptr itself could not be copied; the shared pointer
            // makes it copyable. The store is moved out on the first call, so a second call would
            // return null.
            auto held =
                std::make_shared<std::unique_ptr<platform::PreferenceStore>>(std::move(prefs));
            o.prefs = [held] { return std::move(*held); };
        }
        return o;
    }

    void BuildField() {
        platform::Engine& e = fx.engine;
        auto castle = [&](const char* root, const char* name, const char* label, float x) {
            platform::GameObject* parent = e.CreateObject(root);
            // The root carries the position; the castle, its label and the particle point are
            // children at the root's origin. Tests can therefore read the castle's local height as
            // 0 until the controller changes it.
            parent->GetTransform().SetPosition({x, 0.0f, 1.0f});
            platform::GameObject* c = e.CreateObject(name, parent);
            c->SetTag(name);
            c->AddComponent<platform::SpriteRenderer>();
            auto* box = c->AddComponent<platform::BoxCollider>();
            box->SetSize({0.8f, 1.2f, 1.0f});
            // The box sits off centre, towards the middle of the field: for the player's castle at
            // 3.1 it is centred on 2.75 and spans 2.35 to 3.15.
            box->SetCenter({-0.35f, 0.4f, 0.0f});
            box->SetTrigger(true);
            e.CreateObject(label, parent)->AddComponent<platform::TextMesh>();
            e.CreateObject("BeAttackParticlePosition", parent);
            return c;
        };
        actorCastle = castle("ActorCastleRoot", "ActorCastle", "ActorBlood", 3.1f);
        enemyCastle = castle("EnemyCastleRoot", "EnemyCastle", "EnemyBlood", -3.1f);
        // Turns only the castle, not its label. The half turn also mirrors the box offset, so the
        // enemy box is centred on -2.75.
        enemyCastle->GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        for (const char* name : {"Sky", "Background", "Road", "FlagObj"}) {
            e.CreateObject(name)->AddComponent<platform::SpriteRenderer>();
        }
        platform::GameObject* z = e.CreateObject("CastleDefense");
        // The zone spans x 0.95 to 2.55, just in front of the player's castle, so 1.75 is inside
        // it and -2 is well outside.
        z->GetTransform().SetPosition({1.75f, 0.0f, 1.0f});
        auto* box = z->AddComponent<platform::BoxCollider>();
        box->SetSize({1.6f, 0.8f, 1.0f});
        box->SetTrigger(true);
        zone = z->AddComponent<CastleDefense>();
        platform::GameObject* marker = e.CreateObject("DefenseRange", z);
        marker->SetActive(false);
    }
};

} // namespace battle_test
