/*
 * Runs a battle unit from creation to death as a state machine driven by its own clock and by
 * animation callbacks. Contacts fill enemyId or set IsCastal; FrameStep reads them to choose
 * between walking, attacking and idling. An attack on a unit copies its target into giveDamageDic
 * and starts a clip, and the hit goes out through NPCManager when the clip completes; the castle
 * loses blood as soon as the attack starts. Incoming hits pass through OnDamage, which lowers the
 * blood and may lead to the death step. From then on mIsDead stops updates, contacts, hits and
 * callbacks.
 */
#include "battle/MonsterBase.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "battle/AttackEffect.h"
#include "battle/BattleScene.h"
#include "battle/DeathClip.h"
#include "battle/Die.h"
#include "battle/NPCManager.h"
#include "core/Globals.h"
#include "frame/AudioManager.h"
#include "frame/ScenesManager.h"
#include "platform/Engine.h"
#include "platform/anim/SpriteAnimator.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider.h"
#include "profile/DataCenter.h"
#include "tables/DataTableManager.h"
#include "tables/GameDefines.h"
#include "tables/MathEvaluate.h"
#include "tables/SkillConfig.h"
#include "tables/WishConfig.h"
#include "ui/IUIPanelBattle.h"
#include "ui/UIManager.h"
#include "ui/UIWindow.h"

