/*
 * Puts the publisher's name and a colon before the event name and passes it on.
 */
#include "core/Publisher.h"

#include <string>

#include "core/EventManager.h"

void Publisher::Notify(std::string_view name, const EventArgs& args) const {
    EventManager::Notify(std::string(Name()) + ":" + std::string(name), args);
}
