#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Flags.h"
#include "engine/storage/DataError.h"

namespace purrlark {

class DateTime;

/// Complete only after including "engine/storage/Json.h".
using Json = nlohmann::ordered_json;

/// Refusing is for checking content, where an unknown key is a misspelt one.
enum class UnknownKeys { Ignore, Refuse };

/// The least and the most that a number may be. Given to a field, it bounds every number in it: each element of a
/// list, both of a Vec2, the time and value of each key of a curve. Reading content refuses a number outside them;
/// reading a save takes the nearest bound instead, and tells so.
struct Bounds {
    double least;
    double most;
};

namespace detail {

/// Whether a field of this type holds numbers that Bounds could limit. Enumerations, flags, colours and dates are
/// limited by their own form.
template <class T>
struct HoldsNumbers : std::bool_constant<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>> {};
template <>
struct HoldsNumbers<Vec2> : std::true_type {};
template <>
struct HoldsNumbers<Curve> : std::true_type {};
template <class T>
struct HoldsNumbers<std::optional<T>> : HoldsNumbers<T> {};
template <class T>
struct HoldsNumbers<std::vector<T>> : HoldsNumbers<T> {};
template <class T, std::size_t Count>
struct HoldsNumbers<std::array<T, Count>> : HoldsNumbers<T> {};
template <class Key, class T, class Compare>
struct HoldsNumbers<std::map<Key, T, Compare>> : HoldsNumbers<T> {};

} // namespace detail

/// One place in a JSON document that is being read or written. A record describes itself to it once, in `Fields()`,
/// and that serves both directions; see Record.h. It lives only for that call. Faults are thrown as DataError.
///
/// Reading is lenient in form: an enumeration may be its member's name, flags a list of names, a Vec2 or a curve's key
/// a list of two, and a Color "#rrggbb" or "#rrggbbaa".
class Archive {
public:
    /// With `leftOut`, what Salvage() leaves out is told there, one line for each, rather than thrown.
    static void Read(const Json& document, std::string_view source, UnknownKeys unknownKeys,
                     const std::function<void(Archive&)>& transfer, std::vector<std::string>* leftOut = nullptr);
    static void Write(Json& document, const std::function<void(Archive&)>& transfer);
    /// The fields that hold numbers but were given no Bounds, such as "swapSpeed" or "orders[0].count", as `transfer`
    /// writes them. Every record of the content must give each of its numbers bounds.
    static std::vector<std::string> FindUnbounded(const std::function<void(Archive&)>& transfer);

    bool IsReading() const { return output == nullptr; }

    /// An absent key leaves the value alone. An empty optional is not written. Reading a save, a member that cannot be
    /// read is told and keeps the value it had.
    template <class T>
    void Field(std::string_view key, T& value) {
        if constexpr (detail::HoldsNumbers<T>::value) {
            if (unbounded != nullptr) {
                unbounded->push_back(JoinedPath(key));
            }
        }
        FieldWithin(key, value, std::nullopt);
    }

    /// The same, for a field whose every number must lie within `bounds`.
    template <class T>
    requires detail::HoldsNumbers<T>::value void Field(std::string_view key, T& value, Bounds bounds) {
        FieldWithin(key, value, bounds);
    }

    /// For a list that a damaged file may hold in part: each element that cannot be read is left out, and so is the
    /// whole list when it is none, keeping the value it had. Only a reader that asked to be told does so; for any other
    /// it is Field().
    template <class T>
    void Salvage(std::string_view key, std::vector<T>& values) {
        auto member = Member(key);
        if (!member) {
            return;
        }
        if (!IsReading() || leftOut == nullptr) {
            member->Value(values);
            return;
        }
        std::vector<T> kept;
        std::size_t count = 0;
        if (!member->TryToRead([&] { count = member->BeginArray(0); })) {
            return;
        }
        for (std::size_t i = 0; i < count; ++i) {
            T value{};
            Archive element = member->Element(i);
            if (element.TryToRead([&] { element.Value(value); })) {
                kept.push_back(std::move(value));
            }
        }
        values = std::move(kept);
    }

    /// `keys` is a comma-separated list with one key for each value.
    template <class... T>
    void Fields(std::string_view keys, T&... values) {
        (Field(TakeKey(keys), values), ...);
    }

    /// For a record's own checks while it is read. `field` is a path below this place, such as "orders[2].Count".
    [[noreturn]] void Fail(std::string_view field, std::string_view problem) const;
    /// Fails unless the rule holds. Only while reading: what was written, was read under the same rules.
    void Require(bool holds, std::string_view field, std::string_view problem) const {
        if (IsReading() && !holds) {
            Fail(field, problem);
        }
    }

    /// The reader of a save that asked to be told what it mends, or null.
    std::vector<std::string>* Repairs() const { return leftOut; }

    // Reads or writes this place itself.

    void Value(bool& value);
    void Value(int& value);
    void Value(std::int64_t& value);
    void Value(float& value);
    void Value(double& value);
    void Value(std::string& value);
    void Value(Vec2& value);
    void Value(Color& value);
    void Value(DateTime& value);
    void Value(Curve& value);
    void Value(Gradient& value);
    void Value(Json& value);