namespace {

const std::string SheepRunClip = "SheepRun";
const std::string DieClip = "Die";
const std::string HitSoundName = "Hit";
constexpr std::string_view AttackParticlePosition = "AttackParticlePosition";
constexpr std::string_view BeAttackParticlePosition = "BeAttackParticlePosition";
constexpr std::string_view ShadowName = "Shadow";

// These units show their attack effect on the target or the castle; the others show it at their
// own AttackParticlePosition child.
bool IsCasterName(std::string_view name) {
    return name == "OrcShaman" || name == "Witch" || name == "Hydra" || name == "DevilLoad";
}

// The whole part of an attack as castle damage, held inside int for absurd values.
int WholeAttack(float attack) {
    // Converting NaN or an infinity to int is undefined, so such an attack counts as 0.
    if (!std::isfinite(attack)) {
        return 0;
    }
    // Truncation goes towards zero: 12.9 gives 12. The work is done in double because float cannot
    // hold the largest int exactly, so a clamp in float could still overflow the cast.
    double t = std::trunc(static_cast<double>(attack));
    // The lower bound is one above the smallest int because AttackCastle negates the result, and
    // the smallest int has no positive counterpart.
    t = std::clamp(t, static_cast<double>(std::numeric_limits<int>::min() + 1),
                   static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(t);
}

// Without a scenes manager the result is -1, which matches none of the stages CheckSkillPermission
// tests for.
int CurrentStage() {
    ScenesManager* scenes = Globals::Instance().MScenesManager.Get();
    return scenes ? scenes->SceneID() : -1;
}

} // namespace

// Inside the parentheses the names mean the parameters, which hide the members of the same name.
// Awake builds the clip names from these members, so they must be right by then.
MonsterBase::MonsterBase(std::string monsterName, std::string attackParticleName)
    : monsterName(std::move(monsterName)), mAttackParticleName(std::move(attackParticleName)) {}

void MonsterBase::Awake() {
    mAnimationRun = monsterName + "Run";
    mAnimationAttack = monsterName + "Attack";
    mAnimationSkill = monsterName + "Skill";
    mAnimationIdle = monsterName + "Idle";
    mAnimationDie = monsterName + "Die";
    // An empty path is the sign for "no effect": both event-frame steps return at once when they
    // see it.
    mAttackParticlePath = mAttackParticleName.empty()
                              ? std::string()
                              : std::string(GameDefines::SkillPath) + mAttackParticleName;
    mIsCaster = IsCasterName(monsterName);
    // The component is looked up here and not again, so it must already be on the object with its
    // clip set when Awake runs. An empty clip falls back to "Die".
    auto* death = GetGameObject().GetComponent<DeathClip>();
    mDeathClip = death && !death->clip.empty() ? death->clip : DieClip;
    currentAnimationName.reserve(48);
    enemyId.reserve(8);
    giveDamageDic.reserve(8);
    giveDamageDelete.reserve(8);
    enemyId.clear();
    IsCastal = false;
    AttackLogicEnemyID = -1;
    giveDamageDic.clear();

    platform::GameObject& self = GetGameObject();
    mAttackParticlePosition = nullptr;
    if (platform::GameObject* o = self.FindChild(AttackParticlePosition)) {
        mAttackParticlePosition = o->GetWeak();
    }
    // The scene is held weakly and may be absent; AttackCastle then takes no blood but still plays
    // the swing.
    if (platform::GameObject* scene = GetEngine().FindObject(BattleScene::ObjectName)) {
        if (auto* bs = scene->GetComponent<BattleScene>()) {
            mBattleScene = bs->GetWeak<BattleScene>();
        }
    }
    // The unit's own object is tried first, then its children, so a template may keep its sprite
    // on a child.
    auto* animator = self.GetComponent<platform::SpriteAnimator>();
    if (!animator) {
        animator = self.GetComponentInChildren<platform::SpriteAnimator>(true);
    }
    // OnAnimationCompleted is reached from this callback alone, so without an animator an attack
    // started by StartAttackClip has nothing to deliver its hits or to clear isAnimation.
    if (animator) {
        animationDelegate = animator->GetWeak<platform::SpriteAnimator>();
        // Set once: the steps change by member, so no callback is rebuilt per attack, and a
        // callback that outlives the behaviour finds it gone.
        platform::Weak<MonsterBase> me = GetWeak<MonsterBase>();
        animator->AnimationCompleted = [me](platform::SpriteAnimator&,
                                            const platform::AnimationClip&) {
            if (MonsterBase* m = me.Get()) {
                m->OnAnimationCompleted();
            }
        };
        animator->AnimationEventTriggered = [me](platform::SpriteAnimator&,
                                                 const platform::AnimationClip&, int) {
            if (MonsterBase* m = me.Get()) {
                m->OnAnimationEvent();
            }
        };
    }
}

// Replaces the whole record copy and all buffs, so anything written to them earlier is lost. The
// clip names and contact lists set in Awake stay.
void MonsterBase::Init() {
    mMonsterConfig = MonsterStruct();
    buff = Buff();
}

// Splits the skill text at each '|' and stores the parameters under the position of the piece. For
// "12 | 30", where both are known skills, 12 goes under 0 and 30 under 1. The previous list is
// dropped first.
void MonsterBase::InitSkillList() {
    mSkillBaseData.clear();
    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    std::string_view text = mMonsterConfig.skill;
    int k = 0;
    while (true) {
        size_t bar = text.find('|');
        std::string_view piece = text.substr(0, bar);
        // The blanks are trimmed by hand because from_chars does not skip leading space and the
        // test below wants the whole piece consumed.
        while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.front()))) {
            piece.remove_prefix(1);
        }
        while (!piece.empty() && std::isspace(static_cast<unsigned char>(piece.back()))) {
            piece.remove_suffix(1);
        }
        int skillId = 0;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), skillId);
        // A piece counts when all of it is a number: "12a" stops at the letter, and an empty piece
        // gives an error code. Both end with no record and are passed over.
        const SkillStruct* s = (ec == std::errc() && end == piece.data() + piece.size() && tables)
                                   ? tables->GetSkillConfig(skillId)
                                   : nullptr;
        if (s && !mSkillBaseData.contains(s->id)) {
            SkillBaseData d;
            d.id = s->id;
            d.skillName = s->skillName;
            d.isInitiative = s->isInitiative;
            d.cd = s->cd;
            d.attack = s->attack;
            d.limit = s->limit;
            d.duration = s->duration;
            d.enemyDuration = s->enemyDuration;
            d.probability = s->probability;
            d.attackInterval = s->attackInterval;
            d.attackSpeed = s->attackSpeed;
            d.skillUpgradeFormula = s->skillUpgradeFormula;
            mSkillBaseData.emplace(k, std::move(d));
        }
        if (bar == std::string_view::npos) {
            break;
        }
        text.remove_prefix(bar + 1);
        // The position advances even when a piece gave no record, so later skills keep their place
        // in the list.
        ++k;
    }
}

