/*
 * Each frame adds Speed times the frame time to the object's local z angle, so at 90 half a second
 * turns it 45 degrees.
 */
#include "ui/panels/UIPanelResultRotation.h"

#include "platform/Engine.h"
#include "platform/object/Settings.h"

void UIPanelResultRotation::Configure(const platform::Settings& settings) {
    Speed = settings.GetFloat("Speed", Speed);
}

void UIPanelResultRotation::Update() {
    platform::Transform& t = GetGameObject().GetTransform();
    glm::vec3 e = t.GetLocalEulerAngles();
    e.z += Speed * GetEngine().GetTime().DeltaTime();
    t.SetLocalEulerAngles(e);
}
