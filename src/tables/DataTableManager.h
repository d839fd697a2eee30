#pragma once

#include <string>
#include <string_view>

#include "platform/object/Component.h"
#include "tables/SystemConfig.h"

struct AchieveStruct;
struct CastleUpgrade;
struct DropOutStruct;
struct GameGlobalStruct;
struct ItemStruct;
struct MonsterStruct;
struct MonsterUpgradeStruct;
struct SignInStruct;
struct SkillStruct;
struct StageStruct;
struct UIAnimationStruct;
struct WishStruct;

// The table facade on the global object: every record lookup by id and the word texts in the
// current language. Loads all tables when created; a lookup that comes earlier (another
// manager's creation step) loads its table on demand. Lookups answer nullptr for an absent id.
class DataTableManager : public platform::Component {
public:
    // checkReferences="true" (the shipped start scene sets it): once the tables have loaded, every
    // name they give to other content is checked and each broken one logged (TableReferences).
    void Configure(const platform::Settings& settings) override;
    void Awake() override;

    // The table object, for callers that scan a whole table.
    template <class T> T* GetConfig() { return Registry().GetConfig<T>(); }
    SystemConfig& Registry();

    const GameGlobalStruct* GetGameGlobalConfig(int id);
    const MonsterStruct* GetMonsterConfig(int id);
    const MonsterUpgradeStruct* GetMonsterUpgradeConfig(int id);
    const SkillStruct* GetSkillConfig(int id);
    const StageStruct* GetStageConfig(int id);
    // The damage multiplier; -1 when the attack type has no row.
    float GetArmorTypeConfig(int attackType, int defenseType);
    const ItemStruct* GetItemConfig(int id);
    const DropOutStruct* GetDropOutConfig(int id);
    // The value; -1 when the key is absent.
    int GetCurrencyConversionCongfig(int id);
    const WishStruct* GetWishConfig(int id);
    int GetWishDicCount();
    const CastleUpgrade* GetCastleUpgradeConfig(int id);
    const AchieveStruct* GetAchieveConfig(int id);
    int GetAchieveCount();
    const SignInStruct* GetSignInConfig(int id);
    const UIAnimationStruct* GetUIAnimationType(std::string_view name);
    // One loading tip at random; empty when there is none.
    std::string GetTipsRandomString();

    // The word's text in MCurrentLanguage; empty for an unknown id or language. The text form
    // takes the id in decimal.
    std::string GetWordText(int wordID);
    std::string GetWordText(std::string_view wordID);

    // GameLanguage index of every word text; from the global settings once the tables load.
    int MCurrentLanguage = 0;

private:
    SystemConfig mSystemConfig;
    bool mResourcesSet = false;
    bool mCheckReferences = false;
};