float MonsterBase::BuffProbability(int loopNum, const WishStruct& ww) {
    // A formula that cannot be evaluated costs the unit its level scaling but not the bonus: the
    // error is logged with the record's id and the plain percent is used.
    try {
        return MathEvaluate::UpgradeChainNarrowed(ww.percent, ww.percentFormula, loopNum);
    } catch (const FormulaError& e) {
        platform::Log::Error("WishConfig record " + std::to_string(ww.id) +
                             " field percentFormula: " + e.what());
        return ww.percent;
    }
}

// Needs the filled record copy, since side, attack and oriBlood are read from it. A level of 0
// gives no bonus, and a missing data centre or table manager skips both bonuses.
void MonsterBase::InitBuff() {
    if (!mMonsterConfig.isActor) {
        return;
    }
    const Globals& g = Globals::Instance();
    DataCenter* data = g.MDataCenter.Get();
    DataTableManager* tables = g.MDataTableManager.Get();
    if (!data || !tables) {
        return;
    }
    int attackLevel = data->GetAttackLevel();
    if (attackLevel > 0) {
        if (const WishStruct* ww = tables->GetWishConfig(1)) {
            // The attack bonus stays in buff and is not added to the record; TakeHit on the
            // target's side adds it through attackerBuff.
            ChangeBuffAttack(BuffProbability(attackLevel, *ww), BuffName::WishAttack);
        }
    }
    int bloodLevel = data->GetBloodLevel();
    if (bloodLevel > 0) {
        if (const WishStruct* ww = tables->GetWishConfig(2)) {
            buff.BuffBlood(mMonsterConfig.oriBlood, BuffProbability(bloodLevel, *ww),
                           BuffName::WishBlood);
            // Blood is different from attack: the bonus is added to the record itself, counted
            // from oriBlood, so the unit starts at its raised full blood.
            mMonsterConfig.blood = mMonsterConfig.oriBlood + buff.GetBuffBlood();
        }
    }
}

// The key is the position given by InitSkillList, not the skill's own id. The pointer leads into
// the map and stays valid until that entry is removed, as InitSkillList does when it clears the
// list.
SkillBaseData* MonsterBase::GetSkillBaseData(int id) {
    auto it = mSkillBaseData.find(id);
    return it == mSkillBaseData.end() ? nullptr : &it->second;
}

// This and the next five pass the record's own value rather than the buffed sum, so the percent is
// handed over together with an unbuffed base.
void MonsterBase::ChangeBuffAttack(float percent, BuffName buffEnum) {
    buff.BuffAttack(mMonsterConfig.attack, percent, buffEnum);
}

void MonsterBase::ChangeDeBuffAttack(float percent, BuffName buffEnum) {
    buff.DeBuffAttack(mMonsterConfig.attack, percent, buffEnum);
}

void MonsterBase::ChangeBuffAttackSpeed(float percent, BuffName buffEnum) {
    buff.BuffAttackSpeed(mMonsterConfig.attackInterval, percent, buffEnum);
}

void MonsterBase::ChangeDeBuffAttackSpeed(float percent, BuffName buffEnum) {
    buff.DeBuffAttackSpeed(mMonsterConfig.attackInterval, percent, buffEnum);
}

void MonsterBase::ChangeAddIntervalBuff(float percent, BuffName buffEnum) {
    buff.DeBuffAttackSpeedHydra(mMonsterConfig.attackInterval, percent, buffEnum);
}

void MonsterBase::ChangeReduceIntervalBuff(float percent, BuffName buffEnum) {
    buff.BuffAttackSpeedHydra(mMonsterConfig.attackInterval, percent, buffEnum);
}

// With both clocks at 0 the first attack is due as soon as time has passed and the unit is in the
// attack state. OnStart comes last so that a kind can already read isHaveSkill.
void MonsterBase::Start() {
    mse = MonsterStatusEnum::run;
    intervalTime = 0.0f;
    mTime = 0.0f;
    CheckSkillPermission();
    OnStart();
}

