#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Ref.h"

namespace purrlark {

/// Calls its listeners in the order added. One added during a dispatch hears the next; one removed hears no more.
/// A listener goes when its owner is destroyed, so it may capture the owner freely.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    /// A null owner keeps the listener until Clear().
    void Add(const Entity* owner, Callback callback) {
        std::erase_if(listeners, [](const auto& listener) { return listener->IsGone(); });
        listeners.push_back(std::make_shared<Listener>(Listener{owner, owner != nullptr, std::move(callback)}));
    }

    template <class Owner, class Base>
    void Add(Owner* owner, void (Base::*method)(Args...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    /// Removes all of that owner's listeners.
    void Remove(const Entity* owner) {
        RemoveIf([owner](const Listener& listener) { return listener.owner.Get() == owner; });
    }

    void Clear() {
        RemoveIf([](const Listener&) { return true; });
    }

    bool HasListeners() const {
        return std::ranges::any_of(listeners, [](const auto& listener) { return !listener->IsGone(); });
    }

    void Raise(Args... args) const {
        for (const auto& listener : std::vector(listeners)) {
            if (!listener->IsGone()) {
                Guarded([&] { listener->callback(args...); });
            }
        }
    }

private:
    struct Listener {
        Ref<const Entity> owner;
        bool hasOwner;
        Callback callback;
        bool isRemoved = false;

        bool IsGone() const { return isRemoved || (hasOwner && !owner); }
    };

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::erase_if(listeners, [&](const auto& listener) { return listener->isRemoved = matches(*listener); });
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};

} // namespace purrlark
