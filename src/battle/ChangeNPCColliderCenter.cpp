/*
 * Checks the object's box each frame and puts its centre x back to the configured value.
 */
#include "battle/ChangeNPCColliderCenter.h"

#include "platform/object/Settings.h"
#include "platform/physics/BoxCollider.h"

void ChangeNPCColliderCenter::Configure(const platform::Settings& settings) {
    colliderNumber = settings.GetFloat("colliderNumber", colliderNumber);
}

void ChangeNPCColliderCenter::Update() {
    auto* box = GetGameObject().GetComponent<platform::BoxCollider>();
    if (!box) {
        return;
    }
    glm::vec3 c = box->GetCenter();
    // Writes only on a difference, and keeps the current y and z.
    if (c.x != colliderNumber) {
        box->SetCenter(glm::vec3(colliderNumber, c.y, c.z));
    }
}
