#pragma once

#include <string_view>

#include "core/ISubscriber.h"

// The base of a class that publishes events on the bus under its own name: an event "X" of a
// publisher named "P" is delivered to the subscribers of "P:X". Publishers hold no state.
class Publisher {
public:
    virtual ~Publisher() = default;
    virtual std::string_view Name() const = 0;
    void Notify(std::string_view name, const EventArgs& args) const;
};