void MonsterBase::CheckSkillPermission() {
    int stage = CurrentStage();
    if (!mMonsterConfig.isActor || stage == 0 || stage == 18 || stage == 28) {
        isHaveSkill = true;
        return;
    }
    // Set before the checks, so each early return below leaves the skill barred: no data centre,
    // or the first of parts 0, 1 and 2 that is not owned.
    isHaveSkill = false;
    DataCenter* data = Globals::Instance().MDataCenter.Get();
    if (!data) {
        return;
    }
    for (int part = 0; part < 3; ++part) {
        if (!data->GetSkillParts(MathEvaluate::FormatSkillPartsString(mMonsterConfig.id, part))) {
            return;
        }
        platform::Log::Info("Need Check Code!!!!" + std::to_string(mMonsterConfig.id) + "....." +
                            "0");
    }
    isHaveSkill = true;
}

// Death is tested again between the steps because each of them can kill the unit, and the ones
// after it must not move or attack with a dead one.
void MonsterBase::Update() {
    if (mIsDead) {
        return;
    }
    PreFrameStep();
    if (!mIsDead) {
        FrameStep();
    }
    if (!mIsDead) {
        PostFrameStep();
    }
}

void MonsterBase::FrameStep() {
    // There is no return here, so the attack clock keeps running during a skill, while the unit
    // stands still because it is not in the run state.
    if (mse == MonsterStatusEnum::skill) {
        PlayAnimationDelegate(mAnimationSkill, &MonsterBase::skillEnd);
    } else if (mse == MonsterStatusEnum::sheeping) {
        // Leaving here freezes the unit: it neither walks nor attacks, and mTime does not advance,
        // so the wait for the next attack resumes where it stopped.
        PlayAnimationDelegate(SheepRunClip);
        return;
    }
    float dt = GetEngine().GetTime().DeltaTime();
    if (mse == MonsterStatusEnum::run) {
        PlayAnimationDelegate(mAnimationRun);
        // The step is along negative x in the unit's own space, so the way the object is turned
        // decides where it goes in the world.
        GetTransform().Translate(glm::vec3(-mMonsterConfig.moveSpeed * dt, 0.0f, 0.0f),
                                 platform::Space::Self);
    }
    mTime += dt;
    // intervalTime is a moment on the mTime clock, not a length. Each attack start moves it ahead,
    // which closes this branch until the clock has passed it.
    if (mTime > intervalTime && mse == MonsterStatusEnum::attack) {
        // Units come before the castle: the castle is struck only while no opponent is recorded,
        // even if it was reached first.
        if (!enemyId.empty()) {
            AttackLogic();
            PlayHitSound();
        } else if (IsCastal) {
            if (!AttackCastle()) {
                return;
            }
        }
    } else if (mTime < intervalTime && mse == MonsterStatusEnum::attack && !isAnimation) {
        // Fills the wait between two blows. While isAnimation is set the attack clip is still
        // running, and idle would cut it off and clear its completion step, losing the hit.
        PlayAnimationDelegate(mAnimationIdle);
    }
    // State changes wait for isAnimation to clear, so a clip in progress can finish. A unit that
    // has reached the castle does not go back to run here, even with no opponents left.
    if (enemyId.empty() && mse != MonsterStatusEnum::run && !IsCastal && !isAnimation) {
        mse = MonsterStatusEnum::run;
    }
    if (!enemyId.empty() && mse != MonsterStatusEnum::attack &&
        mse != MonsterStatusEnum::sheeping && !isAnimation) {
        mse = MonsterStatusEnum::attack;
    }
}

void MonsterBase::PlayHitSound() {
    if (AudioManager* audio = Globals::Instance().MAudioManager.Get()) {
        audio->HitSound(HitSoundName);
    }
}

