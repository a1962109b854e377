#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/storage/Json.h"

namespace purrlark {

/// A JSON text, spoilt: now and then cut short or garbled, but mostly still JSON, with some of its values missing, of
/// the wrong type, or absurd.
struct Mutation {
    /// With `declared`, every field that the file's record declares, half of the values spoilt are of those, whether
    /// the file holds them or not: each number set to -5, 0, 1e9 or the lowest int, or any field to a wrong type.
    Mutation(const std::string& json, RandomSource& random, const Json* declared = nullptr);

    /// Every number that the record declares, each at `value` where `isTaken` still takes the whole text, so that all
    /// of them reach the game together.
    static Mutation EveryNumberAt(const std::string& json, const Json& declared, const Json& value,
                                  RandomSource& random, const std::function<bool(const std::string&)>& isTaken);

    std::string text;
    /// A line for each thing done to it.
    std::string description;
    int faults = 0;

private:
    explicit Mutation(std::string json) : text(std::move(json)) {}
};

/// The document dumped with the value at `place` written as `raw`, which need not be JSON. `indent` is the dump's.
std::string WithRaw(Json document, const Json::json_pointer& place, std::string_view raw, int indent = -1);

} // namespace purrlark
