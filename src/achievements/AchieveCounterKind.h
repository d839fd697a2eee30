#pragma once

#include "achievements/AchieveBase.h"

// The common shape of an achievement kind: an entry tied to achievement ID, counted by its
// counter and claimed by the base's rules. A kind names itself once:
//   class AchieveFightTimes final : public AchieveCounterKind<1> {};
template <int ID> class AchieveCounterKind : public AchieveBase {
public:
    static constexpr int AchieveID = ID;

protected:
    int KindID() const override { return ID; }
};
