#pragma once

#include "platform/object/Component.h"

// Energy regeneration on the global object: recoveryPerMin of the global record per three
// whole minutes since "powertime", checked every 60 seconds of game time and when the
// balances are restored. (The daily sign-in check also belongs here.)
class LocalMethod : public platform::Component {
public:
    static constexpr float CheckInterval = 60.0f;

    void Update() override;

    // Adds the energy regenerated since "powertime" (CurrencyManager::AddRegeneratedPower) and
    // answers the energy. A debug build answers 100 and changes nothing.
    int CalculatePower();

private:
    float mTime = 0.0f;
};
