#include "profile/LocalMethod.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "core/Globals.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/services/DateTime.h"
#include "profile/CurrencyManager.h"
#include "profile/DataCenter.h"
#include "tables/DataTableManager.h"
#include "tables/GameDefines.h"
#include "tables/GameGlobalConfig.h"

void LocalMethod::Update() {
    mTime += GetEngine().GetTime().DeltaTime();
    if (mTime > CheckInterval) {
        CalculatePower();
        mTime = 0.0f;
    }
}

int LocalMethod::CalculatePower() {
    if (Globals::Instance().MIsDebug) {
        return 100;
    }
    CurrencyManager* currency = Globals::Resolve(Globals::Instance().MCurrencyManager, *this);
    DataCenter* data = Globals::Resolve(Globals::Instance().MDataCenter, *this);
    DataTableManager* tables = Globals::Resolve(Globals::Instance().MDataTableManager, *this);
    if (!currency || !data || !tables) {
        platform::Log::Error("LocalMethod: the energy cannot be regenerated without the currency, "
                             "profile and table managers");
        return currency ? currency->GetPower() : 0;
    }
    const platform::DateTime now = GetEngine().GetClock().Now();
    std::optional<platform::DateTime> since;
    if (data->DataHasKey(GameDefines::PowerTime)) {
        since = platform::DateTime::Parse(data->GetDataString(GameDefines::PowerTime));
    }
    if (!since) {
        // Without a readable start the clock restarts now rather than never regenerating.
        platform::Log::Error(
            "LocalMethod: \"powertime\" is missing or unreadable; it restarts now");
        data->SetDataString(GameDefines::PowerTime, now.ToText());
        return currency->GetPower();
    }
    int64_t minutes = now.MinutesSince(*since);
    if (minutes > 0) {
        const GameGlobalStruct* global = tables->GetGameGlobalConfig(1);
        if (!global) {
            platform::Log::Error("LocalMethod: no global settings record 1");
            return currency->GetPower();
        }
        int64_t amount = static_cast<int64_t>(global->recoveryPerMin) * minutes / 3;
        currency->AddPower(static_cast<int>(std::clamp<int64_t>(amount, INT_MIN, INT_MAX)));
    }
    return currency->GetPower();
}
