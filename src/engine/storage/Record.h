#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Archive.h"

/// Makes a struct a record, whose JSON keys are the names of these members, in this order:
///
///     struct Price {
///         int cost = 10;
///         std::vector<int> levels;
///
///         PURRLARK_RECORD(cost, levels)
///     };
///
/// Absent keys keep their defaults and unknown keys are ignored. A record that needs more (a base class, other keys,
/// checks of its own) writes `void Fields(Archive& archive)` by hand, with PURRLARK_FIELDS and Archive::Field().
#define PURRLARK_RECORD(...)                   \
    void Fields(purrlark::Archive& archive) {  \
        PURRLARK_FIELDS(archive, __VA_ARGS__); \
    }

#define PURRLARK_FIELDS(archive, ...) (archive).Fields(#__VA_ARGS__, __VA_ARGS__)

/// One field of a hand-written Fields(), with the least and the most that each number in it may be, so that the game,
/// the check and the repair of a save all hold it to the same rule:
///
///     PURRLARK_BOUNDED(archive, swapSpeed, 0.5, 60);
#define PURRLARK_BOUNDED(archive, field, least, most) (archive).Field(#field, field, purrlark::Bounds{least, most})

namespace purrlark {

enum class JsonStyle { Pretty, Compact };

namespace detail {

void ReadText(std::string_view text, std::string_view source, UnknownKeys unknownKeys,
              const std::function<void(Archive&)>& transfer);
void SalvageText(std::string_view text, std::string_view source, std::vector<std::string>& repairs,
                 const std::function<void(const Json&, std::vector<std::string>&)>& read);
std::string WriteText(JsonStyle style, const std::function<void(Archive&)>& transfer);

} // namespace detail

/// Throws a DataError that names `source` and the field.
template <class T>
T FromJson(std::string_view text, std::string_view source, UnknownKeys unknownKeys = UnknownKeys::Ignore) {
    T value{};
    detail::ReadText(text, source, unknownKeys, [&](Archive& archive) { archive.Value(value); });
    return value;
}

/// For a save, where one bad value should cost only itself: as FromJson(), but bytes that are not UTF-8 are replaced,
/// a member that cannot be read is left out and keeps its value in `start`, and so is an element of a list that the
/// record salvages (Archive::Salvage). Each such repair is told in `repairs`. Throws a DataError for a document that is
/// not this record at all.
template <class T>
T FromSave(std::string_view text, std::string_view source, std::vector<std::string>& repairs, const T& start = T{}) {
    T value{};
    detail::SalvageText(text, source, repairs, [&](const Json& document, std::vector<std::string>& leftOut) {
        T read = start;
        Archive::Read(
            document, source, UnknownKeys::Ignore, [&](Archive& archive) { archive.Value(read); }, &leftOut);
        value = std::move(read);
    });
    return value;
}

/// Logs each line of what was left out of a damaged save or changed in it, or only the first few of a long list.
void WarnOfRepairs(const std::vector<std::string>& repairs);

template <class T>
std::string ToJson(const T& value, JsonStyle style = JsonStyle::Pretty) {
    // One Fields() serves both directions, so it cannot be const; an archive that writes changes nothing.
    return detail::WriteText(style, [&](Archive& archive) { archive.Value(const_cast<T&>(value)); });
}

} // namespace purrlark
