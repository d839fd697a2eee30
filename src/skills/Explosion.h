#pragma once

#include <string>

#include "platform/object/Component.h"

// An explosion's flash: when made, its object is renamed "FxExplo" + the frame number (FxName),
// so that several at once each find their own light; every frame the light of its child
// "ExploLight" shrinks by 6.5 units of range a second, and the object goes 5 s after its first
// frame. Explosion2 and Explosion3 are the same with their own turns.
class Explosion : public platform::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    std::string FxName;

protected:
    // Once the object has its name.
    virtual void OnNamed() {}
};
