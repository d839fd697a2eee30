#pragma once

// A headless battle on small fixture tables: "GlobalScripts" with the frame's managers and the
// unit registry, a battle controller stand-in that notes castle hits, two castles, a stand-in
// battle panel that notes the money it is paid, unit templates and clips laid over the
// resources. Tests add unit rows of their own with Unit().

#include <string>
#include <vector>

#include "battle/BattleLayers.h"
#include "battle/BattleScene.h"
#include "battle/MonsterBase.h"
#include "battle/NPCManager.h"
#include "platform/anim/ClipLibrary.h"
#include "platform/physics/BoxCollider.h"
#include "ui/FrameFixture.h"
#include "ui/IUIPanelBattle.h"
#include "ui/UIWindow.h"

namespace battle_test {

// Stands in for the battle panel: adds up the money it is paid.
class MoneyPanel : public UIWindow, public IUIPanelBattle {
public:
    MoneyPanel() : UIWindow(IUIPanelBattle::ClassWindowName) {}
    void UpdateMoney(float number, bool isInit) override {
        money = isInit ? number : money + number;
        ++payments;
    }
    void ChangePanel() override {}
    float GetMoney() const override { return money; }
    SlotState GetSlotState(int /*slot*/) const override { return {}; }
    float money = 0.0f;
    int payments = 0;
};

// Stands in for the battle controller: castle blood only (no set-up, no frame of its own), each
// hit noted with its frame.
class CastleScene : public BattleScene {
public:
    void Awake() override {}
    void Start() override {}
    void Update() override {}
    void SetActorCastalBlood(int num, bool IsInit) override {
        BattleScene::SetActorCastalBlood(num, IsInit);
        actorHits.push_back({num, GetEngine().GetTime().FrameCount()});
    }
    void SetEnemyCastalBlood(int num, bool IsInit) override {
        BattleScene::SetEnemyCastalBlood(num, IsInit);
        enemyHits.push_back({num, GetEngine().GetTime().FrameCount()});
    }
    struct Hit {
        int num;
        uint64_t frame;
    };
    std::vector<Hit> actorHits;
    std::vector<Hit> enemyHits;
};

// One unit row of the table; the defaults make a plain melee unit.
struct UnitRow {
    int id = 1;
    float attack = 10.0f;
    float defense = 0.0f;
    float blood = 100.0f;
    std::string skill = "0";
    std::string prefabName = "Footman";
    int attackType = 1;
    int defenseType = 1;
    float moveSpeed = 0.5f;
    float attackRange = 0.5f;
    std::string monsterClass = "FootmanMonster";
    float attackInterval = 1.0f;
    int dieMoney = 18;
    int rmbBuy = -1;
};

// A unit template as the shipped ones are built: body box and rigid body on the root, the
// trigger box child (its centre ahead of the unit, as the shipped ones are generated for their
// table range), effect anchors and a shadow.
inline std::string UnitTemplate(const std::string& prefab, float rangeCenter = -0.25f) {
    return "<object name=\"" + prefab + "\"><SpriteRenderer sprite=\"s\"/><SpriteAnimator/>" +
           "<BoxCollider size=\"0.2 0.5 1\" center=\"0 0.25 0\"/><Rigidbody/>" + "<object name=\"" +
           prefab + "Collider\"><BoxCollider size=\"0.5 0.5 1\" center=\"" +
           MathEvaluate::FormatNumber(rangeCenter) + " 0.25 0\" isTrigger=\"true\"/></object>" +
           "<object name=\"AttackParticlePosition\" position=\"-0.2 0.2 0\"/>" +
           "<object name=\"BeAttackParticlePosition\" position=\"0 0.2 0\"/>" +
           "<object name=\"ArcherShoot\" position=\"-0.05 0.15 0\"/>" +
           "<object name=\"OrcArcherShoot\" position=\"-0.05 0.15 0\"/>" +
           "<object name=\"Shadow\"><SpriteRenderer sprite=\"s\"/></object></object>";
}

// Clips of a prefix: run and idle loop, attack and skill once (6 frames at 12 fps, 0.5 s) with
// the blow on frame 3.
inline std::string UnitClips(const std::string& prefix) {
    auto once = [&](const std::string& name) {
        return "<clip name=\"" + prefix + name +
               "\" fps=\"12\" wrap=\"once\"><frame sprite=\"s\"/><frame sprite=\"s\"/><frame "
               "sprite=\"s\"/>"
               "<frame sprite=\"s\" event=\"hit\"/><frame sprite=\"s\"/><frame "
               "sprite=\"s\"/></clip>";
    };
    auto loop = [&](const std::string& name) {
        return "<clip name=\"" + prefix + name +
               "\" fps=\"12\"><frame sprite=\"s\"/><frame sprite=\"s\"/></clip>";
    };
    return loop("Run") + loop("Idle") + once("Attack") + once("Skill");
}

inline const char* const Prefabs[] = {"Footman",   "Ninja",           "Archer", "OrcFootman",
                                      "OrcArcher", "OrcVultureHuman", "IMP",    "Spider",
                                      "Skeleton",  "HellFire"};

class BattleEngine {
public:
    BattleEngine() : fx(Options()) {
        fx.engine.GetFactory().Register<MoneyPanel>("MoneyPanel");
        fx.engine.GetFactory().Register<CastleScene>("CastleScene");
        fx.AddTemplate("UIPanel/UIPanelBattle",
                       R"(<object name="UIPanelBattle"><MoneyPanel/></object>)");
        std::string clips =
            "<clips><clip name=\"Die\" fps=\"8\" wrap=\"once\"><frame sprite=\"s\"/>"
            "<frame sprite=\"s\"/></clip><clip name=\"SheepRun\" fps=\"8\"><frame "
            "sprite=\"s\"/></clip>";
        for (const char* p : Prefabs) {
            fx.AddTemplate(std::string("Monster/") + p, UnitTemplate(p));
            clips += UnitClips(p);
        }
        clips += "</clips>";
        fx.engine.GetClips().LoadText(clips, "battle fixture");
        fx.AddTemplate("Skill/BladeParticle", R"(<object name="BladeParticle" position="-0.04 0 0">
                                                   <SpriteRenderer sprite="s"/></object>)");
        auto& res = fx.engine.GetResources();
        res.AddText("Config/ArmorTypeConfig", frame_test::Header(5) +
                                                  frame_test::Row({"1", "1", "1.5", "1", "1"}) +
                                                  frame_test::Row({"4", "1", "1", "1", "1"}));
        res.AddText("Config/MonsterUpgradeConfig",
                    frame_test::Header(11) +
                        frame_test::Row({"1", "{0}+1", "{0}+1", "{0}+10", "{0}", "{0}", "{0}",
                                         "{0}", "30", "10", "{0}"}));
        res.AddText("Config/WishConfig",
                    frame_test::Header(16) +
                        frame_test::Row({"1", "a", "1", "{0}", "1", "{0}", "1", "1", "1", "{0}",
                                         "1", "{0}", "1", "1", "0.1", "{0}+0.1"}) +
                        frame_test::Row({"2", "b", "1", "{0}", "1", "{0}", "1", "1", "1", "{0}",
                                         "1", "{0}", "1", "1", "0.2", "{0}+0.1"}));
        Units({UnitRow{}});
        fx.Boot();
        Globals& g = Globals::Instance();
        NPCManager* npc = fx.Manager<NPCManager>();
        g.MNPCManager = npc->GetWeak<NPCManager>();
        registry = npc;
        scenes = fx.Manager<ScenesManager>();
        scenes->SetSceneID(5);
        panel = dynamic_cast<MoneyPanel*>(fx.ui->GetUIPanel("UIPanelBattle"));

        platform::GameObject* bs = fx.engine.CreateObject(std::string(BattleScene::ObjectName));
        scene = bs->AddComponent<CastleScene>();
        // The player's units walk along -x, towards the enemy castle.
        actorCastle = MakeCastle("ActorCastleRoot", "ActorCastle", 4.0f);
        enemyCastle = MakeCastle("EnemyCastleRoot", "EnemyCastle", -4.0f);
        scene->ActorCastle = actorCastle->GetWeak();
        scene->EnemyCastle = enemyCastle->GetWeak();
        scene->SetActorCastalBlood(1000, true);
        scene->SetEnemyCastalBlood(1000, true);
    }

