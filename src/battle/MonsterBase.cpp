#include "battle/MonsterBase.h"

void MonsterBase::OnDestroy() {}
