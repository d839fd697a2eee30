/*
 * Holds text constants only; nothing here builds a path or touches the save. A constant is either
 * a whole name or the front part of a longer one, as with the folders and the keys marked "+". The
 * members are static constexpr, so they need no GameDefines object and no definition in a .cpp
 * file. Comparing such texts is exact, so a change of case or of one letter makes a different
 * name.
 */
#pragma once

#include <string_view>

// The fixed names of the game: scenes, resource folders, table paths and save keys. Save keys
// are part of the saved data and never change.
struct GameDefines {
    // Scenes.
    static constexpr std::string_view StartScene = "SceneStart";
    // The text can differ from the constant's name: LoginScene is "Login" and StartScene is
    // "SceneStart".
    static constexpr std::string_view LoginScene = "Login";
    static constexpr std::string_view BattleScene = "Battle";
    // Begins with the whole of BattleScene's text, so a test for the battle scene must compare
    // full names, not beginnings.
    static constexpr std::string_view BattleMapScene = "BattleMap";
    static constexpr std::string_view MenuScene = "MenuScene";

    // Resource folders.
    static constexpr std::string_view ConfigPath = "Config";
    // The folders from here to UIPath end in a slash and take a name directly, as "Monster/" and
    // "a" give "Monster/a". ConfigPath has no slash, so whoever joins it must add one.
    static constexpr std::string_view MonsterPath = "Monster/";
    static constexpr std::string_view ParticlePath = "Particle/";
    static constexpr std::string_view SoundPath = "Sounds/";
    static constexpr std::string_view SkillPath = "Skill/";
    static constexpr std::string_view BulletPath = "Bullet/";
    static constexpr std::string_view UIPath = "UIPanel/";

    // Table paths: ConfigPath + "/" + the table class name.
    static constexpr std::string_view WordConfig = "Config/WordConfig";
    // Written out in full and not built from ConfigPath, so a change of that folder has to be
    // repeated in each path.
    static constexpr std::string_view UIAnimationConfig = "Config/UIAnimationConfig";
    static constexpr std::string_view GameGlobalConfig = "Config/GameGlobalConfig";
    static constexpr std::string_view MonsterConfig = "Config/MonsterConfig";
    static constexpr std::string_view MonsterUpgradeConfig = "Config/MonsterUpgradeConfig";
    static constexpr std::string_view SkillConfig = "Config/SkillConfig";
    static constexpr std::string_view StageConfig = "Config/StageConfig";
    // ConfigBase forms the same text for its messages from "Config/" and the table's name, so a
    // renamed table changes in both places.
    static constexpr std::string_view ArmorTypeConfig = "Config/ArmorTypeConfig";
    static constexpr std::string_view ItemConfig = "Config/ItemConfig";
    static constexpr std::string_view CurrencyConversionConfig = "Config/CurrencyConversionConfig";
    static constexpr std::string_view WishConfig = "Config/WishConfig";
    static constexpr std::string_view CastleUpgradeConfig = "Config/CastleUpgradeConfig";
    // Inside GameDefines this name means the path text; the table class of the same name lies
    // outside the struct.
    static constexpr std::string_view AchieveConfig = "Config/AchieveConfig";
    static constexpr std::string_view DropOutConfig = "Config/DropOutConfig";
    static constexpr std::string_view SignInConfig = "Config/SignInConfig";
    static constexpr std::string_view TipsConfig = "Config/TipsConfig";

    // Save keys: currencies and energy.
    static constexpr std::string_view Money = "money";
    static constexpr std::string_view Diamond = "diamond";
    static constexpr std::string_view Power = "power";
    // Starts with the text of Power but is a separate key; only the whole text identifies a value.
    static constexpr std::string_view PowerTime = "powertime";

    // Save keys: daily sign-in.
    static constexpr std::string_view SignIn = "signIn";
    // Shares its beginning with SignIn, so clearing keys by the prefix "signIn" would take this
    // one too.
    static constexpr std::string_view SignInDays = "signInDays";
    static constexpr std::string_view SignStartDay = "signStartDay";
    static constexpr std::string_view RewardSignIn = "rewardSignIn";

    // Save keys: profile. Unit and castle-upgrade levels are stored under the decimal id; skill
    // levels under MathEvaluate::FormatSkillString, skill parts under their partName.
    static constexpr std::string_view WishLevelAttack = "wishlevelattack";
    // All lower case, unlike "signInDays" above; the case is part of the key.
    static constexpr std::string_view WishLevelBlood = "wishlevelblood";
    static constexpr std::string_view WishLevelDouble = "wishleveldouble";
    static constexpr std::string_view WishLevelCost = "wishlevelcost";
    // Stage 3 gives "localflag3". Build it from a std::string copy of the constant, with the id as
    // decimal text.
    static constexpr std::string_view LocalFlag = "localflag";           // + stage id
    // Eight keys in all, "actorEquipName0" to "actorEquipName7".
    static constexpr std::string_view ActorEquipName = "actorEquipName"; // + slot 0..7
    // Item 5 and unit 5 would both give "itemRoot5", so the two kinds of id must not overlap.
    static constexpr std::string_view ItemRoot = "itemRoot";             // + item or unit id
    static constexpr std::string_view DoubleSpeed = "doublespeed";
    static constexpr std::string_view AddMoney = "addmoney";
    static constexpr std::string_view AddBlood = "addblood";
    static constexpr std::string_view SubCD = "subcd";
    // Gives one key per unit, such as "raceBuyList12", not one key holding a list.
    static constexpr std::string_view RaceBuyList = "raceBuyList"; // + unit id
    static constexpr std::string_view MusicSwitch = "musicSwitch";
    static constexpr std::string_view SoundSwitch = "soundSwitch";