    // Replaces the unit table. The registry resolves a record's names once, so a test that
    // changes a row it has already built from uses a fresh engine.
    void Units(const std::vector<UnitRow>& rows) {
        std::string text = frame_test::Header(21);
        for (const UnitRow& u : rows) {
            text += frame_test::Row({std::to_string(u.id),
                                     "1",
                                     "1",
                                     MathEvaluate::FormatNumber(u.attack),
                                     MathEvaluate::FormatNumber(u.defense),
                                     MathEvaluate::FormatNumber(u.blood),
                                     u.skill,
                                     "1",
                                     u.prefabName,
                                     std::to_string(u.attackType),
                                     std::to_string(u.defenseType),
                                     MathEvaluate::FormatNumber(u.moveSpeed),
                                     MathEvaluate::FormatNumber(u.attackRange),
                                     u.monsterClass,
                                     MathEvaluate::FormatNumber(u.attackInterval),
                                     std::to_string(u.dieMoney),
                                     "10",
                                     "1",
                                     std::to_string(u.rmbBuy),
                                     "0",
                                     "-1"});
        }
        fx.engine.GetResources().AddText("Config/MonsterConfig", text);
        if (DataTableManager* t = Globals::Instance().MDataTableManager.Get()) {
            t->Registry().configs.erase(std::string(MonsterConfig::Name)); // read again on request
        }
        rowsById = rows;
    }

