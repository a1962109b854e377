#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace purrlark {

struct EventField;

/// Named values, in the order given.
using EventFields = std::vector<EventField>;

/// A value reported to analytics: a number, a text, or a tree of further fields.
struct EventValue {
    std::variant<std::int64_t, double, std::string, EventFields> value;

    EventValue(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    EventValue(double number) : value(number) {}
    EventValue(const char* text) : value(std::string(text)) {}
    EventValue(std::string_view text) : value(std::string(text)) {}
    EventValue(std::string text) : value(std::move(text)) {}
    EventValue(EventFields fields) : value(std::move(fields)) {}
};

struct EventField {
    std::string name;
    EventValue value;
};

} // namespace purrlark
