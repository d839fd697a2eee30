/*
 * Builds battle units from table records, gives them ids, and uses those ids to route hits and
 * deaths. CreateNPC runs the whole build: purchase gate, kind and template checks, registration,
 * record copy, skills and buffs, trigger width, upgrades, then the entry in the side's list. Find
 * turns away stale ids for GiveDamage, CheckAlive, ObjectDie and the getters, so they can take ids
 * kept after a death. The slot table and the two side lists describe the same units and have to
 * change together.
 */
#include "battle/NPCManager.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "battle/BattleLayers.h"
#include "battle/MonsterBase.h"
#include "core/Globals.h"
#include "frame/ScenesManager.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "profile/DataCenter.h"
#include "skills/NoAnimationDeleteObj.h"
#include "tables/DataTableManager.h"
#include "tables/GameDefines.h"
#include "tables/GameGlobalConfig.h"
#include "tables/MathEvaluate.h"
#include "tables/MonsterUpgradeConfig.h"

namespace {

constexpr std::string_view ActorTag = "Actor";
constexpr std::string_view EnemyTag = "Enemy";
constexpr std::string_view MortarEffectPath = "Skill/MortarParticle";
constexpr std::string_view BeAttackPosition = "BeAttackParticlePosition";

// Case-insensitive search without building a lower-cased copy (this runs on every hit).
bool ContainsNoCase(std::string_view text, std::string_view lowerFragment) {
    // Only text is lowered during the comparison, so the fragment has to arrive in lower case. An
    // empty fragment matches at once.
    if (lowerFragment.size() > text.size()) {
        return false;
    }
    for (size_t i = 0; i + lowerFragment.size() <= text.size(); ++i) {
        size_t k = 0;
        while (k < lowerFragment.size() &&
               std::tolower(static_cast<unsigned char>(text[i + k])) == lowerFragment[k]) {
            ++k;
        }
        if (k == lowerFragment.size()) {
            return true;
        }
    }
    return false;
}

} // namespace

void NPCManager::Awake() {
    Reset();
}

void NPCManager::Reset() {
    mActorDictionary.clear();
    mNPCDictionary.clear();
    mFreeSlots.clear();
    // Every slot moves on a generation, so no id handed out before still matches.
    for (size_t i = mSlots.size(); i-- > 0;) {
        Slot& s = mSlots[i];
        s.monster.Reset();
        s.object.Reset();
        s.used = false;
        // Generation 0 is skipped on wrap-around: it would give slot 0 the id 0, which Find and
        // CreateNPC take as no unit.
        s.generation = s.generation >= MaxGeneration ? 1 : s.generation + 1;
        // Pushed from the highest slot down, so slot 0 ends up at the back and is handed out
        // first.
        mFreeSlots.push_back(static_cast<uint32_t>(i));
    }
}

std::string NPCManager::FormatNPCID(int npcID) {
    return std::to_string(SlotOf(npcID)) + ":" + std::to_string(GenerationOf(npcID));
}

const NPCManager::Slot* NPCManager::Find(int npcID) const {
    if (npcID <= 0) {
        return nullptr;
    }
    uint32_t slot = SlotOf(npcID);
    if (slot >= mSlots.size()) {
        return nullptr;
    }
    const Slot& s = mSlots[slot];
    if (!s.used || s.generation != GenerationOf(npcID)) {
        return nullptr;
    }
    return &s;
}

int NPCManager::Register(MonsterBase& mb, bool isActor) {
    uint32_t slot;
    if (!mFreeSlots.empty()) {
        slot = mFreeSlots.back();
        mFreeSlots.pop_back();
    } else {
        // Slot numbers have 16 bits, so the table stops at 65536 slots and 0 reports that it is
        // full.
        if (mSlots.size() > SlotMask) {
            return 0;
        }
        slot = static_cast<uint32_t>(mSlots.size());
        mSlots.emplace_back();
    }
    Slot& s = mSlots[slot];
    s.used = true;
    s.isActor = isActor;
    s.monster = mb.GetWeak<MonsterBase>();
    s.object = mb.GetGameObject().GetWeak();
    // Slot 3 in generation 2 gives 2 * 65536 + 3 = 131075. Generations end at 32767, so the sign
    // bit stays clear and the id is positive.
    return static_cast<int>((s.generation << SlotBits) | slot);
}

