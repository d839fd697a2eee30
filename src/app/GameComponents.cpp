/*
 * Ties the name of each component class to its C++ type in the component factory, so that data and
 * code can ask for a component by text. The achievement panel shows the path: it reads scriptName
 * from a table record, passes it to AddComponent, and casts the result to the base type it needs.
 * Keys are either literals or constants taken from the class itself. A new component needs its
 * header included here and a line in the function below, under the exact name its users write.
 */
#include "app/GameComponents.h"

#include <string>

#include "achievements/AchieveAllClear.h"
#include "achievements/AchieveBuyDevilRace.h"
#include "achievements/AchieveBuyOrcRace.h"
#include "achievements/AchieveBuyWholeRace.h"
#include "achievements/AchieveCastleDefense.h"
#include "achievements/AchieveContinuousLogin.h"
#include "achievements/AchieveCostDiamond.h"
#include "achievements/AchieveCostExp.h"
#include "achievements/AchieveDevilLevelUp.h"
#include "achievements/AchieveFightTimes.h"
#include "achievements/AchieveHeadShotTimes.h"
#include "achievements/AchieveHellFireTimes.h"
#include "achievements/AchieveHumanLevelUp.h"
#include "achievements/AchieveItemUseCount.h"
#include "achievements/AchieveKillMonsterCount.h"
#include "achievements/AchieveKillPointMonster.h"
#include "achievements/AchieveLossCount.h"
#include "achievements/AchieveMakeMonsterCount.h"
#include "achievements/AchieveManager.h"
#include "achievements/AchieveNoBloodStage.h"
#include "achievements/AchieveOrcLevelUp.h"
#include "achievements/AchieveRecoverCastleBlood.h"
#include "achievements/AchieveShareCounts.h"
#include "achievements/AchieveSkillChipNumber.h"
#include "achievements/AchieveSkillLevelUpNumber.h"
#include "achievements/AchieveSwallowTimes.h"
#include "achievements/UIPanelAchieve.h"
#include "achievements/UIPanelAchieveAlert.h"
#include "app/LoginScene.h"
#include "app/MenuScene.h"
#include "app/PerformanceLog.h"
#include "app/SDKManager.h"
#include "app/Starter.h"
#include "battle/BattleManager.h"
#include "battle/BattleScene.h"
#include "battle/BattleSkillDataInit.h"
#include "battle/CastleDefense.h"
#include "battle/ChangeNPCColliderCenter.h"
#include "battle/DeathClip.h"
#include "battle/Die.h"
#include "battle/FallingStoneMove.h"
#include "battle/NPCManager.h"
#include "core/GuideManager.h"
#include "frame/AudioDestoryCallBack.h"
#include "frame/AudioManager.h"
#include "frame/CameraController.h"
#include "frame/InputManager.h"
#include "frame/ScenesManager.h"
#include "platform/object/ComponentFactory.h"
#include "profile/CurrencyManager.h"
#include "profile/DataCenter.h"
#include "profile/LocalMethod.h"
#include "skills/DestoryObj.h"
#include "skills/Explosion.h"
#include "skills/Explosion2.h"
#include "skills/Explosion3.h"
#include "skills/NoAnimationDeleteObj.h"
#include "skills/ParticleEffect.h"
#include "skills/ParticleManager.h"
#include "skills/ParticleOffset.h"
#include "skills/Rotate.h"
#include "skills/SkillManager.h"
#include "skills/UVAnimation.h"
#include "skills/UVMove.h"
#include "skills/uvmove.h"
#include "tables/DataTableManager.h"
#include "ui/InOutAnimation.h"
#include "ui/LoadingAnimation.h"
#include "ui/PlaneAnimation.h"
#include "ui/UIManager.h"
#include "ui/UIPanelBackground.h"
#include "ui/UIPanelLabelTip.h"
#include "ui/UIPanelLoading.h"
#include "ui/UIPanelLoginBackground.h"
#include "ui/UIPanelMessage.h"
#include "ui/panels/AdsHelper.h"
#include "ui/panels/UIPanelBattle.h"
#include "ui/panels/UIPanelBattleMap.h"
#include "ui/panels/UIPanelGameHelp.h"
#include "ui/panels/UIPanelLogin.h"
#include "ui/panels/UIPanelMenu.h"
#include "ui/panels/UIPanelMonsterUpgrade.h"
#include "ui/panels/UIPanelResult.h"
#include "ui/panels/UIPanelResultRotation.h"
#include "ui/panels/UIPanelShop.h"
#include "ui/panels/UIPanelWish.h"
#include "units/ArcherMonster.h"
#include "units/FarAttack.h"
#include "units/FootmanMonster.h"
#include "units/HellFireMonster.h"
#include "units/IMPMonster.h"
#include "units/NinjaMonster.h"
#include "units/OrcArcherMonster.h"
#include "units/OrcFootmanMonster.h"
#include "units/OrcVultureHumanMonster.h"
#include "units/SkeletonMonster.h"
#include "units/SpiderMonster.h"

