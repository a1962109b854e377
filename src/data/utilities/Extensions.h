#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/scene/Object.h"

namespace purrlark {

constexpr bool LayerInMask(std::uint32_t mask, int layer) {
    return (mask >> (layer & 31) & 1) != 0;
}

template <class T>
T& GetOrAddComponent(Object& object) {
    T* existing = object.Get<T>();
    return existing != nullptr ? *existing : object.Add<T>();
}

template <class T>
T& GetOrAddComponent(const Component& sibling) {
    return GetOrAddComponent<T>(sibling.object());
}

/// Of the colliders that a query found, the first of each object.
template <class Hit>
std::vector<Hit> OneHitPerInstance(const std::vector<Hit>& hits) {
    std::vector<Hit> firsts;
    for (const Hit& hit : hits) {
        if (std::ranges::none_of(firsts, [&](const Hit& first) { return &first->object() == &hit->object(); })) {
            firsts.push_back(hit);
        }
    }
    return firsts;
}

template <class Hit>
std::vector<Hit> OneHitPerInstanceList(const std::vector<Hit>& hits) {
    return OneHitPerInstance(hits);
}

/// Switched off, a body hangs where it is and nothing collides with it.
inline void SetBodyState(Body& body, bool state) {
    body.SetType(state ? BodyType::Dynamic : BodyType::Kinematic);
    body.object().Get<Collider>()->SetEnabled(state);
}

} // namespace purrlark
