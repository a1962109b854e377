#pragma once

#include <vector>

namespace purrlark {

class Component;

/// The live components that want one of the per-frame calls, in the order in which they were made.
class UpdateList {
public:
    UpdateList(void (Component::*perFrameCall)(), bool Component::*wantsCallFlag)
        : call(perFrameCall), wantsCall(wantsCallFlag) {}

    /// It is first called by the next Run().
    void Add(Component& component);
    void Run();

    /// Forgets those that no longer take part. Call it before any component's memory is freed.
    void Prune();

private:
    bool TakesPart(const Component& component) const;

    void (Component::*call)();
    bool Component::*wantsCall;
    std::vector<Component*> members;
    std::vector<Component*> newcomers;
};

} // namespace purrlark