// Without a scene manager the stage is -1, which matches no stage rule here: purchases are checked
// and enemies get no upgrade steps.
int NPCManager::StageID() const {
    const Globals& g = Globals::Instance();
    ScenesManager* scenes = Globals::Resolve(g.MScenesManager, *this);
    return scenes ? scenes->SceneID() : -1;
}

DataTableManager* NPCManager::Tables() const {
    return Globals::Resolve(Globals::Instance().MDataTableManager, *this);
}

DataCenter* NPCManager::Data() const {
    return Globals::Resolve(Globals::Instance().MDataCenter, *this);
}

bool NPCManager::IsPurchaseFreeStage(int stageId) {
    switch (stageId) {
    case 0:
    case 18:
    case 28:
    case 60:
    case 70:
    case 102:
    case 112:
        return true;
    default:
        return false;
    }
}

// Stage 30 gets 13 steps without needing the settings record, while stage 50 takes mediumLevel
// from it, or 0 when it is absent. Stages below 22 or above 127 get none.
int NPCManager::EnemyUpgradeSteps(int stageId, const GameGlobalStruct* global) {
    if (stageId >= 22 && stageId <= 42) {
        return 13;
    }
    if (stageId >= 43 && stageId <= 84) {
        return global ? global->mediumLevel : 0;
    }
    if (stageId >= 85 && stageId <= 127) {
        return global ? global->hardLevel : 0;
    }
    return 0;
}

// Cached by record id, and Reset leaves the cache alone, so a bad kind is not logged again in the
// next battle. The returned reference stays valid as the map grows, because unordered_map does not
// move its elements.
const NPCManager::ResolvedRecord& NPCManager::Resolve(const MonsterStruct& ms) {
    auto it = mResolved.find(ms.id);
    if (it != mResolved.end()) {
        return it->second;
    }
    ResolvedRecord r;
    r.templatePath = std::string(GameDefines::MonsterPath) + ms.prefabName;
    r.colliderName = ms.prefabName + "Collider";
    // A throwaway instance tests the class name before any template is instantiated. The cast is
    // null for an empty result as well as for a component that is not a MonsterBase.
    std::shared_ptr<platform::Component> probe = GetEngine().GetFactory().Create(ms.monsterClass);
    r.classKnown = dynamic_cast<MonsterBase*>(probe.get()) != nullptr;
    if (!r.classKnown) {
        platform::Log::Error("MonsterConfig record " + std::to_string(ms.id) +
                             " field monsterClass: \"" + ms.monsterClass +
                             "\" is not a unit kind; no unit is created");
    }
    return mResolved.emplace(ms.id, std::move(r)).first->second;
}

