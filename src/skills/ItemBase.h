#pragma once

#include "platform/object/GameObject.h"

#include <vector>

#include "platform/object/Component.h"

namespace platform {
class Engine;
class GameObject;
} // namespace platform

// The base of every usable item (the battle items, and later the shop items and the wish draw):
// a short-lived component on a fresh empty object (UICommon::CreateEmptyObj). Its creation hook
// runs Initialize; the user then calls UseItem once, which acts at once and removes the carrier
// (OnDestory). Items keep no stock and no cooldown: their users check and spend those.
class ItemBase : public platform::Component {
public:
    void Awake() final { Initialize(); }

    // What an item does; args is empty for every item but the castle defence (its damage).
    virtual void UseItem(const std::vector<float>& args);
    // Removes the item's carrier object at the end of the frame.
    virtual void OnDestory();
    // Adds to the stock of what a shop item sells; nothing for the battle items.
    virtual void AddShopListItem(int number);

    // Using an item the ordinary way: a fresh carrier, the item added to it, UseItem(args).
    template <class T>
    static void Use(platform::Engine& engine, const std::vector<float>& args = {});

protected:
    // Finds what the item needs; runs when the component is added.
    virtual void Initialize() {}

private:
    // The empty carrier; a plain object (logged) when its template is missing.
    static platform::GameObject& NewCarrier(platform::Engine& engine);
};

template <class T> void ItemBase::Use(platform::Engine& engine, const std::vector<float>& args) {
    if (T* item = NewCarrier(engine).AddComponent<T>()) {
        item->UseItem(args);
    }
}