    const MonsterStruct& Record(int id) const {
        return *Globals::Instance().MDataTableManager.Get()->GetMonsterConfig(id);
    }

    // A unit of row id, placed at x (an enemy is turned to face the player's castle).
    MonsterBase* Spawn(int id, bool isActor, float x = 0.0f) {
        platform::GameObject* o = registry->CreateNPC(Record(id), isActor);
        if (!o) {
            return nullptr;
        }
        o->GetTransform().SetPosition({x, 0.0f, 0.0f});
        if (!isActor) {
            o->GetTransform().SetEulerAngles({0.0f, 180.0f, 0.0f});
        }
        return o->GetComponent<MonsterBase>();
    }

    void Frames(int n) { fx.Frames(n); }
    template <class F> int FramesUntil(F&& condition, int limit = 600) {
        return fx.FramesUntil(condition, limit);
    }

    frame_test::FrameEngine fx;
    NPCManager* registry = nullptr;
    ScenesManager* scenes = nullptr;
    MoneyPanel* panel = nullptr;
    CastleScene* scene = nullptr;
    platform::GameObject* actorCastle = nullptr;
    platform::GameObject* enemyCastle = nullptr;
    std::vector<UnitRow> rowsById;

private:
    static frame_test::Options Options() {
        frame_test::Options o;
        o.managers = std::string(frame_test::DefaultManagers) + "<NPCManager/>";
        return o;
    }

    platform::GameObject* MakeCastle(const std::string& root, const std::string& tag, float x) {
        platform::GameObject* parent = fx.engine.CreateObject(root);
        platform::GameObject* castle = fx.engine.CreateObject(tag, parent);
        castle->SetTag(tag);
        castle->GetTransform().SetPosition({x, 0.0f, 0.0f});
        auto* box = castle->AddComponent<platform::BoxCollider>();
        box->SetSize({0.5f, 2.0f, 1.0f});
        box->SetTrigger(true);
        BattleLayers::MakeSideZone(*box, tag == "ActorCastle");
        fx.engine.CreateObject("BeAttackParticlePosition", parent);
        return castle;
    }
};

} // namespace battle_test
