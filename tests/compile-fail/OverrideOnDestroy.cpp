// Must not compile: the unit base's engine removal hook is final (see MonsterBase).
#include "battle/MonsterBase.h"

class WrongKind : public MonsterBase {
public:
    void OnDestroy() override {}
};