// Fills the given factory and touches nothing else: no manager, table or scene is read here, so it
// can run before any of them exist. It has to run before the first component is requested by name.
// The names are a contract with whatever stores them as text, so renaming a C++ class does not by
// itself allow its string to change. The groups below are for the reader; each line stands alone
// and uses no result of another.
void RegisterGameComponents(platform::ComponentFactory& factory) {
    // Boot, registry and the managers of "GlobalScripts".
    factory.Register<Starter>("Starter");
    factory.Register<GuideManager>("GuideManager");
    factory.Register<PerformanceLog>("PerformanceLog");
    factory.Register<SDKManager>("SDKManager");
    // The achievement panel takes its record count, its records and thus the kind names to create
    // from this manager, so its Init builds no entries without it.
    factory.Register<DataTableManager>("DataTableManager");
    factory.Register<DataCenter>("DataCenter");
    factory.Register<CurrencyManager>("CurrencyManager");
    // This is the class from profile/LocalMethod.h. AchieveManager has member functions with the
    // same name, which are separate from it.
    factory.Register<LocalMethod>("LocalMethod");
    factory.Register<ScenesManager>("ScenesManager");
    factory.Register<InputManager>("InputManager");
    factory.Register<CameraController>("CameraController");
    // The panels reach it through Globals and test the handle first, so without it they go silent
    // but still work.
    factory.Register<AudioManager>("AudioManager");
    factory.Register<BattleManager>("BattleManager");
    factory.Register<NPCManager>("NPCManager");
    factory.Register<SkillManager>("SkillManager");
    factory.Register<ParticleManager>("ParticleManager");
    // Reached through Globals as MAchieveManager. The achievement kinds are registered further
    // down, apart from this manager, because they sit on the entries of the panel and not on
    // "GlobalScripts".
    factory.Register<AchieveManager>("AchieveManager");
    factory.Register<AdsHelper>("AdsHelper");

    // Scene components.
    factory.Register<LoginScene>("LoginScene");
    factory.Register<MenuScene>("MenuScene");
    // The spelling "Destory" is part of the key, here and in DestoryObj below. Correcting it on
    // this side alone would break the match with any text that uses it.
    factory.Register<AudioDestoryCallBack>("AudioDestoryCallBack");

    // The battle: the controller, the castle-defence zone, skill parameters, unit template
    // helpers, effects.
    factory.Register<BattleScene>(std::string(BattleScene::ObjectName));
    // The key comes from the class's ObjectName constant, as for BattleScene, so code that uses
    // the constant and this line cannot drift apart.
    factory.Register<CastleDefense>(std::string(CastleDefense::ObjectName));
    factory.Register<FallingStoneMove>("FallingStoneMove");
    factory.Register<BattleSkillDataInit>("BattleSkillDataInit");
    factory.Register<ChangeNPCColliderCenter>("ChangeNPCColliderCenter");
    factory.Register<DeathClip>("DeathClip");
    factory.Register<Die>("Die");
    factory.Register<NoAnimationDeleteObj>("NoAnimationDeleteObj");
    factory.Register<ParticleEffect>("ParticleEffect");
    factory.Register<DestoryObj>("DestoryObj");
    factory.Register<ParticleOffset>("ParticleOffset");
    factory.Register<UVAnimation>("UVAnimation");
    // UVMove and uvmove are two different types whose names differ only in case. Both lines are
    // needed, and text that names one of them must keep its exact case.
    factory.Register<UVMove>("UVMove");
    factory.Register<uvmove>("uvmove");
    factory.Register<Rotate>("Rotate");
    // The three explosion types are registered separately, so the digit at the end of the name
    // decides which class is meant.
    factory.Register<Explosion>("Explosion");
    factory.Register<Explosion2>("Explosion2");
    factory.Register<Explosion3>("Explosion3");
    factory.Register<FarAttack>(std::string(FarAttack::ClassName));

    // The unit kinds, by the monsterClass names of the unit table.
    factory.Register<FootmanMonster>(std::string(FootmanMonster::ClassName));
    // To add a unit kind, include its header, add a line here, and make its ClassName equal the
    // monsterClass text in the table. A difference of one letter leaves the table row without a
    // matching class.
    factory.Register<NinjaMonster>(std::string(NinjaMonster::ClassName));
    factory.Register<ArcherMonster>(std::string(ArcherMonster::ClassName));
    factory.Register<OrcFootmanMonster>(std::string(OrcFootmanMonster::ClassName));
    factory.Register<OrcArcherMonster>(std::string(OrcArcherMonster::ClassName));
    factory.Register<OrcVultureHumanMonster>(std::string(OrcVultureHumanMonster::ClassName));
    factory.Register<IMPMonster>(std::string(IMPMonster::ClassName));
    factory.Register<SpiderMonster>(std::string(SpiderMonster::ClassName));
    factory.Register<SkeletonMonster>(std::string(SkeletonMonster::ClassName));
    factory.Register<HellFireMonster>(std::string(HellFireMonster::ClassName));

    // The interface frame and the panels.
    factory.Register<UIManager>("UIManager");
    // The three animation components have literal keys and are registered next to the UI manager,
    // apart from the panels that follow.
    factory.Register<PlaneAnimation>("PlaneAnimation");
    factory.Register<InOutAnimation>("InOutAnimation");
    factory.Register<LoadingAnimation>("LoadingAnimation");
    factory.Register<UIPanelLabelTip>("UIPanelLabelTip");
    // The "curtain" state reporter finds this panel by its ClassWindowName and casts it to
    // UIPanelLoading, so it reports null if another type is created under that name.
    factory.Register<UIPanelLoading>("UIPanelLoading");
    factory.Register<UIPanelBackground>("UIPanelBackground");
    factory.Register<UIPanelLoginBackground>("UIPanelLoginBackground");
    factory.Register<UIPanelMessage>("UIPanelMessage");
    // From here most panels use ClassWindowName as their key. Where a panel also hands that
    // constant to the UIWindow constructor, as UIPanelAchieve does, window name and factory key
    // change together.
    factory.Register<UIPanelBattle>(std::string(UIPanelBattle::ClassWindowName));
    factory.Register<UIPanelBattleMap>(std::string(UIPanelBattleMap::ClassWindowName));
    factory.Register<UIPanelResult>(std::string(UIPanelResult::ClassWindowName));
    factory.Register<UIPanelResultRotation>("UIPanelResultRotation");
    factory.Register<UIPanelMonsterUpgrade>(std::string(UIPanelMonsterUpgrade::ClassWindowName));
    factory.Register<UIPanelShop>(std::string(UIPanelShop::ClassWindowName));
    factory.Register<UIPanelWish>(std::string(UIPanelWish::ClassWindowName));
    factory.Register<UIPanelLogin>(std::string(UIPanelLogin::ClassWindowName));
    factory.Register<UIPanelGameHelp>(std::string(UIPanelGameHelp::ClassWindowName));
    factory.Register<UIPanelMenu>(std::string(UIPanelMenu::ClassWindowName));

    // The achievement kinds that the achievement table names, and the achievement panels.
    factory.Register<AchieveAllClear>("AchieveAllClear");
    // Each key must equal a scriptName in the achievement table. When a name yields no
    // AchieveBase, UIPanelAchieve::Init logs the record and removes the entry it had just made.
    factory.Register<AchieveBuyDevilRace>("AchieveBuyDevilRace");
    factory.Register<AchieveBuyOrcRace>("AchieveBuyOrcRace");
    factory.Register<AchieveBuyWholeRace>("AchieveBuyWholeRace");
    factory.Register<AchieveCastleDefense>("AchieveCastleDefense");
    factory.Register<AchieveContinuousLogin>("AchieveContinuousLogin");
    factory.Register<AchieveCostDiamond>("AchieveCostDiamond");
    factory.Register<AchieveCostExp>("AchieveCostExp");
    factory.Register<AchieveDevilLevelUp>("AchieveDevilLevelUp");
    factory.Register<AchieveFightTimes>("AchieveFightTimes");
    factory.Register<AchieveHeadShotTimes>("AchieveHeadShotTimes");
    factory.Register<AchieveHellFireTimes>("AchieveHellFireTimes");
    factory.Register<AchieveHumanLevelUp>("AchieveHumanLevelUp");
    factory.Register<AchieveItemUseCount>("AchieveItemUseCount");
    factory.Register<AchieveKillMonsterCount>("AchieveKillMonsterCount");
    factory.Register<AchieveKillPointMonster>("AchieveKillPointMonster");
    factory.Register<AchieveLossCount>("AchieveLossCount");
    factory.Register<AchieveMakeMonsterCount>("AchieveMakeMonsterCount");
    factory.Register<AchieveNoBloodStage>("AchieveNoBloodStage");
    // The name links a table record to a class that carries its own id: this kind is
    // AchieveCounterKind<5>, so it belongs in the scriptName of record 5. Under another record,
    // the entry would hold that record's data but the counter id 5.
    factory.Register<AchieveOrcLevelUp>("AchieveOrcLevelUp");
    factory.Register<AchieveRecoverCastleBlood>("AchieveRecoverCastleBlood");
    // This kind carries id 15, which UIPanelAchieve::Init skips, so the panel does not read record
    // 15 or create an entry for it.
    factory.Register<AchieveShareCounts>("AchieveShareCounts");
    factory.Register<AchieveSkillChipNumber>("AchieveSkillChipNumber");
    factory.Register<AchieveSkillLevelUpNumber>("AchieveSkillLevelUpNumber");
    factory.Register<AchieveSwallowTimes>("AchieveSwallowTimes");
    // ClassWindowName is a string_view, which does not turn into a std::string by itself, hence
    // the explicit conversion.
    factory.Register<UIPanelAchieve>(std::string(UIPanelAchieve::ClassWindowName));
    factory.Register<UIPanelAchieveAlert>(std::string(UIPanelAchieveAlert::ClassWindowName));
}
