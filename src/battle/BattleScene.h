#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AchieveEventPublisher.h"
#include "platform/object/Component.h"
#include "platform/object/Weak.h"
#include "tables/GameGlobalConfig.h"
#include "tables/StageConfig.h"

namespace platform {
class GameObject;
class SpriteRenderer;
class TextMesh;
} // namespace platform

class IUIPanelBattle;
class IUIPanelResult;
class UIManager;

// The controller of one battle, a component on the scene object "BattleScene", which units and
// panels find by that name. Created with the battle scene: it dresses the field from the stage
// record of ScenesManager.SceneID, gives the battle panel its starting money and then, every
// frame until the result is decided, pays the money rate, drains the player's castle on hard
// stages, sends the enemy waves and the two blood-triggered reserves, and drops the stones of the
// "scene4" sky. It owns both castles' blood, decides the result once (CheckIsOver) and writes the
// rewards in one store batch. Every unit of either side enters the field through CreateNPC.
//
// The objects it dresses are found by name in the scene (Configure may name others): the castles
// "ActorCastle" and "EnemyCastle" (each under a parent holding the blood label "ActorBlood" or
// "EnemyBlood" and "BeAttackParticlePosition"), the backdrops "Sky", "Background" and "Road",
// "FlagObj" and "DefenseRange".
//
// The castle setters are virtual so that tests of units can stand in for the controller.
class BattleScene : public platform::Component {
public:
    static constexpr std::string_view ObjectName = "BattleScene";
    static constexpr int EndlessStage = 127;
    static constexpr int HardStagesFrom = 85;
    static constexpr int LaneCount = 6;

    void Configure(const platform::Settings& settings) override;
    // The set-up; Start plays the stage's music; Update is the battle's frame.
    void Awake() override;
    void Start() override;
    void Update() override;

    // Places unit `id` of the unit table on a random lane in front of its side's castle; none
    // when the registry refuses it (or the id names no unit, logged).
    platform::GameObject* CreateNPC(int id, bool isActor);

    // Castle blood. IsInit sets it to max(0, num); otherwise num is added (units pass minus their
    // attack), never below 0, the end is checked and a castle still standing shakes. The
    // one-argument form is the hard-stage drain: no shake.
    virtual void SetActorCastalBlood(int num, bool IsInit);
    void SetActorCastalBlood(int num);
    virtual void SetEnemyCastalBlood(int num, bool IsInit);
    // Heals the player's castle by |num| up to its full blood; false (and nothing healed) when
    // the battle is over, a castle at 0 deciding the defeat first.
    bool AddActorCastleBlood(int num);
    bool CanAddActorCastleBlood() const { return initActorBlood < _castleBlood; }

    // The castle upgrades 26 (blood) and 28 (money rate) applied to the global record's values.
    int UpgradeActorCastle();
    void UpgradeActorMoneyPerSecond();
    int GetMoneyLimit() const { return stageConfig.moneyLimit; }

    // The end of the battle. CheckIsOver is called with a castle's new blood: isSccess is true
    // for the enemy castle. It decides the result once, at the first castle found at 0, and
    // answers whether the battle is over.
    bool CheckIsOver(bool isSccess, int num);
    // The stage's drop: a skill part or a diamond, found once; run on a win.
    void SetDropOutLogic();
    std::string GetDropOutName() const;
    int GetDropOutIndex() const;

    // What was decided: the win, and the EXP shown (the score on the endless stage).
    struct BattleResult {
        bool win = false;
        int exp = 0;
        bool endless = false;
    };
    const std::optional<BattleResult>& Result() const { return mResult; }

    // Read by the state line and the panels.
    int StageID() const { return mStageID; }
    float MoneyPerSecond() const { return _moneyPerSecond; }
    int CastleBlood() const { return _castleBlood; }
    int EnemyCastleBlood() const { return stageConfig.monsterCastal; }
    int WaveNumber() const { return waveNumber; }
    int WaveTimes() const { return _waveTimes; }
    bool IsResultDecided() const { return uiPanelResultState; }
    // The lane (0-5) a unit was placed on by CreateNPC; -1 for one placed otherwise.
    int LaneOf(int npcID) const;

    // The castles' trigger objects (set in the scene); each one's parent holds the child
    // "BeAttackParticlePosition" where castle hits show.
    platform::Weak<platform::GameObject> ActorCastle;
    platform::Weak<platform::GameObject> EnemyCastle;
    // The castle-defence zone marker: the battle panel shows and hides it, never the controller.
    platform::Weak<platform::GameObject> DefenseRange;
    platform::Weak<platform::GameObject> FlagObj;
    platform::Weak<platform::SpriteRenderer> Background;
    platform::Weak<platform::SpriteRenderer> Road;
    platform::Weak<platform::SpriteRenderer> Sky;

    // The current blood of each castle.
    int initActorBlood = 0;
    int initEnemyBlood = 0;

private:
    // A wave or reserve list: unit ids checked against the unit table at set-up.
    using Split = std::vector<int>;

    void Initialize();
    void FindSceneObjects();
    void DressCastles();
    void DressBackdrops();
    Split ParseSplit(const std::string& text, const std::string& field);
    void InitMonsterSplit();
    void AddMoney();
    void DrainCastle();
    // One reserve's frame; false when the frame's work must stop (the battle ended).
    struct Reserve {
        Split split;
        int state = 0;
        float timer = 0.0f;
        float time = 0.0f;
        float interval = -1.0f;
        int index = 0;
        float bloodPercent = 0.0f;
    };
    void ReserveStep(Reserve& r);
    void WaveStep();
    void CreateFallingStoneLogic();
    void WriteActorLabel();
    void WriteEnemyLabel();
    void Shake(platform::GameObject* castle);
    // The reward steps of CheckIsOver.
    int EndlessScore();
    void RewardWin();
    void RecordDefeat();
    void StoreProgress(int exp);
    IUIPanelBattle* BattlePanel() const;
    UIManager* Windows() const;

    StageStruct stageConfig;
    GameGlobalStruct gameGlobalConfig;
    int mStageID = -1;
    int _castleBlood = 0;
    float _moneyPerSecond = 0.0f;
    float mTime = 0.0f;
    platform::Weak<platform::TextMesh> actorBlood;
    platform::Weak<platform::TextMesh> enemyBlood;
    std::vector<float> actorRandomSeed;
    std::vector<float> enemyRandomSeed;
    float startTime = 0.0f;
    float interval = 0.0f;
    std::vector<float> intervalList;
    float waveTime = 0.0f;
    float configTime = 0.0f;
    int waveNumber = 0;
    float nextWaveTime = 0.0f;
    // The waves resolved at set-up, by wave index; monsterSplit is the current one.
    std::vector<Split> mWaves;
    Split monsterSplit;
    int monsterCount = 0;
    Reserve mBloodState1;
    Reserve mBloodState2;
    bool uiPanelResultState = false;
    float _castleTime = 0.0f;
    AchieveEventPublisher _achieveEventPublisher;
    int _waveTimes = 0;
    std::vector<float> fallingTimeList;
    float fallingTimeLimit = 4.0f;
    bool mHasFallingStones = false;
    bool mSetUp = false;
    std::optional<BattleResult> mResult;
    // The lane of each placed unit by its registry slot, with the id that holds it.
    struct PlacedLane {
        int npcID = 0;
        int lane = -1;
    };
    std::vector<PlacedLane> mLanes;
    // Object names of the scene's parts (Configure may change them).
    std::string mActorCastleName = "ActorCastle";
    std::string mEnemyCastleName = "EnemyCastle";
};
