#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ISubscriber.h"

class Subscriber;

// The process-wide publish/subscribe bus. Events are named "<publisher name>:<event>";
// delivery is synchronous, to the subscribers of the name in subscription order. A delivery
// walks a snapshot: a subscriber removed by an earlier handler is skipped, one added during
// the delivery is first called by the next. Main thread only.
//
// The bus outlives scenes and engines: a handler that refers to a component must unsubscribe
// when the component is destroyed.
class EventManager {
public:
    // A new subscription appended to the name's list; set its handler next.
    static std::shared_ptr<ISubscriber> Subscribe(std::string_view name);
    // Empties every list and the dictionary.
    static void UnsubscribeAll();
    // Delivers the arguments to the current subscribers of the name (used by Publisher).
    static void Notify(std::string_view name, const EventArgs& args);

    // Subscription count of a name; 0 when the name has no list.
    static size_t Count(std::string_view name);
    static bool HasName(std::string_view name);

private:
    friend class Subscriber;
    static void Remove(const std::string& name, const Subscriber* subscriber);

    static std::map<std::string, std::vector<std::shared_ptr<Subscriber>>, std::less<>>
        ms_subscribers;
};