// Unlike a hit on a unit, the castle's loss is applied at once, before the clip starts. The amount
// is negated because the castle functions take a change in blood.
bool MonsterBase::AttackCastle() {
    PlayHitSound();
    int amount = WholeAttack(mMonsterConfig.attack);
    platform::GameObject* castle = nullptr;
    if (BattleScene* bs = mBattleScene.Get()) {
        if (mMonsterConfig.isActor) {
            bs->SetEnemyCastalBlood(-amount, false);
            castle = bs->EnemyCastle.Get();
        } else {
            bs->SetActorCastalBlood(-amount, false);
            castle = bs->ActorCastle.Get();
        }
    }
    tempCastle = nullptr;
    // The hit point is searched from the castle's parent, so it may be a sibling of the castle
    // object. If it is not found, tempCastle stays empty and a caster shows no effect.
    if (castle && castle->GetParent()) {
        if (platform::GameObject* at = castle->GetParent()->FindChild(BeAttackParticlePosition)) {
            tempCastle = at->GetWeak();
        }
    }
    // Taking castle blood calls into the battle scene, so the unit's own state is checked again
    // before a clip is started over it.
    if (mIsDead || currentAnimationName == SheepRunClip) {
        return false;
    }
    platform::GameObject* hitPoint = tempCastle.Get();
    // The completion step matters here too: it clears isAnimation, which lets idle play until the
    // next blow.
    PlayAnimationDelegate(mAnimationAttack, &MonsterBase::CheckAttackEnemyCount,
                          hitPoint ? &hitPoint->GetTransform() : nullptr);
    intervalTime = mTime + mMonsterConfig.attackInterval + buff.GetBuffAttackSpeed();
    return true;
}

void MonsterBase::OnTriggerEnter(platform::BoxCollider& other) {
    if (mIsDead || !IsOpponentTag(other.GetGameObject().GetTag())) {
        return;
    }
    TriggerEnterLogic(other);
}

// Matches the tag of opposing units or the name of the other side's castle; contacts with the
// unit's own side are dropped by this test.
bool MonsterBase::IsOpponentTag(std::string_view tag) const {
    if (tag == mMonsterConfig.EnemyTag) {
        return true;
    }
    return mMonsterConfig.isActor ? tag == "EnemyCastle" : tag == "ActorCastle";
}

void MonsterBase::TriggerEnterLogic(platform::BoxCollider& other) {
    SetAttackOnContact();
    RecordContact(other);
}

// Skipping the change here does not lose the contact. RecordContact still stores it, and FrameStep
// moves the unit to attack from enemyId once its state and clip allow.
void MonsterBase::SetAttackOnContact() {
    if (mse != MonsterStatusEnum::sheeping && mse != MonsterStatusEnum::skill &&
        monsterName != "UnDying") {
        mse = MonsterStatusEnum::attack;
    }
}

void MonsterBase::RecordContact(platform::BoxCollider& other) {
    // Having a MonsterBase is what tells a unit from a castle. The return below covers dead and
    // repeated units as well, so that neither is taken for the castle.
    if (auto* unit = other.GetGameObject().GetComponent<MonsterBase>()) {
        if (!unit->IsDead() && !HasEnemy(unit->mMonsterConfig.npcID)) {
            enemyId.push_back({unit->mMonsterConfig.npcID, unit->mMonsterConfig.isActor});
        }
        return;
    }
    IsCastal = true;
}

bool MonsterBase::HasEnemy(int npcID) const {
    for (const EnemyRecord& e : enemyId) {
        if (e.npcID == npcID) {
            return true;
        }
    }
    return false;
}

// One erase is enough because RecordContact keeps each npcID once. The order of the rest is kept,
// as the front entry is the next target.
void MonsterBase::RemoveEnemy(int npcID) {
    for (auto it = enemyId.begin(); it != enemyId.end(); ++it) {
        if (it->npcID == npcID) {
            enemyId.erase(it);
            return;
        }
    }
}

NPCManager* MonsterBase::Registry() const {
    return Globals::Instance().MNPCManager.Get();
}

// Null covers three cases: no UI manager, no such window, or a window of another type. Callers
// must test for it.
IUIPanelBattle* MonsterBase::BattlePanel() const {
    UIManager* ui = Globals::Instance().MUIManager.Get();
    return ui ? dynamic_cast<IUIPanelBattle*>(ui->FindUIPanel(IUIPanelBattle::ClassWindowName))
              : nullptr;
}

