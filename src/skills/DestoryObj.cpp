/*
 * Sums frame times in mTIme and destroys the object once they reach 2.
 */
#include "skills/DestoryObj.h"

#include "platform/Engine.h"

void DestoryObj::Update() {
    mTIme += GetEngine().GetTime().DeltaTime();
    if (mTIme >= 2.0f) {
        GetEngine().Destroy(&GetGameObject());
    }
}
