#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Buff.h"
#include "battle/MonsterStatusEnum.h"
#include "core/AchieveEventPublisher.h"
#include "platform/object/Component.h"
#include "platform/object/Transform.h"
#include "platform/object/Weak.h"
#include "skills/SkillBaseData.h"
#include "tables/MonsterConfig.h"

namespace platform {
class BoxCollider;
class SpriteAnimator;
class Transform;
} // namespace platform

class BattleScene;
class IUIPanelBattle;
class NPCManager;
struct WishStruct;

// The behaviour every unit shares, on both sides, and the base of every unit kind: it walks the
// unit towards the opposing castle, notices opponents and the castle by trigger contact (the
// trigger box's width is the attack range), attacks on the unit's own clock, delivers the hit
// when the attack clip ends, takes hits through the armour table and defence, and dies.
//
// The engine hooks are final: the per-frame step runs the shared state machine, and a kind
// changes only the narrow steps below (how an attack starts, what a contact does, what a lethal
// hit does, what comes before or after the frame's step). Units are made only by NPCManager,
// which attaches the kind by its class name and fills the record copy.
//
// Two hooks with nearly the same name mean different things: the engine's OnDestroy runs when
// the unit's object is removed (its death, the end of the battle, the end of the run), while the
// game's OnDestory is the unit's death step. The engine hook is final, so that a kind cannot
// catch the removal by mistake for its death; a removal is not a death (the registry forgets the
// unit, and nothing is paid or counted).
class MonsterBase : public platform::Component {
public:
    // A kind names its clip prefix ("Footman": "FootmanRun", "FootmanAttack"...) and the effect
    // template under "Skill/" shown at its attack's event frame (empty: none).
    explicit MonsterBase(std::string monsterName = {}, std::string attackParticleName = {});

    // Engine hooks. Awake resolves the clip names and the animator once; Start is the first
    // frame (state run, clocks at 0, skill permission); Update the state machine.
    void Awake() final;
    void Start() final;
    void Update() final;
    void OnTriggerEnter(platform::BoxCollider& other) final;
    void OnDestroy() final;

    // Creation, run by NPCManager in this order: Init (empty record copy and buffs), the copy is
    // filled, InitSkillList (skill parameters from the copy's skill text), InitBuff (the wish
    // bonuses of a player's unit).
    void Init();
    void InitSkillList();
    void InitBuff();

    // The unit's own record copy: stats, side (isActor), unit id (npcID), EnemyTag.
    MonsterStruct& GetMonsterConfig() { return mMonsterConfig; }
    const MonsterStruct& GetMonsterConfig() const { return mMonsterConfig; }
    MonsterStatusEnum MonsterStatus() const { return mse; }
    void SetMonsterStatus(MonsterStatusEnum status) { mse = status; }
    const std::string& MonsterName() const { return monsterName; }
    // True from the death step on: the unit is out of the registry and fading.
    bool IsDead() const { return mIsDead; }
    // The skill parameters at a position of the skill list, or none.
    SkillBaseData* GetSkillBaseData(int id);
    const std::map<int, SkillBaseData>& SkillBaseDataList() const { return mSkillBaseData; }
    // Whether the kind's skill is permitted (all skill parts owned, a trial stage, or an enemy).
    bool IsHaveSkill() const { return isHaveSkill; }
    // The nominal damage of the last hit taken.
    float Damage() const { return damage; }
    // Opponents met and not yet found dead, in the order they came.
    struct EnemyRecord {
        int npcID = 0;
        bool isActor = false;
    };
    const std::vector<EnemyRecord>& EnemyIds() const { return enemyId; }
    bool IsCastleReached() const { return IsCastal; }

    // Buffs. The six operations pass the unit's current attack or attack interval to Buff;
    // ChangeAddIntervalBuff slows (Hydra), ChangeReduceIntervalBuff takes the slow off.
    bool IsBuff(BuffName buffEnum) const { return buff.IsBuff(buffEnum); }
    float GetBUffAttack() const { return buff.GetBuffAttack(); }
    Buff& GetBuff() { return buff; }
    virtual void ChangeBuffAttack(float percent, BuffName buffEnum);
    virtual void ChangeDeBuffAttack(float percent, BuffName buffEnum);
    virtual void ChangeBuffAttackSpeed(float percent, BuffName buffEnum);
    virtual void ChangeDeBuffAttackSpeed(float percent, BuffName buffEnum);
    virtual void ChangeAddIntervalBuff(float percent, BuffName buffEnum);
    virtual void ChangeReduceIntervalBuff(float percent, BuffName buffEnum);
    // The wish bonus percent of a wish record at level loopNum (1: the record's percent).
    static float BuffProbability(int loopNum, const WishStruct& ww);

    // Takes one hit: monsterConfig is the attacker's record copy (or a made-up one for skill and
    // item hits), attackerBuff its buffs (an empty Buff for those). The core computes the damage
    // (TakeHit) and then checks for death (CheckDeath). A hit on a dead unit does nothing.
    virtual void OnDamage(MonsterStruct& monsterConfig, const BuffBase& attackerBuff);
    // The death step: out of the registry, behaviour and boxes removed at the end of the frame,
    // the death clip ("Die" or its template's DeathClip) and the fade-out, kill events for an enemy
    // unit. Runs once; a kind that overrides it adds its own part and then calls this one.
    virtual void OnDestory();

