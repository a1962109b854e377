#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace purrlark {

/// Straight segments between keys, level before the first and after the last. Keys are in order of time.
template <class Value>
struct Ramp {
    struct Key {
        float time = 0;
        Value value{};
    };

    std::vector<Key> keys;

    Value Evaluate(float time) const {
        if (keys.empty()) {
            return {};
        }
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin()) {
            return next->value;
        }
        const Key& last = *(next - 1);
        return next == keys.end() ? last.value
                                  : Lerp(last.value, next->value, InverseLerp(last.time, next->time, time));
    }
};

using Curve = Ramp<float>;
using Gradient = Ramp<Color>;

} // namespace purrlark