    // Save keys: map, battle and menu.
    static constexpr std::string_view Stage = "stage";
    // A single key with no id added, unlike LocalGameTimes next to it.
    static constexpr std::string_view FinishSceneID = "finishSceneID";   // plain int
    // Stage 3 gives "localGameTimes3", which stays apart from the "localflag3" that LocalFlag
    // gives for the same stage.
    static constexpr std::string_view LocalGameTimes = "localGameTimes"; // + stage id, plain int
    static constexpr std::string_view LoseFirstTimeCount = "loseFirstTimeCount";
    static constexpr std::string_view NewbieGuide = "newbieGuide";
    static constexpr std::string_view CameraPosition = "cameraPosition";
    // Starts with a capital, as GUID does; the other save keys start in lower case.
    static constexpr std::string_view HighScoreDataForMenu = "HighScoreDataForMenu";

    // Save keys: achievement counters.
    static constexpr std::string_view AchieveFightTimes = "arFightTimes";
    static constexpr std::string_view AchieveCostDiamond = "arCostDiamond";
    static constexpr std::string_view AchieveCostExp = "arCostExp";
    // The human, orc and devil counters are three separate keys, so a level-up has to be counted
    // under the key of its own race.
    static constexpr std::string_view AchieveHumanLevelUp = "arHumanLV";
    static constexpr std::string_view AchieveOrcLevelUp = "arOrcLV";
    static constexpr std::string_view AchieveDevilLevelUp = "arDevilLV";
    static constexpr std::string_view AchieveAllClear = "arAllClear";
    // The counter keys shorten the constant's name, so look for "arKPMonster" and not the longer
    // name when reading saved data.
    static constexpr std::string_view AchieveKillPointMonster = "arKPMonster";
    static constexpr std::string_view AchieveCastleDefense = "arCDefense";
    static constexpr std::string_view AchieveSkillChipNumber = "arSCNumber";
    static constexpr std::string_view AchieveSkillLevelUpNumber = "arSLUNumber";
    static constexpr std::string_view AchieveItemUseCount = "arIUCount";
    static constexpr std::string_view AchieveNoBloodStage = "arNBStage";
    static constexpr std::string_view AchieveKillMonsterCount = "arKMCount";
    static constexpr std::string_view AchieveShareCounts = "arSCounts";
    static constexpr std::string_view AchieveContinuousLogin = "arCLogin";
    static constexpr std::string_view AchieveLossCount = "arLCount";
    static constexpr std::string_view AchieveHeadShotTimes = "arHSTimes";
    // Only the H separates this key from "arHSTimes" above, and the two count different things.
    static constexpr std::string_view AchieveSwallowTimes = "arSTimes";
    static constexpr std::string_view AchieveHellFireTimes = "arHFTimes";
    // The three o's belong to the key; any other spelling would miss the count already saved.
    static constexpr std::string_view AchieveRecoverCastleBlood = "arRCBloood";
    static constexpr std::string_view AchieveMakeMonsterCount = "arMMCount";
    // The next two keys differ from this one in a single letter, W, O or D.
    static constexpr std::string_view AchieveBuyWholeRace = "arBWRace";
    static constexpr std::string_view AchieveBuyOrcRace = "arBORace";
    static constexpr std::string_view AchieveBuyDevilRace = "arBDRace";
    // The title is part of the key, so a tier whose title changes gets a new key and no longer
    // finds its old entry.
    static constexpr std::string_view AchieveAlert = "achieveAlert"; // + a tier's title

    // Save keys: sharing and device.
    static constexpr std::string_view WeiboShareTime = "weiboShareTime";
    // Separate from AchieveShareCounts, whose key is "arSCounts"; writing one leaves the other as
    // it was.
    static constexpr std::string_view WeiboShareCount = "weiboShareCount"; // plain int
    static constexpr std::string_view GUID = "GUID";

    // Named but never read or written.
    static constexpr std::string_view TotalPlay = "totalplay";
    static constexpr std::string_view PowerLevel = "powerlevel";
    static constexpr std::string_view RateUsBool = "rateUsBool";
    static constexpr std::string_view AchieveRoot = "achieveRoot";
};
