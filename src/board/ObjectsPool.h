#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace purrlark {

/// Copies of one template, made ahead of play. A copy is free while it is inactive: deactivate it to give it back.
/// The scene owns the copies, so the pool must not be used once that has closed.
class ObjectsPool {
public:
    /// Pools made so far in this run.
    static inline int poolsCount = 0;

    /// Whether GetObject() makes another copy when none is free.
    bool Expandable = false;

    /// The copies are named `objectName` and their index, under a holder of their own below `parent`.
    ObjectsPool(Template source, int initCount, bool expandable, Object* parent, std::string_view objectName);

    /// One more copy, inactive.
    Object& Add(const Template& source, std::string_view objectName);
    /// The first free copy, or null when there is none and the pool cannot grow.
    Object* GetObject(bool autoActivate = true);

    int Count() const { return static_cast<int>(pool.size()); }
    Object& operator[](int index) const { return *pool.at(static_cast<std::size_t>(index)); }
    /// Growing invalidates these.
    auto begin() const { return pool.begin(); }
    auto end() const { return pool.end(); }

private:
    Template original;
    Ref<Object> parentObject;
    std::vector<Ref<Object>> pool;
};

} // namespace purrlark