void MonsterBase::AttackLogic() {
    if (enemyId.empty()) {
        return;
    }
    EnemyRecord first = enemyId.front();
    NPCManager* registry = Registry();
    // A true result from CheckAlive is handled as "target gone". The entry is dropped and no clip
    // starts; intervalTime is unchanged, so the next frame can try the next opponent.
    if (!registry || registry->CheckAlive(first.npcID, first.isActor)) {
        enemyId.erase(enemyId.begin());
        return;
    }
    giveDamageDic.clear();
    giveDamageDic.push_back(first);
    // Remembered for the event frame, where a caster looks up this unit to place its effect.
    AttackLogicEnemyID = first.npcID;
    StartAttackClip(true);
}

void MonsterBase::StartAttackClip(bool withBuff) {
    // CheckAttackEnemyCount is virtual, and a call through a member pointer still reaches the
    // override of the unit's kind.
    PlayAnimationDelegate(mAnimationAttack, &MonsterBase::CheckAttackEnemyCount);
    // The wait counts from the start of the clip, not its end. At mTime 4.0 with an interval of
    // 1.5 the next attack is due after 5.5; a buff offset of -0.3 makes it 5.2.
    intervalTime =
        mTime + mMonsterConfig.attackInterval + (withBuff ? buff.GetBuffAttackSpeed() : 0.0f);
}

void MonsterBase::CheckAttackEnemyCount() {
    isAnimation = false;
    giveDamageDelete.clear();
    // By index: a hit can reach back into this unit (a reflection), never into this list.
    for (size_t i = 0; i < giveDamageDic.size(); ++i) {
        EnemyRecord target = giveDamageDic[i];
        GiveDamageLogic(target.npcID, target.isActor);
    }
    // Gone targets are collected during the hits and erased afterwards, since erasing inside the
    // indexed loop would shift the next target into the current place and skip it.
    for (int dead : giveDamageDelete) {
        for (auto it = giveDamageDic.begin(); it != giveDamageDic.end(); ++it) {
            if (it->npcID == dead) {
                giveDamageDic.erase(it);
                break;
            }
        }
    }
}

void MonsterBase::GiveDamageLogic(int key, bool isActor) {
    NPCManager* registry = Registry();
    if (!registry) {
        return;
    }
    registry->GiveDamage(key, isActor, mMonsterConfig, buff, &GetGameObject());
    // Asked right after the hit, so a target killed by this blow leaves enemyId at once and the
    // next attack goes to the one behind it.
    if (registry->CheckAlive(key, isActor)) {
        RemoveEnemy(key);
        giveDamageDelete.push_back(key);
    }
}

void MonsterBase::skillEnd() {
    isAnimation = false;
    // Neither run nor attack: FrameStep picks attack if an opponent is recorded, or run if there
    // is none and the castle has not been reached.
    mse = MonsterStatusEnum::findEnemy;
}

void MonsterBase::OnDamage(MonsterStruct& monsterConfig, const BuffBase& attackerBuff) {
    // Several attackers may hit in the same frame. Once one has killed the unit, the others change
    // nothing, so the bounty is not paid twice.
    if (mIsDead) {
        return;
    }
    TakeHit(monsterConfig, attackerBuff);
    CheckDeath();
}

void MonsterBase::TakeHit(MonsterStruct& monsterConfig, const BuffBase& attackerBuff) {
    DataTableManager* tables = Globals::Instance().MDataTableManager.Get();
    // The factor depends on the attacker's attack type and this unit's defence type. Without
    // tables it is -1, which turns a positive attack into a negative result, so no blood is lost.
    float f = tables
                  ? tables->GetArmorTypeConfig(monsterConfig.attackType, mMonsterConfig.defenseType)
                  : -1.0f;
    float nominal = f * (monsterConfig.attack + attackerBuff.GetBuffAttack());
    // The buff counts in the test but not in the blood taken, so a buffed attack below the
    // defence passes the test with a negative loss: a hit never heals.
    float loss = 0.0f;
    // Attack type 4 goes past the defence: neither the test nor the loss subtracts it.
    if (monsterConfig.attackType == 4) {
        damage = nominal;
        if (nominal > 0.0f) {
            loss = f * monsterConfig.attack;
        }
    } else {
        // With factor 1, attack 10, a buff of 5 and defence 12, damage is 15 - 12 = 3 and passes
        // the test, while the loss is 10 - 12 = -2 and is raised to 0 below.
        damage = nominal - mMonsterConfig.defense;
        if (damage > 0.0f) {
            loss = f * (monsterConfig.attack - mMonsterConfig.defense);
        }
    }
    mMonsterConfig.blood -= std::max(0.0f, loss);
}

