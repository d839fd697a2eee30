#pragma once

#include <string_view>

#include "platform/object/Component.h"

// The battle's skill parameters: fourteen numbers, one per skilled unit kind, each a skill
// record's field raised by that record's formula once per skill level the player bought for the
// kind. A component on the battle scene's object "SkillDataInit", which kinds and skills find by
// that name; computed once when it is created, so an upgrade counts from the next battle.
class BattleSkillDataInit : public platform::Component {
public:
    static constexpr std::string_view ObjectName = "SkillDataInit";

    void Awake() override;

    float PaladinHeal() const { return mPaladinHeal; }
    float WitchCD() const { return mWitchCD; }
    float HelicopterProbility() const { return mHelicopterProbility; }
    float ImperialKnightDuration() const { return mImperialKnightDuration; }
    float RobotAttack() const { return mRobotAttack; }
    float GoblinMoney() const { return mGoblinMoney; }
    float ShamanSkill() const { return mShamanSkill; }
    float GiantBlade() const { return mGiantBlade; }
    float SiegeBlood() const { return mSiegeBlood; }
    float HellBoundSkill() const { return mHellBoundSkill; }
    float SkeletonData() const { return mSkeletonData; }
    float UnDyingAttack() const { return mUnDyingAttack; }
    float HellFireData() const { return mHellFireData; }
    float HydraDesAS() const { return mHydraDesAS; }

    void SetPaladinHeal(float v) { mPaladinHeal = v; }
    void SetWitchCD(float v) { mWitchCD = v; }
    void SetHelicopterProbility(float v) { mHelicopterProbility = v; }
    void SetImperialKnightDuration(float v) { mImperialKnightDuration = v; }
    void SetRobotAttack(float v) { mRobotAttack = v; }
    void SetGoblinMoney(float v) { mGoblinMoney = v; }
    void SetShamanSkill(float v) { mShamanSkill = v; }
    void SetGiantBlade(float v) { mGiantBlade = v; }
    void SetSiegeBlood(float v) { mSiegeBlood = v; }
    void SetHellBoundSkill(float v) { mHellBoundSkill = v; }
    void SetSkeletonData(float v) { mSkeletonData = v; }
    void SetUnDyingAttack(float v) { mUnDyingAttack = v; }
    void SetHellFireData(float v) { mHellFireData = v; }
    void SetHydraDesAS(float v) { mHydraDesAS = v; }

private:
    float mPaladinHeal = 0.0f;
    float mWitchCD = 0.0f;
    float mHelicopterProbility = 0.0f;
    float mImperialKnightDuration = 0.0f;
    float mRobotAttack = 0.0f;
    float mGoblinMoney = 0.0f;
    float mShamanSkill = 0.0f;
    float mGiantBlade = 0.0f;
    float mSiegeBlood = 0.0f;
    float mHellBoundSkill = 0.0f;
    float mSkeletonData = 0.0f;
    float mUnDyingAttack = 0.0f;
    float mHellFireData = 0.0f;
    float mHydraDesAS = 0.0f;
};
