/*
 * Keeps EXP, diamonds and energy in memory and mirrors their changes to DataCenter as text.
 * Initialize must run first: inside one batch it loads the balances or writes first-start
 * defaults, and adds the energy for the time that has passed. Additions change memory first and
 * store afterwards, while spending stores first and changes memory only once the store accepts.
 * Energy gains go through AddPower, which also writes the time from which the next regeneration
 * counts. In debug mode nothing is loaded or stored.
 */
#include "profile/CurrencyManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "core/Globals.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/services/DateTime.h"
#include "profile/DataCenter.h"
#include "tables/CastleUpgradeConfig.h"
#include "tables/ConfigRow.h"
#include "tables/DataTableManager.h"
#include "tables/GameDefines.h"
#include "tables/GameGlobalConfig.h"
#include "tables/MathEvaluate.h"

namespace {

// Widened to 64 bits before the absolute value is taken, because the magnitude of INT_MIN,
// 2147483648, does not fit an int.
int64_t Magnitude(int number) {
    return std::llabs(static_cast<long long>(number));
}

int Clamp(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

const GameGlobalStruct* GlobalRecord(const platform::Component& asking) {
    DataTableManager* tables = Globals::Resolve(Globals::Instance().MDataTableManager, asking);
    const GameGlobalStruct* global = tables ? tables->GetGameGlobalConfig(1) : nullptr;
    if (!global) {
        platform::Log::Error("CurrencyManager: no global settings record 1");
    }
    return global;
}

// Damaged text counts as 0 but is not overwritten here; it stays stored until the balance next
// changes.
int ReadBalance(DataCenter& data, std::string_view key) {
    std::string text = data.GetDataString(key);
    long long value = 0;
    if (!ConfigRow::ParseInt(text, INT_MIN, INT_MAX, value)) {
        platform::Log::Error("CurrencyManager: the value under \"" + std::string(key) +
                             "\" is not a number: \"" + text + "\"; it reads as 0");
        return 0;
    }
    return static_cast<int>(value);
}

} // namespace

void CurrencyManager::Initialize() {
    if (IsDebug()) {
        return;
    }
    DataCenter* data = Data();
    if (!data) {
        platform::Log::Error("CurrencyManager: no DataCenter; the balances are not restored");
        return;
    }
    // The defaults of a first start are stored together.
    data->BeginBatch();
    if (data->DataHasKey(GameDefines::Diamond)) {
        _diamond = ReadBalance(*data, GameDefines::Diamond);
    } else {
        _diamond = 0;
        data->SetDataString(GameDefines::Diamond, "0");
    }
    if (data->DataHasKey(GameDefines::Money)) {
        _money = ReadBalance(*data, GameDefines::Money);
    } else {
        _money = 0;
        data->SetDataString(GameDefines::Money, "0");
    }

    platform::Clock& clock = GetEngine().GetClock();
    if (data->DataHasKey(GameDefines::Power)) {
        // The maximum and the loaded energy must both be set before regeneration: AddPower caps
        // the sum at _maxPower, and with a maximum of 0 it would set the energy to 0. Its batch
        // nests in this one, so its values are stored by the commit at the end.
        RefreshMaxPower();
        _power = ReadBalance(*data, GameDefines::Power);
        _power = AddRegeneratedPower();
    } else if (const GameGlobalStruct* global = GlobalRecord(*this)) {
        _maxPower = global->power;
        _power = _maxPower;
        data->SetDataString(GameDefines::Power, std::to_string(_power));
        data->SetDataString(GameDefines::PowerTime, clock.Now().ToText());
    } else {
        // Without the table the energy is unknown, not 0: store nothing, so that the next start
        // with a sound table still writes the real first energy.
        _maxPower = 0;
        _power = 0;
        platform::Log::Error("CurrencyManager: no energy is stored until the global settings "
                             "table loads");
    }

    if (!data->DataHasKey(GameDefines::SignIn)) {
        data->SetDataString(GameDefines::SignIn, clock.Now().Date().ToText());
    }
    if (!data->DataHasKey(GameDefines::SignInDays)) {
        data->SetDataString(GameDefines::SignInDays, "1");
    }
    data->CommitBatch();
}

void CurrencyManager::RefreshMaxPower() {
    const GameGlobalStruct* global = GlobalRecord(*this);
    if (!global) {
        return;
    }
    // Set first, so that the base value stands when the upgrade row is missing or its formula
    // throws.
    _maxPower = global->power;
    DataTableManager* tables = Globals::Resolve(Globals::Instance().MDataTableManager, *this);
    const CastleUpgrade* upgrade = tables ? tables->GetCastleUpgradeConfig(29) : nullptr;
    DataCenter* data = Data();
    if (!upgrade || !data) {
        platform::Log::Error("CurrencyManager: no castle upgrade 29; the energy maximum is the "
                             "base value");
        return;
    }
    try {
        _maxPower = MathEvaluate::UpgradeChainRounded(global->power, upgrade->UpgradeFormula,
                                                      data->GetLevelStore(29));
    } catch (const FormulaError& e) {
        platform::Log::Error(std::string("CastleUpgradeConfig 29, UpgradeFormula: ") + e.what());
    }
}

bool CurrencyManager::AddEXP(int number) {
    if (number <= 0) {
        return false;
    }
    _money = Clamp(static_cast<int64_t>(_money) + number);
    // The answer is not needed: a refused value waits in DataCenter for the next write, and _money
    // already holds it.
    Save(GameDefines::Money, _money, false);
    return true;
}

bool CurrencyManager::SubEXP(int number) {
    int64_t amount = Magnitude(number);
    // Also refuses INT_MIN, whose magnitude exceeds any int balance. Past this line amount is at
    // most _money, so the casts back to int are exact.
    if (_money - amount < 0) {
        return false;
    }
    // Stored before memory changes, so that a refusal leaves nothing to undo. With a balance of
    // 100, SubEXP(-30) stores 70, sets _money to 70 and publishes 30.
    if (!Save(GameDefines::Money, static_cast<int>(_money - amount), true)) {
        return false;
    }
    _money = static_cast<int>(_money - amount);
    _achieveEventPublisher.NotifyAchieveCostExp(static_cast<int>(amount));
    return true;
}

bool CurrencyManager::AddDiamond(int number) {
    if (number <= 0) {
        return false;
    }
    _diamond = Clamp(static_cast<int64_t>(_diamond) + number);
    Save(GameDefines::Diamond, _diamond, false);
    return true;
}

bool CurrencyManager::SubDiamond(int number) {
    int64_t amount = Magnitude(number);
    if (_diamond - amount < 0) {
        return false;
    }
    if (!Save(GameDefines::Diamond, static_cast<int>(_diamond - amount), true)) {
        return false;
    }
    _diamond = static_cast<int>(_diamond - amount);
    _achieveEventPublisher.NotifyAchieveCostDiamond(static_cast<int>(amount));
    return true;
}

void CurrencyManager::AddPower(int number) {
    if (number <= 0) {
        return;
    }
    // With a maximum of 20, 18 plus 1 gives 19 and 18 plus 5 gives 20. The sum is 64 bits wide
    // because AddRegeneratedPower may pass as much as INT_MAX.
    if (static_cast<int64_t>(_power) + number < _maxPower) {
        _power += number;
    } else {
        _power = _maxPower;
    }
    if (IsDebug()) {
        return;
    }
    // Energy and its clock are one fact: a kill between two commits would give the same
    // regeneration twice.
    if (DataCenter* data = Data()) {
        data->BeginBatch();
        data->SetDataString(GameDefines::Power, std::to_string(_power));
        data->SetDataString(GameDefines::PowerTime, GetEngine().GetClock().Now().ToText());
        data->CommitBatch();
    }
}

int CurrencyManager::AddRegeneratedPower() {
    DataCenter* data = Data();
    DataTableManager* tables = Globals::Resolve(Globals::Instance().MDataTableManager, *this);
    if (!data || !tables) {
        platform::Log::Error("LocalMethod: the energy cannot be regenerated without the currency, "
                             "profile and table managers");
        return _power;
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
        return _power;
    }
    int64_t minutes = now.MinutesSince(*since);
    // Zero or negative minutes, as after the clock was set back, change neither the energy nor the
    // stored time.
    if (minutes > 0) {
        const GameGlobalStruct* global = tables->GetGameGlobalConfig(1);
        if (!global) {
            platform::Log::Error("LocalMethod: no global settings record 1");
            return _power;
        }
        // Multiplied before dividing: a rate of 2 over 4 minutes gives 8 / 3 = 2. A rate of 1 over
        // 2 minutes gives 0; AddPower then returns early and leaves the stored time, so short
        // waits add up.
        int64_t amount = static_cast<int64_t>(global->recoveryPerMin) * minutes / 3;
        AddPower(Clamp(amount));
    }
    return _power;
}

// Leaves the stored regeneration time alone, so minutes already run since the last gain still
// count.
bool CurrencyManager::ReducePower(int number) {
    int64_t amount = Magnitude(number);
    if (_power - amount < 0) {
        return false;
    }
    if (!Save(GameDefines::Power, static_cast<int>(_power - amount), true)) {
        return false;
    }
    _power = static_cast<int>(_power - amount);
    return true;
}

DataCenter* CurrencyManager::Data() const {
    return Globals::Resolve(Globals::Instance().MDataCenter, *this);
}

bool CurrencyManager::IsDebug() const {
    return Globals::Instance().MIsDebug;
}

// Answers true in debug mode and without a DataCenter; the balances then live in memory only.
bool CurrencyManager::Save(std::string_view key, int value, bool spending) {
    if (IsDebug()) {
        return true;
    }
    DataCenter* data = Data();
    if (!data) {
        return true;
    }
    // The batch is opened here to choose what a refusal does, which SetDataString cannot be told.
    // Inside an outer batch this commit only closes its own level and answers true before the
    // store has seen the value.
    data->BeginBatch();
    data->SetDataString(key, std::to_string(value));
    return data->CommitBatch(spending ? DataCenter::OnRefusal::Drop
                                      : DataCenter::OnRefusal::KeepForRetry);
}