platform::GameObject* NPCManager::CreateNPC(const MonsterStruct& ms, bool isActor) {
    int stage = StageID();
    // Only the player's side is gated, and the check comes before anything is instantiated, so a
    // refusal has nothing to undo.
    if (isActor && !IsPurchaseFreeStage(stage)) {
        DataCenter* data = Data();
        if (data && !data->CheckRaceBuyID(ms.id)) {
            platform::Log::Error("!!! Fei Fa Chuang Jian!!!!");
            return nullptr;
        }
    }
    const ResolvedRecord& resolved = Resolve(ms);
    if (!resolved.classKnown) {
        return nullptr;
    }
    platform::Engine& engine = GetEngine();
    platform::GameObject* object = engine.Instantiate(resolved.templatePath);
    if (!object) {
        platform::Log::Error("MonsterConfig record " + std::to_string(ms.id) +
                             " field prefabName: no template " + resolved.templatePath +
                             "; no unit is created");
        return nullptr;
    }
    platform::GameObject* rangeObject = object->FindChild(resolved.colliderName);
    platform::BoxCollider* range =
        rangeObject ? rangeObject->GetComponent<platform::BoxCollider>() : nullptr;
    auto* mb = dynamic_cast<MonsterBase*>(object->AddComponent(ms.monsterClass));
    if (!range || !mb) {
        platform::Log::Error("Template " + resolved.templatePath + " has no trigger box child " +
                             resolved.colliderName + "; no unit is created");
        // The object already exists here, so it is destroyed before returning; otherwise an
        // unregistered unit would be left in the scene.
        engine.DestroyImmediate(object);
        return nullptr;
    }
    mb->Init();

    int npcID = Register(*mb, isActor);
    if (npcID == 0) {
        platform::Log::Error("The unit registry is full; no unit is created");
        engine.DestroyImmediate(object);
        return nullptr;
    }
    MonsterStruct& c = mb->GetMonsterConfig();
    c.id = ms.id;
    c.formalName = ms.formalName;
    c.raceType = ms.raceType;
    c.attack = ms.attack;
    c.defense = ms.defense;
    c.blood = ms.blood;
    c.skill = ms.skill;
    c.attackSpeed = ms.attackSpeed;
    c.prefabName = ms.prefabName;
    c.attackType = ms.attackType;
    c.defenseType = ms.defenseType;
    c.moveSpeed = ms.moveSpeed;
    c.attackRange = ms.attackRange;
    c.monsterClass = ms.monsterClass;
    c.attackInterval = ms.attackInterval;
    c.dieMoney = ms.dieMoney;
    c.cost = ms.cost;
    c.isActor = isActor;
    c.npcID = npcID;
    // Taken before the upgrades below, which change blood but not oriBlood.
    c.oriBlood = ms.blood;
    c.oriAttackInterval = ms.attackInterval;
    c.EnemyTag = std::string(isActor ? EnemyTag : ActorTag);

    mb->InitSkillList();
    mb->InitBuff();

    glm::vec3 size = range->GetSize();
    range->SetSize(glm::vec3(ms.attackRange, size.y, size.z));
    BattleLayers::PutOnSide(*object, isActor);

    if (isActor) {
        UpgradeActorMonster(*mb, ms.id);
        object->SetTag(std::string(ActorTag));
        mActorDictionary.push_back({npcID, mb->GetWeak<MonsterBase>(), object->GetWeak()});
    } else {
        int steps = EnemyUpgradeSteps(stage, Tables() ? Tables()->GetGameGlobalConfig(1) : nullptr);
        if (steps > 0) {
            UpgradeEnemyMonster(*mb, ms.id, steps);
        }
        object->SetTag(std::string(EnemyTag));
        mNPCDictionary.push_back({npcID, mb->GetWeak<MonsterBase>(), object->GetWeak()});
    }
    return object;
}

// Stages 18 and 28 use fixed steps whatever level the player has stored. Elsewhere the steps are
// one less than the level: level 5 gives 4, while level 1, or the -1 used without a data centre,
// changes nothing.
void NPCManager::UpgradeActorMonster(MonsterBase& mb, int id) {
    int stage = StageID();
    if (stage == 18) {
        ApplyUpgradeSteps(mb, id, 13);
        return;
    }
    if (stage == 28) {
        ApplyUpgradeSteps(mb, id, 19);
        return;
    }
    DataCenter* data = Data();
    int level = data ? data->GetLevelStore(id) : -1;
    if (level >= 2) {
        ApplyUpgradeSteps(mb, id, level - 1);
    }
}

void NPCManager::UpgradeEnemyMonster(MonsterBase& mb, int id, int level) {
    ApplyUpgradeSteps(mb, id, level);
}