// A unit with 30 blood that loses 30 lives on at 0, unless its kind returns true from DiesAtZero.
bool MonsterBase::IsLethalBlood() const {
    return DiesAtZero() ? mMonsterConfig.blood <= 0.0f : mMonsterConfig.blood < 0.0f;
}

void MonsterBase::CheckDeath() {
    if (!mIsDead && IsLethalBlood()) {
        OnLethalHit();
    }
}

// The bounty belongs to a lethal hit, not to the death step: a direct call of OnDestory removes
// the unit without paying.
void MonsterBase::OnLethalHit() {
    PayBounty();
    OnDestory();
}

void MonsterBase::PayBounty() {
    if (mMonsterConfig.isActor) {
        return;
    }
    if (IUIPanelBattle* panel = BattlePanel()) {
        panel->UpdateMoney(static_cast<float>(mMonsterConfig.dieMoney), false);
    }
}

void MonsterBase::OnDestory() {
    if (mIsDead) {
        return;
    }
    // Set before anything else is called, so a call that comes back here returns at once, and
    // OnDestroy later knows the registry has already been told.
    mIsDead = true;
    mCompletionStep = nullptr;
    isAnimation = false;
    if (NPCManager* registry = Registry()) {
        registry->ObjectDie(mMonsterConfig.npcID, mMonsterConfig.isActor);
    }
    // The lines after this call still use the unit, so they rely on Destroy leaving it in place
    // until the end of the frame.
    RemoveBodyAtEndOfFrame();
    if (platform::SpriteAnimator* animator = animationDelegate.Get()) {
        // Played directly rather than through PlayAnimationDelegate, so no completion step is set
        // and isAnimation stays false.
        animator->PlayFromStart(mDeathClip);
    }
    // Die sits on the object, not on this behaviour, so it goes on fading after the behaviour is
    // removed and destroys the object at the end.
    GetGameObject().AddComponent<Die>();
    platform::GameObject& self = GetGameObject();
    if (platform::GameObject* shadow = self.FindChild(ShadowName)) {
        shadow->SetActive(false);
    }
    // Casters attach their attack effect under this point, so it is switched off together with the
    // shadow.
    if (platform::GameObject* at = self.FindChild(BeAttackParticlePosition)) {
        at->SetActive(false);
    }
    if (!mMonsterConfig.isActor) {
        _achieveEventPublisher.NotifyAchieveKillMonsterCount(mMonsterConfig.id);
        _achieveEventPublisher.NotifyAchieveKillPointMonster(mMonsterConfig.id);
    }
}

void MonsterBase::RemoveBodyAtEndOfFrame() {
    platform::Engine& engine = GetEngine();
    platform::GameObject& self = GetGameObject();
    // Every box of the unit goes, the trigger child's too: a fading body touches nothing.
    for (platform::BoxCollider* box : self.GetComponentsInChildren<platform::BoxCollider>(true)) {
        engine.Destroy(box);
    }
    if (auto* body = self.GetComponent<platform::Rigidbody>()) {
        engine.Destroy(body);
    }
    // Removes this behaviour but not the object, which the death clip and the fade-out still need.
    engine.Destroy(this);
}

// Also runs after a normal death, when the behaviour is removed; mIsDead then keeps the unit from
// being reported to the registry a second time.
void MonsterBase::OnDestroy() {
    mCompletionStep = nullptr;
    // Removed without dying (the scene ends): the registry forgets it, nothing is paid.
    if (!mIsDead) {
        if (NPCManager* registry = Registry()) {
            registry->ObjectDie(mMonsterConfig.npcID, mMonsterConfig.isActor);
        }
    }
}

void MonsterBase::PlayAnimationDelegate(const std::string& animationName) {
    currentAnimationName = animationName;
    // Dropping the step means that an attack interrupted by this clip, for example by the sheep
    // run, does not deliver its hit.
    mCompletionStep = nullptr;
    if (platform::SpriteAnimator* animator = animationDelegate.Get()) {
        animator->Play(animationName);
    }
}