    template <class Record>
    requires requires(Record& record, Archive& archive) { record.Fields(archive); }
    void Value(Record& record) {
        BeginObject();
        record.Fields(*this);
        EndObject();
    }

    /// A type that is not a record joins in by having a function `Transfer(Archive&, T&)`.
    template <class T>
    requires requires(T& value, Archive& archive) { Transfer(archive, value); }
    void Value(T& value) { Transfer(*this, value); }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Value(Enum& value) {
        int number = ToIndex(value);
        if constexpr (IsFlags<Enum>) {
            number = FlagsValue(number, detail::FlagNames<Enum>);
        } else {
            number = EnumValue(number, detail::EnumNames<Enum>);
        }
        if (IsReading()) {
            value = static_cast<Enum>(number);
        }
    }

    template <class T>
    void Value(std::optional<T>& value) {
        if (IsReading() && IsNull()) {
            value.reset();
        } else if (IsReading() || value) {
            Value(value ? *value : value.emplace());
        }
    }

    template <class T>
    void Value(std::vector<T>& values) {
        const std::size_t count = BeginArray(values.size());
        if (IsReading()) {
            values.clear();
            values.resize(count);
        }
        for (std::size_t i = 0; i < count; ++i) {
            Element(i).Value(values[i]);
        }
    }

    template <class T, std::size_t Count>
    void Value(std::array<T, Count>& values) {
        BeginFixedArray(Count);
        for (std::size_t i = 0; i < Count; ++i) {
            Element(i).Value(values[i]);
        }
    }

    /// The keys may be texts, whole numbers or members of an enumeration, which are written by name.
    template <class Key, class T, class Compare>
    void Value(std::map<Key, T, Compare>& values) {
        BeginObject();
        if (IsReading()) {
            values.clear();
            for (const std::string_view key : Keys()) {
                auto entry = Member(key);
                entry->bounds = bounds;
                entry->Value(values[ParseKey<Key>(key)]);
            }
            return;
        }
        for (auto& [key, value] : values) {
            Member(SpellKey(key))->Value(value);
        }
    }

private:
    Archive() = default;

    template <class T>
    void FieldWithin(std::string_view key, T& value, std::optional<Bounds> fieldBounds) {
        if constexpr (requires { value.has_value(); }) {
            if (!IsReading() && !value) {
                return;
            }
        }
        auto member = Member(key);
        if (!member) {
            return;
        }
        member->bounds = fieldBounds;
        if (!IsReading() || leftOut == nullptr) {
            member->Value(value);
            return;
        }
        T before = value;
        if (!member->TryToRead([&] { member->Value(value); })) {
            value = std::move(before);
        }
    }

    /// The number itself, when it lies within the bounds of its field. Otherwise a save's reader takes the nearest
    /// bound and tells so, and any other fails.
    double WithinBounds(double number) const;
    std::string JoinedPath(std::string_view field) const;

    std::optional<Archive> Member(std::string_view memberKey);
    Archive Element(std::size_t elementIndex);
    Archive Child() const;

    void BeginObject();
    void EndObject() const;
    /// The number of elements to go through.
    std::size_t BeginArray(std::size_t countToWrite);
    void BeginFixedArray(std::size_t count);
    bool IsNull() const;
    std::vector<std::string_view> Keys() const;

    int EnumValue(int value, std::span<const std::string_view> names);
    int FlagsValue(int value, std::span<const std::string_view> names);
    template <class T>
    void RampValue(Ramp<T>& ramp);

    template <class Key>
    Key ParseKey(std::string_view text) const {
        if constexpr (std::is_enum_v<Key>) {
            const auto member = ParseEnum<Key>(text);
            if (!member) {
                Fail(text, "is not a known name");
            }
            return *member;
        } else if constexpr (std::is_integral_v<Key>) {
            return ParseNumberKey(text);
        } else {
            return Key(text);
        }
    }

    template <class Key>
    static std::string SpellKey(const Key& mapKey) {
        if constexpr (std::is_enum_v<Key>) {
            return std::string(EnumName(mapKey));
        } else if constexpr (std::is_integral_v<Key>) {
            return std::to_string(mapKey);
        } else {
            return mapKey;
        }
    }

    int ParseNumberKey(std::string_view text) const;
    /// False when `read` threw a DataError, which is then told to `leftOut`.
    bool TryToRead(const std::function<void()>& read) const;
    static std::string_view TakeKey(std::string_view& keys);

    void Expect(bool isRightType, std::string_view expected) const;
    std::string Path() const;

    /// Exactly one of these is set.
    const Json* input = nullptr;
    Json* output = nullptr;

    std::string_view source;
    UnknownKeys unknownKeys = UnknownKeys::Ignore;
    /// Gathered only when unknown keys are refused.
    std::vector<std::string> knownKeys;
    /// The reader's, shared by every place below the top.
    std::vector<std::string>* leftOut = nullptr;
    /// Only for FindUnbounded(), shared likewise.
    std::vector<std::string>* unbounded = nullptr;
    /// Those of the field that this place is, or is inside. A member of a record below starts without.
    std::optional<Bounds> bounds;

    /// The way here from the top, for messages. An element of a list has an index, a member of an object a key.
    const Archive* parent = nullptr;
    std::string_view key;
    std::optional<std::size_t> index;
};

} // namespace purrlark
