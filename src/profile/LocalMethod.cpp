/*
 * Gathers frame time and, past each CheckInterval, hands over to the currency manager, which works
 * out and adds the regenerated energy.
 */
#include "profile/LocalMethod.h"

#include "core/Globals.h"
#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "profile/CurrencyManager.h"

void LocalMethod::Update() {
    mTime += GetEngine().GetTime().DeltaTime();
    if (mTime > CheckInterval) {
        CalculatePower();
        // Restarts from zero rather than subtracting the interval, so the overshoot is dropped: a
        // check made at 60.4 s discards 0.4 s.
        mTime = 0.0f;
    }
}

int LocalMethod::CalculatePower() {
    if (Globals::Instance().MIsDebug) {
        return 100;
    }
    CurrencyManager* currency = Globals::Resolve(Globals::Instance().MCurrencyManager, *this);
    if (!currency) {
        platform::Log::Error("LocalMethod: the energy cannot be regenerated without the currency, "
                             "profile and table managers");
        return 0;
    }
    return currency->AddRegeneratedPower();
}
