/*
 * Holds the items' default behaviour and makes their carriers: NewCarrier supplies the object, Use
 * puts the item on it, and OnDestory removes both together.
 */
#include "skills/ItemBase.h"

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "ui/UICommon.h"

void ItemBase::UseItem(const std::vector<float>& /*args*/) {}

void ItemBase::OnDestory() {
    GetEngine().Destroy(&GetGameObject());
}

void ItemBase::AddShopListItem(int /*number*/) {}

// Answers a reference, so the plain object has to stand in when the template is missing; Use does
// no null check on the carrier.
platform::GameObject& ItemBase::NewCarrier(platform::Engine& engine) {
    if (platform::GameObject* carrier = UICommon::CreateEmptyObj(engine)) {
        return *carrier;
    }
    platform::Log::Error("EmptyGameObject: template missing; the item is used on a plain object");
    return *engine.CreateObject("EmptyGameObject");
}
