#pragma once

#include <string>
#include <string_view>

#include "platform/object/Component.h"

class MonsterBase;

// An arrow: flies along its own x (or -x when opposite) for half a second and is removed then, or
// at once when it touches a box tagged with its target side. Decoration only: the archer's hit is
// delivered by the archer.
class FarAttack : public platform::Component {
public:
    static constexpr std::string_view ClassName = "FarAttack";
    static constexpr float LifeTime = 0.5f;
    static constexpr float Speed = 2.0f;

    void Update() override;
    void OnTriggerEnter(platform::BoxCollider& other) override;

    // Stores the tag of the boxes that stop the arrow and starts it.
    void EnemyTag(const std::string& enemyTag);
    // The arrow flies along its own -x.
    void SetOpposite() { isOpposite = true; }

    // Builds the arrow template at the shooter's child shootPoint (its world position), turned
    // -180 degrees about y when turn is set, and starts it against the shooter's opponents.
    static FarAttack* Launch(MonsterBase& shooter, std::string_view templatePath,
                             std::string_view shootPoint, bool turn, bool opposite);

private:
    void Remove();

    bool mIsStart = false;
    float mTime = 0.0f;
    std::string mEnemyTag;
    bool isOpposite = false;
    bool mRemoved = false;
};
