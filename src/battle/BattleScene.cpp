#include "battle/BattleScene.h"

#include <algorithm>

void BattleScene::SetActorCastalBlood(int num, bool IsInit) {
    initActorBlood = std::max(0, IsInit ? num : initActorBlood + num);
}

void BattleScene::SetEnemyCastalBlood(int num, bool IsInit) {
    initEnemyBlood = std::max(0, IsInit ? num : initEnemyBlood + num);
}