void MonsterBase::PlayAnimationDelegate(const std::string& animationName, AnimationStep method) {
    isAnimation = true;
    currentAnimationName = animationName;
    mCompletionStep = method;
    // Back to a unit target by default; the castle form sets the flag again after calling this
    // one, so that order must stay.
    mCastleEvent = false;
    if (platform::SpriteAnimator* animator = animationDelegate.Get()) {
        animator->Play(animationName);
    }
}

void MonsterBase::PlayAnimationDelegate(const std::string& animationName, AnimationStep method,
                                        platform::Transform* castle) {
    PlayAnimationDelegate(animationName, method);
    mCastleEvent = true;
    tempCastle =
        castle ? castle->GetGameObject().GetWeak() : platform::Weak<platform::GameObject>();
}

// The step is not cleared after it runs. It stays until another clip is requested, such as idle,
// which takes its place.
void MonsterBase::OnAnimationCompleted() {
    if (mIsDead || !mCompletionStep) {
        return;
    }
    (this->*mCompletionStep)();
}

void MonsterBase::OnAnimationEvent() {
    if (mIsDead) {
        return;
    }
    if (mCastleEvent) {
        PlayAnimationCastleTrigger();
    } else {
        PlayAnimationTrigger();
    }
}

void MonsterBase::PlayAnimationTrigger() {
    if (mAttackParticlePath.empty()) {
        return;
    }
    if (mIsCaster) {
        NPCManager* registry = Registry();
        // -1 means no unit has been attacked yet. The target may also be gone by the event frame,
        // and then no effect is shown.
        platform::GameObject* target = (AttackLogicEnemyID == -1 || !registry)
                                           ? nullptr
                                           : registry->GetFirstEnemy(AttackLogicEnemyID);
        if (!target) {
            return;
        }
        MonsterBase* unit = target->GetComponent<MonsterBase>();
        // If the target has no MonsterBase, it is taken to be on the other side from this unit.
        bool onActor = unit ? unit->mMonsterConfig.isActor : !mMonsterConfig.isActor;
        // The z follows the side of the unit the effect hangs on: -1 under a player's unit, 1
        // under an enemy. Below, that unit is the attacker itself.
        ShowAttackEffect(target->FindChild(BeAttackParticlePosition), false,
                         onActor ? -1.0f : 1.0f);
        return;
    }
    ShowAttackEffect(mAttackParticlePosition.Get(), false, mMonsterConfig.isActor ? -1.0f : 1.0f);
}

void MonsterBase::PlayAnimationCastleTrigger() {
    if (mAttackParticlePath.empty()) {
        return;
    }
    // A caster's effect goes to the castle's hit point, the others' to their own point. The
    // template's z is kept, so the 0 passed here is not used.
    ShowAttackEffect(mIsCaster ? tempCastle.Get() : mAttackParticlePosition.Get(), true, 0.0f);
}

void MonsterBase::ShowAttackEffect(platform::GameObject* parent, bool keepZ, float z) {
    if (!parent) {
        return;
    }
    platform::GameObject* fx = mAttackEffect.Get();
    // The reference is weak because the effect hangs under other objects and may be destroyed with
    // them. In that case a new one is built.
    if (fx) {
        if (auto* effect = fx->GetComponent<AttackEffect>()) {
            effect->Replay();
        }
    } else {
        fx = GetEngine().Instantiate(mAttackParticlePath);
        if (!fx) {
            return;
        }
        // The template's own placement is the effect's offset under what it is attached to.
        mAttackEffectPosition = fx->GetTransform().GetLocalPosition();
        mAttackEffectRotation = fx->GetTransform().GetLocalRotation();
        fx->AddComponent<AttackEffect>();
        mAttackEffect = fx->GetWeak();
    }
    platform::Transform& t = fx->GetTransform();
    fx->SetParent(parent, false);
    glm::vec3 p = mAttackEffectPosition;
    // Placed again at each blow: the parent can change from one target to the next, and z depends
    // on the case, so the stored template values are the starting point.
    t.SetLocalPosition(glm::vec3(p.x, p.y, keepZ ? p.z : z));
    t.SetLocalRotation(mAttackEffectRotation);
}
