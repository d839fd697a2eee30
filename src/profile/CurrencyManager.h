#pragma once

#include "core/AchieveEventPublisher.h"
#include "platform/object/Component.h"

class DataCenter;

// The player's balances on the global object: EXP (saved as "money"), diamonds and energy
// ("power", with "powertime", the moment of the last energy gain). Restored on the first frame;
// spending below zero is refused with false; every change is saved at once (not in a debug
// build), energy together with its clock. Spending publishes the cost achievements.
//
// When the store refuses a change: spending is refused too (false, nothing changes, nothing is
// published), so that no caller hands out what was paid for with a balance that was not kept;
// an addition stays the player's and is written again with the next write (see DataCenter).
class CurrencyManager : public platform::Component {
public:
    void Start() override { Initialize(); }

    // Restores the balances, adding the energy regenerated while the game was closed, and
    // writes the defaults of a first start (also the sign-in keys).
    void Initialize();

    int GetEXP() const { return _money; }
    int GetDiamond() const { return _diamond; }
    int GetPower() const { return _power; }
    int GetMaxPower() const { return _maxPower; }

    // The energy maximum: the global record's power along castle upgrade 29's chain.
    void RefreshMaxPower();

    // Additions refuse an amount of 0 or less; subtractions refuse to go below zero and use |n|,
    // or when the store refuses the new balance.
    bool AddEXP(int number);
    bool SubEXP(int number);
    bool AddDiamond(int number);
    bool SubDiamond(int number);
    // Adds energy up to the maximum (an addition at or over it sets the maximum) and restarts
    // the regeneration clock.
    void AddPower(int number);
    bool ReducePower(int number);
    // The energy regeneration behind LocalMethod::CalculatePower: adds the global record's
    // recoveryPerMin per three whole minutes since "powertime" and answers the energy. It sits
    // beside the balance it changes so that restoring the balances needs no LocalMethod.
    int AddRegeneratedPower();

private:
    DataCenter* Data() const;
    bool IsDebug() const;
    // Stores a balance; false when the store refused it (dropped when spending).
    bool Save(std::string_view key, int value, bool spending);

    int _money = 0;
    int _diamond = 0;
    int _power = 0;
    int _maxPower = 0;
    AchieveEventPublisher _achieveEventPublisher;
};
