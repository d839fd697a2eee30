/*
 * Keeps a list of subscribers per event name and calls them in turn when that name is notified.
 * Subscribe creates a list on first use and Remove erases it with its last entry, so HasName is
 * true only while a subscription exists.
 */
#include "core/EventManager.h"

#include <algorithm>

#include "core/Subscriber.h"

// std::less<> allows look-ups by string_view without building a std::string.
std::map<std::string, std::vector<std::shared_ptr<Subscriber>>, std::less<>>
    EventManager::ms_subscribers;

std::shared_ptr<ISubscriber> EventManager::Subscribe(std::string_view name) {
    auto subscriber = std::make_shared<Subscriber>(std::string(name));
    auto it = ms_subscribers.find(name);
    if (it == ms_subscribers.end()) {
        it = ms_subscribers.emplace(std::string(name), std::vector<std::shared_ptr<Subscriber>>{})
                 .first;
    }
    it->second.push_back(subscriber);
    return subscriber;
}

void EventManager::UnsubscribeAll() {
    // Subscribers released here may unsubscribe themselves: they must find an empty bus.
    auto old = std::move(ms_subscribers);
    // A moved-from map is valid but its contents are unspecified, so it is cleared explicitly.
    ms_subscribers.clear();
    for (auto& [name, list] : old) {
        list.clear();
    }
    old.clear();
}

void EventManager::Notify(std::string_view name, const EventArgs& args) {
    auto it = ms_subscribers.find(name);
    if (it == ms_subscribers.end()) {
        return;
    }
    // The copied shared_ptrs keep a subscriber alive even if its own handler unsubscribes it.
    const std::vector<std::shared_ptr<Subscriber>> snapshot = it->second;
    for (const auto& subscriber : snapshot) {
        // Looked up afresh each time, because a handler may have erased the list or emptied the
        // bus, which would leave the first iterator dangling.
        auto live = ms_subscribers.find(name);
        if (live == ms_subscribers.end()) {
            return;
        }
        if (std::find(live->second.begin(), live->second.end(), subscriber) != live->second.end()) {
            subscriber->Notify(args);
        }
    }
}

size_t EventManager::Count(std::string_view name) {
    auto it = ms_subscribers.find(name);
    return it == ms_subscribers.end() ? 0 : it->second.size();
}

bool EventManager::HasName(std::string_view name) {
    return ms_subscribers.find(name) != ms_subscribers.end();
}

void EventManager::Remove(const std::string& name, const Subscriber* subscriber) {
    auto it = ms_subscribers.find(name);
    if (it == ms_subscribers.end()) {
        return;
    }
    auto& list = it->second;
    auto found = std::find_if(list.begin(), list.end(),
                              [subscriber](const auto& s) { return s.get() == subscriber; });
    if (found == list.end()) {
        return;
    }
    // Keep the subscriber alive until it has left the list; it may be the list's last owner.
    std::shared_ptr<Subscriber> keep = *found;
    list.erase(found);
    if (list.empty()) {
        ms_subscribers.erase(it);
    }
}
