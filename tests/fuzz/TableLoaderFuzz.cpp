// The table loader on arbitrary text: the first byte picks one of the sixteen tables, the rest
// is its resource text. Bad cells must be reported as load errors, never crash or leak.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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
#include "tables/SystemConfig.h"
#include "tables/TipsConfig.h"
#include "tables/UIAnimationConfig.h"
#include "tables/WishConfig.h"
#include "tables/WordConfig.h"

namespace {

// Runs one table type through its load path. Resources and registry are made anew for each call,
// so nothing cached from one input can affect the next and a failing input reproduces alone. The
// registry keeps a pointer to the resources, so resources is declared first and therefore
// destroyed last.
template <class T> void LoadOne(std::string_view text) {
    platform::Resources resources("/nonexistent-resource-root");
    // The key has to be "Config/" plus the name the table type declares, and the text has to be in
    // place before GetConfig asks for the table.
    resources.AddText("Config/" + std::string(T::Name), std::string(text));
    SystemConfig registry;
    registry.SetResources(&resources);
    if (T* table = registry.template GetConfig<T>()) {
        // The volatile variable keeps the row access and its result from being optimised away as
        // unused.
        volatile size_t cells = static_cast<size_t>(table->GetSingleLine());
        (void)cells;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::SetConsoleEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a selector byte there is nothing to pick, and size - 1 below would wrap to a huge
    // length.
    if (size == 0) {
        return 0;
    }
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // A byte of 18 gives 18 % 16 = 2 and so GameGlobalConfig. Renumbering the cases changes which
    // table a stored input reaches.
    switch (data[0] % 16) {
    case 0:
        LoadOne<WordConfig>(text);
        break;
    case 1:
        LoadOne<UIAnimationConfig>(text);
        break;
    case 2:
        LoadOne<GameGlobalConfig>(text);
        break;
    case 3:
        LoadOne<MonsterConfig>(text);
        break;
    case 4:
        LoadOne<MonsterUpgradeConfig>(text);
        break;
    case 5:
        LoadOne<SkillConfig>(text);
        break;
    case 6:
        LoadOne<StageConfig>(text);
        break;
    case 7:
        LoadOne<ArmorTypeConfig>(text);
        break;
    case 8:
        LoadOne<ItemConfig>(text);
        break;
    case 9:
        LoadOne<CurrencyConversionConfig>(text);
        break;
    case 10:
        LoadOne<WishConfig>(text);
        break;
    case 11:
        LoadOne<CastleUpgradeConfig>(text);
        break;
    case 12:
        LoadOne<AchieveConfig>(text);
        break;
    case 13:
        LoadOne<DropOutConfig>(text);
        break;
    case 14:
        LoadOne<SignInConfig>(text);
        break;
    // Takes the one remainder left, 15, so no byte value goes without a table.
    default:
        LoadOne<TipsConfig>(text);
        break;
    }
    return 0;
}
