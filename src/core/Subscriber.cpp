#include "core/Subscriber.h"

#include "core/EventManager.h"

Subscriber::~Subscriber() {
    if (!m_subscribeKey.empty()) {
        Unsubscribe();
    }
}

void Subscriber::Unsubscribe() {
    // The list may hold the last reference: nothing of this object is touched after Remove.
    std::string key = std::move(m_subscribeKey);
    m_subscribeKey.clear();
    EventManager::Remove(key, this);
}

void Subscriber::Notify(const EventArgs& args) const {
    if (m_handler) {
        m_handler(args);
    }
}
