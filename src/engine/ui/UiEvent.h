#pragma once

#include "engine/scene/Event.h"

namespace purrlark {

/// An event with two kinds of listener: those that the scene wires, which stay for good and hear it first, and those
/// added as the game runs, which Remove() and Clear() take away.
template <class... Args>
class UiEvent {
public:
    using Callback = typename Event<Args...>::Callback;

    /// Each returns the event, so that a button's actions read as one chain.
    UiEvent& Wire(Callback callback) {
        wired.Add(nullptr, std::move(callback));
        return *this;
    }

    template <class Owner, class Base>
    UiEvent& Wire(Owner& owner, void (Base::*method)(Args...)) {
        wired.Add(&owner, method);
        return *this;
    }

    /// As in Event: an owner, and a callback or one of the owner's methods.
    template <class Owner, class Listener>
    void Add(Owner owner, Listener listener) {
        added.Add(owner, std::move(listener));
    }

    void Remove(const Entity* owner) { added.Remove(owner); }
    void Clear() { added.Clear(); }

    void Raise(Args... args) const {
        wired.Raise(args...);
        added.Raise(args...);
    }

private:
    Event<Args...> wired;
    Event<Args...> added;
};

} // namespace purrlark
