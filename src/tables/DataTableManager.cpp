/*
 * Answers lookups by fetching the typed table from the registry and asking it for the record.
 * Lookups pass through Registry(), which gives the registry the engine's resources on first use,
 * so they need not wait for Awake. Awake loads the whole set, checks references if asked to, and
 * takes the language from global record 1. When a table is missing, the answer is nullptr, -1,
 * zero or an empty string, depending on the method.
 */
#include "tables/DataTableManager.h"

#include <cstdint>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/Settings.h"
#include "tables/AchieveConfig.h"
#include "tables/ArmorTypeConfig.h"
#include "tables/CastleUpgradeConfig.h"
#include "tables/ConfigRow.h"
#include "tables/CurrencyConversionConfig.h"
#include "tables/DropOutConfig.h"
#include "tables/GameGlobalConfig.h"
#include "tables/ItemConfig.h"
#include "tables/MonsterConfig.h"
#include "tables/MonsterUpgradeConfig.h"
#include "tables/SignInConfig.h"
#include "tables/SkillConfig.h"
#include "tables/StageConfig.h"
#include "tables/TableReferences.h"
#include "tables/TipsConfig.h"
#include "tables/UIAnimationConfig.h"
#include "tables/WishConfig.h"
#include "tables/WordConfig.h"

namespace {

// Makes a missing table look like a missing id: both give nullptr. The return type follows the
// table's own Find, so one helper serves int ids and the animation table's names.
template <class T, class Key> auto FindIn(T* table, Key key) -> decltype(table->Find(key)) {
    return table ? table->Find(key) : nullptr;
}

} // namespace

// The flag limits SetResources to the first call, whether that comes from Awake or from an earlier
// lookup.
SystemConfig& DataTableManager::Registry() {
    if (!mResourcesSet) {
        mSystemConfig.SetResources(&GetEngine().GetResources());
        mResourcesSet = true;
    }
    return mSystemConfig;
}

void DataTableManager::Configure(const platform::Settings& settings) {
    mCheckReferences = settings.GetBool("checkReferences", false);
}

void DataTableManager::Awake() {
    bool loaded = Registry().Initialize();
    // Stands before the early return, so the check runs even when Initialize reported a failure.
    if (mCheckReferences) {
        TableReferences::Check(Registry(), TableReferences::FromEngine(GetEngine()));
    }
    if (!loaded) {
        return;
    }
    // After a failed load, or without record 1, the language keeps its value: 0 unless other code
    // has set it.
    if (const GameGlobalStruct* global = GetGameGlobalConfig(1)) {
        MCurrentLanguage = global->language;
    } else {
        platform::Log::Error("GameGlobalConfig has no record 1; the language stays " +
                             std::to_string(MCurrentLanguage));
    }
}

const GameGlobalStruct* DataTableManager::GetGameGlobalConfig(int id) {
    return FindIn(GetConfig<GameGlobalConfig>(), id);
}

const MonsterStruct* DataTableManager::GetMonsterConfig(int id) {
    return FindIn(GetConfig<MonsterConfig>(), id);
}

const MonsterUpgradeStruct* DataTableManager::GetMonsterUpgradeConfig(int id) {
    return FindIn(GetConfig<MonsterUpgradeConfig>(), id);
}

const SkillStruct* DataTableManager::GetSkillConfig(int id) {
    return FindIn(GetConfig<SkillConfig>(), id);
}

const StageStruct* DataTableManager::GetStageConfig(int id) {
    return FindIn(GetConfig<StageConfig>(), id);
}

// A missing table and a missing entry both give -1, so a caller must test for it before
// multiplying damage.
float DataTableManager::GetArmorTypeConfig(int attackType, int defenseType) {
    ArmorTypeConfig* table = GetConfig<ArmorTypeConfig>();
    return table ? table->GetArmorTypeDamage(attackType, defenseType) : -1.0f;
}

const ItemStruct* DataTableManager::GetItemConfig(int id) {
    return FindIn(GetConfig<ItemConfig>(), id);
}

const DropOutStruct* DataTableManager::GetDropOutConfig(int id) {
    return FindIn(GetConfig<DropOutConfig>(), id);
}

// A missing table, an absent key and a stored -1 all give the same answer.
int DataTableManager::GetCurrencyConversionCongfig(int id) {
    CurrencyConversionConfig* table = GetConfig<CurrencyConversionConfig>();
    return table ? table->GetValue(id) : -1;
}

const WishStruct* DataTableManager::GetWishConfig(int id) {
    return FindIn(GetConfig<WishConfig>(), id);
}

// A missing table counts as empty. The count is the number of records kept, not the highest id.
int DataTableManager::GetWishDicCount() {
    WishConfig* table = GetConfig<WishConfig>();
    return table ? static_cast<int>(table->Count()) : 0;
}

const CastleUpgrade* DataTableManager::GetCastleUpgradeConfig(int id) {
    return FindIn(GetConfig<CastleUpgradeConfig>(), id);
}

const AchieveStruct* DataTableManager::GetAchieveConfig(int id) {
    return FindIn(GetConfig<AchieveConfig>(), id);
}

int DataTableManager::GetAchieveCount() {
    AchieveConfig* table = GetConfig<AchieveConfig>();
    return table ? static_cast<int>(table->Count()) : 0;
}

const SignInStruct* DataTableManager::GetSignInConfig(int id) {
    return FindIn(GetConfig<SignInConfig>(), id);
}

const UIAnimationStruct* DataTableManager::GetUIAnimationType(std::string_view name) {
    return FindIn(GetConfig<UIAnimationConfig>(), name);
}

std::string DataTableManager::GetTipsRandomString() {
    TipsConfig* table = GetConfig<TipsConfig>();
    return table ? table->GetRandomTips(GetEngine().GetRandom()) : std::string();
}

// The language is read at each call, so changing MCurrentLanguage affects the next text fetched,
// not strings already returned.
std::string DataTableManager::GetWordText(int wordID) {
    WordConfig* table = GetConfig<WordConfig>();
    return table ? table->GetWordByID(wordID, MCurrentLanguage) : std::string();
}

// Takes what ConfigRow::ParseInt takes: "12", "+12" and " 12 " all mean word 12, while "12a" is
// logged and gives an empty text.
std::string DataTableManager::GetWordText(std::string_view wordID) {
    long long id = 0;
    if (!ConfigRow::ParseInt(wordID, INT32_MIN, INT32_MAX, id)) {
        platform::Log::Error("word id \"" + std::string(wordID) + "\" is not a number");
        return {};
    }
    // ParseInt has already held the value to 32 bits, so the cast loses nothing.
    return GetWordText(static_cast<int>(id));
}
