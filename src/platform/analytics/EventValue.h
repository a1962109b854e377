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

    EventValue(std::integral auto number);
    EventValue(double number);
    EventValue(const char* text);
    EventValue(std::string_view text);
    EventValue(std::string text);
    EventValue(EventFields fields);
};

struct EventField {
    std::string name;
    EventValue value;
};

// Only from here on is EventField complete, as a list of them requires.
EventValue::EventValue(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
inline EventValue::EventValue(double number) : value(number) {}
inline EventValue::EventValue(const char* text) : value(std::string(text)) {}
inline EventValue::EventValue(std::string_view text) : value(std::string(text)) {}
inline EventValue::EventValue(std::string text) : value(std::move(text)) {}
inline EventValue::EventValue(EventFields fields) : value(std::move(fields)) {}

} // namespace purrlark
