#pragma once

#include <string>

#include "engine/core/Random.h"

namespace purrlark {

/// A JSON text, spoilt: now and then cut short or garbled, but mostly still JSON, with some of its values missing, of
/// the wrong type, or absurd.
struct Mutation {
    Mutation(const std::string& json, RandomSource& random);

    std::string text;
    /// A line for each thing done to it.
    std::string description;
    int faults = 0;
};

} // namespace purrlark
