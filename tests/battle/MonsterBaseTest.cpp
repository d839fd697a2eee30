#include "battle/MonsterBase.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"

namespace {

// A unit kind that notes its death step.
class DyingMonster : public MonsterBase {
public:
    explicit DyingMonster(int* deaths) : mDeaths(deaths) {}
    void OnDestory() override { ++*mDeaths; }

private:
    int* mDeaths;
};

// Removing a unit's object, at once or at the end of the frame, is not its death.
TEST(MonsterBase, RemovingTheObjectDoesNotRunTheDeathStep) {
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate ? "immediate" : "end of frame");
        platform::Engine engine;
        int deaths = 0;
        platform::GameObject* unit = engine.CreateObject("Unit");
        DyingMonster* monster = unit->AddComponent<DyingMonster>(&deaths);
        monster->OnDestory();
        EXPECT_EQ(deaths, 1);
        if (immediate) {
            engine.DestroyImmediate(unit);
        } else {
            engine.Destroy(unit);
            engine.RunFrame();
        }
        EXPECT_EQ(deaths, 1);
    }
}

} // namespace
