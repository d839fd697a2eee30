#pragma once

#include <string>

#include "core/ISubscriber.h"

// One subscription, kept in the bus's list for its event name. Made by EventManager::Subscribe.
class Subscriber : public ISubscriber {
public:
    explicit Subscriber(std::string subscribeKey) : m_subscribeKey(std::move(subscribeKey)) {}
    // A subscriber that still has a name unsubscribes itself first.
    ~Subscriber() override;
    Subscriber(const Subscriber&) = delete;
    Subscriber& operator=(const Subscriber&) = delete;

    void Handler(EventHandler handler) override { m_handler = std::move(handler); }
    // Leaves its name's list (the name goes when its list empties); the name is then cleared.
    void Unsubscribe() override;
    // Calls the handler with the arguments, if one is set.
    void Notify(const EventArgs& args) const;

    const std::string& SubscribeKey() const { return m_subscribeKey; }

private:
    std::string m_subscribeKey;
    EventHandler m_handler;
};
