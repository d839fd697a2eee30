#pragma once

#include <string>
#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/Weak.h"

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
    // The shooter is gone: a kept arrow goes now if hidden, else at the end of its flight.
    void Release();
    bool IsFlying() const { return mIsStart; }

    // Looses an arrow at the shooter's child shootPoint (its world position), turned -180 degrees
    // about y when turn is set, against the shooter's opponents. The shooter keeps its arrow in
    // kept and the arrow hides at its end instead of going, so the next shot reuses it; a shot
    // while it still flies builds another that goes at its end.
    static FarAttack* Launch(MonsterBase& shooter, platform::Weak<platform::GameObject>& kept,
                             std::string_view templatePath, std::string_view shootPoint, bool turn,
                             bool opposite);

private:
    void Remove();
    // A kept arrow between shots: its box off and its picture clear, the object left active.
    void Show(bool on);

    bool mIsStart = false;
    float mTime = 0.0f;
    std::string mEnemyTag;
    bool isOpposite = false;
    bool mRemoved = false;
    bool mReusable = false;
};