    // Animation. The first form plays a clip and clears the completion step (run and idle are
    // requested every frame, which keeps them going); the others start a one-shot (isAnimation)
    // whose completion runs method and whose event frame shows the attack effect, on the target
    // or, with castle set, on the castle.
    using AnimationStep = void (MonsterBase::*)();
    void PlayAnimationDelegate(const std::string& animationName);
    void PlayAnimationDelegate(const std::string& animationName, AnimationStep method);
    void PlayAnimationDelegate(const std::string& animationName, AnimationStep method,
                               platform::Transform* castle);
    // The event-frame steps: the attack effect on the unit, its target or the castle. Each unit
    // builds its effect once and shows it again at later blows.
    void PlayAnimationTrigger();
    void PlayAnimationCastleTrigger();

    // The clip names made from the prefix once, at creation.
    const std::string& AnimationRun() const { return mAnimationRun; }
    const std::string& AnimationAttack() const { return mAnimationAttack; }
    const std::string& AnimationSkill() const { return mAnimationSkill; }
    const std::string& AnimationIdle() const { return mAnimationIdle; }
    const std::string& AnimationDie() const { return mAnimationDie; }

protected:
    // Narrow steps a kind may change.
    // Starts an attack on the first opponent of enemyId (the core: a single target).
    virtual void AttackLogic();
    // The skill clip has ended: state findEnemy.
    virtual void skillEnd();
    // The attack clip has ended: every target of giveDamageDic takes its hit.
    virtual void CheckAttackEnemyCount();
    // One hit to one target through the registry; a target found gone leaves enemyId.
    virtual void GiveDamageLogic(int key, bool isActor);
    // A contact that passed the tag test (an opponent or the opposing castle): the core sets
    // attack (unless sheeping, in a skill, or "UnDying") and records the opponent or the castle.
    virtual void TriggerEnterLogic(platform::BoxCollider& other);
    // Once on the first frame, after the core's first-frame step (skills attach here).
    virtual void OnStart() {}
    // Every frame, before and after the core's step.
    virtual void PreFrameStep() {}
    virtual void PostFrameStep() {}
    // Whether a hit that leaves exactly 0 blood kills (else only below 0).
    virtual bool DiesAtZero() const { return false; }
    // A hit has left the blood at the kind's threshold: the core pays the bounty and dies.
    virtual void OnLethalHit();

    // Shared operations for the kinds.
    // The core's damage computation of OnDamage, without the death check.
    void TakeHit(MonsterStruct& monsterConfig, const BuffBase& attackerBuff);
    // Runs OnLethalHit when the blood has reached the kind's threshold.
    void CheckDeath();
    bool IsLethalBlood() const;
    // An enemy unit's bounty into the battle money (through the battle panel, if there is one).
    void PayBounty();
    // Whether a contact's tag is an opponent or the opposing castle.
    bool IsOpponentTag(std::string_view tag) const;
    // The core's contact step parts.
    void SetAttackOnContact();
    void RecordContact(platform::BoxCollider& other);
    bool HasEnemy(int npcID) const;
    void RemoveEnemy(int npcID);
    // Starts the attack clip against the current targets (giveDamageDic) and sets the clock;
    // withBuff adds the attack-speed offset (the core does, most kinds' own attacks do not).
    void StartAttackClip(bool withBuff);
    NPCManager* Registry() const;
    IUIPanelBattle* BattlePanel() const;

    // The unit's state, as the kinds read and change it.
    MonsterStruct mMonsterConfig;
    std::string monsterName;
    MonsterStatusEnum mse = MonsterStatusEnum::run;
    float intervalTime = 0.0f;
    float mTime = 0.0f;
    std::string mAttackParticleName;
    std::vector<EnemyRecord> enemyId;
    bool IsCastal = false;
    platform::Weak<BattleScene> mBattleScene;
    std::map<int, SkillBaseData> mSkillBaseData;
    // The last clip requested (its buffer is reserved once, so assigning does not allocate).
    std::string currentAnimationName;
    bool isAnimation = false;
    Buff buff;
    float damage = 0.0f;
    // Targets of the attack under way, with their side; filled again at each attack start.
    std::vector<EnemyRecord> giveDamageDic;
    // Targets found dead while the hits were delivered; removed from giveDamageDic after.
    std::vector<int> giveDamageDelete;
    int AttackLogicEnemyID = -1;
    bool isHaveSkill = false;
    platform::Weak<platform::SpriteAnimator> animationDelegate;
    platform::Weak<platform::GameObject> tempCastle;
    AchieveEventPublisher _achieveEventPublisher;

private:
    void FrameStep();
    void CheckSkillPermission();
    void PlayHitSound();
    // False when the step ends here (a sheep, or the unit died meanwhile).
    bool AttackCastle();
    void OnAnimationCompleted();
    void OnAnimationEvent();
    void ShowAttackEffect(platform::GameObject* parent, bool keepZ, float z);
    void RemoveBodyAtEndOfFrame();

    std::string mAnimationRun;
    std::string mAnimationAttack;
    std::string mAnimationSkill;
    std::string mAnimationIdle;
    std::string mAnimationDie;
    std::string mAttackParticlePath;
    // "Die", or the death of its kind of body that its template names (DeathClip).
    std::string mDeathClip;
    // The unit's attack effect, built once and shown again at each blow.
    platform::Weak<platform::GameObject> mAttackEffect;
    glm::vec3 mAttackEffectPosition{0.0f};
    glm::quat mAttackEffectRotation{1.0f, 0.0f, 0.0f, 0.0f};
    platform::Weak<platform::GameObject> mAttackParticlePosition;
    AnimationStep mCompletionStep = nullptr;
    bool mCastleEvent = false;
    bool mIsCaster = false;
    bool mIsDead = false;
};