void NPCManager::ApplyUpgradeSteps(MonsterBase& mb, int id, int steps) {
    if (steps <= 0) {
        return;
    }
    DataTableManager* tables = Tables();
    const MonsterUpgradeStruct* up = tables ? tables->GetMonsterUpgradeConfig(id) : nullptr;
    if (!up) {
        platform::Log::Error("MonsterUpgradeConfig has no record " + std::to_string(id) +
                             "; the unit keeps its table values");
        return;
    }
    MonsterStruct& c = mb.GetMonsterConfig();
    // Names the formula about to run, so the catch below can log which one failed. Results are
    // stored one at a time: if defense throws, attack keeps its upgraded value while defense and
    // blood stay as they were.
    const char* field = "attack";
    try {
        c.attack = MathEvaluate::UpgradeChainNarrowed(c.attack, up->attack, steps + 1);
        field = "defense";
        c.defense = MathEvaluate::UpgradeChainNarrowed(c.defense, up->defense, steps + 1);
        field = "blood";
        c.blood = MathEvaluate::UpgradeChainNarrowed(c.blood, up->blood, steps + 1);
    } catch (const FormulaError& e) {
        platform::Log::Error("MonsterUpgradeConfig record " + std::to_string(id) + " field " +
                             field + ": " + e.what());
    }
}

bool NPCManager::GiveDamage(int to, bool toObjIsActor, MonsterStruct& monsterConfig,
                            const BuffBase& buff, platform::GameObject* damageFromObj) {
    // Set before the look-up, so the attacker's config changes even when the target is gone. A
    // null attacker clears the handle left by an earlier hit.
    monsterConfig.damageFromObj =
        damageFromObj ? damageFromObj->GetWeak() : platform::Weak<platform::GameObject>();
    const Slot* s = Find(to);
    if (!s || s->isActor != toObjIsActor) {
        return true;
    }
    // A slot can still be marked used when its unit was destroyed without ObjectDie; that counts
    // as no target.
    MonsterBase* target = s->monster.Get();
    if (!target) {
        return true;
    }
    if (damageFromObj && ContainsNoCase(damageFromObj->GetName(), "mortar")) {
        platform::GameObject* at = target->GetGameObject().FindChild(BeAttackPosition);
        platform::GameObject* fx = at ? GetEngine().Instantiate(MortarEffectPath) : nullptr;
        if (fx) {
            // The effect's own placement is read before parenting and set again as a local one, so
            // it becomes relative to the hit point. Only z is replaced: -1 on a player's unit, 1
            // on an enemy.
            glm::vec3 p = fx->GetTransform().GetPosition();
            glm::quat r = fx->GetTransform().GetRotation();
            fx->SetParent(at, false);
            fx->GetTransform().SetLocalPosition(glm::vec3(p.x, p.y, toObjIsActor ? -1.0f : 1.0f));
            fx->GetTransform().SetLocalRotation(r);
            fx->AddComponent<NoAnimationDeleteObj>();
        }
    }
    // The hit may kill, and ObjectDie then frees the slot, so neither s nor target is used after
    // this call.
    target->OnDamage(monsterConfig, buff);
    return false;
}

bool NPCManager::CheckAlive(int to, bool toObjIsActor) const {
    const Slot* s = Find(to);
    // An expired handle reads as dead too, even while the slot is still marked used.
    return !s || s->isActor != toObjIsActor || !s->monster.IsAlive();
}

void NPCManager::ObjectDie(int npcID, bool isActor) {
    const Slot* found = Find(npcID);
    if (!found || found->isActor != isActor) {
        return;
    }
    NPCDictionary& side = isActor ? mActorDictionary : mNPCDictionary;
    auto it = std::find_if(side.begin(), side.end(),
                           [npcID](const NPCEntry& e) { return e.npcID == npcID; });
    if (it != side.end()) {
        side.erase(it);
    }
    uint32_t slot = SlotOf(npcID);
    Slot& s = mSlots[slot];
    s.used = false;
    s.monster.Reset();
    s.object.Reset();
    // This retires the old id: after 65536 (slot 0, generation 1) dies, the next unit in slot 0
    // gets 131072.
    s.generation = s.generation >= MaxGeneration ? 1 : s.generation + 1;
    mFreeSlots.push_back(slot);
}

platform::GameObject* NPCManager::GetFirstEnemy(int id) const {
    const Slot* s = Find(id);
    return s ? s->object.Get() : nullptr;
}

MonsterBase* NPCManager::GetMonster(int id) const {
    const Slot* s = Find(id);
    return s ? s->monster.Get() : nullptr;
}
