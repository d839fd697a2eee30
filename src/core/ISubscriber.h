#pragma once

#include <any>
#include <functional>
#include <vector>

// The arguments of one event, as the publisher gives them (an int amount, a unit id, nothing).
using EventArgs = std::vector<std::any>;
using EventHandler = std::function<void(const EventArgs&)>;

// A subscription to one event name on the event bus. Set the handler after subscribing.
class ISubscriber {
public:
    virtual ~ISubscriber() = default;
    virtual void Handler(EventHandler handler) = 0;
    virtual void Unsubscribe() = 0;
};
