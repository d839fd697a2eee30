/*
 * Fills the table registry at start and supplies the text each table parses. Initialize runs the
 * file-local Add for one table class after another; Add calls AddConfig, which registers the
 * table, fetches its text through LoadConfig and hands it to the table's Load. A ConfigLoadError
 * thrown on that path is caught in Add, logged and turned into false. SetResources has to come
 * first, since LoadConfig throws without it.
 */
#include "tables/SystemConfig.h"

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "tables/AchieveConfig.h"
#include "tables/ArmorTypeConfig.h"
#include "tables/CastleUpgradeConfig.h"
#include "tables/CurrencyConversionConfig.h"
#include "tables/DropOutConfig.h"
#include "tables/GameGlobalConfig.h"
#include "tables/ItemConfig.h"
#include "tables/MonsterConfig.h"
#include "tables/MonsterUpgradeConfig.h"
#include "tables/SignInConfig.h"
#include "tables/SkillConfig.h"
#include "tables/StageConfig.h"
#include "tables/TipsConfig.h"
#include "tables/UIAnimationConfig.h"
#include "tables/WishConfig.h"
#include "tables/WordConfig.h"

namespace {

template <class T> bool Add(SystemConfig& registry, std::string_view path) {
    try {
        // The result is not looked at: false for an already registered table counts as success
        // here. Exceptions other than ConfigLoadError pass through to the caller.
        registry.AddConfig<T>(path);
        return true;
    } catch (const ConfigLoadError& e) {
        SystemConfig::LogLoadError(path, e);
        return false;
    }
}

} // namespace

bool SystemConfig::Initialize() {
    // && stops at the first table that fails, so the ones after it stay unregistered until
    // GetConfig asks for them.
    return Add<WordConfig>(*this, GameDefines::WordConfig) &&
           Add<UIAnimationConfig>(*this, GameDefines::UIAnimationConfig) &&
           Add<GameGlobalConfig>(*this, GameDefines::GameGlobalConfig) &&
           Add<MonsterConfig>(*this, GameDefines::MonsterConfig) &&
           Add<MonsterUpgradeConfig>(*this, GameDefines::MonsterUpgradeConfig) &&
           Add<SkillConfig>(*this, GameDefines::SkillConfig) &&
           Add<StageConfig>(*this, GameDefines::StageConfig) &&
           Add<ArmorTypeConfig>(*this, GameDefines::ArmorTypeConfig) &&
           Add<ItemConfig>(*this, GameDefines::ItemConfig) &&
           Add<CurrencyConversionConfig>(*this, GameDefines::CurrencyConversionConfig) &&
           Add<WishConfig>(*this, GameDefines::WishConfig) &&
           Add<CastleUpgradeConfig>(*this, GameDefines::CastleUpgradeConfig) &&
           Add<AchieveConfig>(*this, GameDefines::AchieveConfig) &&
           Add<DropOutConfig>(*this, GameDefines::DropOutConfig) &&
           Add<SignInConfig>(*this, GameDefines::SignInConfig) &&
           Add<TipsConfig>(*this, GameDefines::TipsConfig);
}

std::string SystemConfig::LoadConfig(std::string_view assetFile) const {
    if (!mResources) {
        throw ConfigLoadError("no resources to load tables from");
    }
    std::optional<std::string> text = mResources->LoadText(assetFile);
    if (!text) {
        throw ConfigLoadError("the text resource " + std::string(assetFile) + " was not found");
    }
    return std::move(*text);
}

// For a missing skill text the line reads "Load Config/SkillConfig config error:the text resource
// Config/SkillConfig was not found".
void SystemConfig::LogLoadError(std::string_view assetFile, const std::exception& error) {
    platform::Log::Error("Load " + std::string(assetFile) + " config error:" + error.what());
}
