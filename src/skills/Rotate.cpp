/*
 * Turns the object by axis times rate times frame time; an axis of length 2 doubles the speed.
 */
#include "skills/Rotate.h"

#include "platform/Engine.h"
#include "platform/object/Settings.h"

void Rotate::Configure(const platform::Settings& settings) {
    axis = settings.GetVec3("axis", axis);
    rate = settings.GetFloat("rate", rate);
}

void Rotate::Update() {
    GetTransform().Rotate(axis * GetEngine().GetTime().DeltaTime() * rate);
}
