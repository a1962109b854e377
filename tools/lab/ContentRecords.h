#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"
#include "engine/storage/Record.h"

namespace purrlark {

/// A file of the content that the game reads as a record, for what the lab does with it without knowing its type.
struct ContentRecord {
    std::string path;
    /// The maps also hold what only their picture is drawn from, so their spare keys are no fault.
    UnknownKeys unknownKeys = UnknownKeys::Refuse;
    /// Reads a text as the game's record would be read, throwing the DataError with which the game refuses it. What it
    /// returns holds the record.
    std::function<std::any(const std::string& text)> read;
    /// Every field that the record declares, as it writes its defaults, and each list of records with one default
    /// element in it. Shared by the files of one record.
    const Json* declared = nullptr;
    /// The fields of `declared` that hold numbers without bounds. Shared likewise.
    const std::vector<std::string>* unbounded = nullptr;
};

namespace detail {

struct Declared {
    Json fields;
    std::vector<std::string> unbounded;
};

/// Puts `{}` in each empty list below `node` where `reads` still takes the document. True if any was filled.
bool FillEmptyLists(Json& node, const Json& document, const std::function<bool(const Json&)>& reads);

/// A list of records is empty in the defaults, but its element's fields are declared all the same.
template <class Record>
const Declared& DeclaredOf() {
    static const Declared declared = [] {
        Record record{};
        const auto reads = [](const Json& document) {
            try {
                (void)FromJson<Record>(document.dump(), "defaults");
                return true;
            } catch (const DataError&) {
                return false;
            }
        };
        Json written = ParseJson(ToJson(record), "defaults");
        // An element may hold lists of its own; a record that holds itself would go on for ever.
        for (int depth = 0; depth < 4 && FillEmptyLists(written, written, reads); ++depth) {
            record = FromJson<Record>(written.dump(), "defaults");
            written = ParseJson(ToJson(record), "defaults");
        }
        return Declared{written, Archive::FindUnbounded([&](Archive& archive) { archive.Value(record); })};
    }();
    return declared;
}

} // namespace detail

/// The entry of a file read as `Record`.
template <class Record>
ContentRecord ContentRecordOf(const std::string& path, UnknownKeys unknownKeys = UnknownKeys::Refuse) {
    const detail::Declared& declared = detail::DeclaredOf<Record>();
    return ContentRecord{
        .path = path,
        .unknownKeys = unknownKeys,
        .read = [path, unknownKeys](const std::string& text) -> std::any {
            return FromJson<Record>(text, path, unknownKeys);
        },
        .declared = &declared.fields,
        .unbounded = &declared.unbounded,
    };
}

/// Every file of the content that is read as a record: the settings, the maps and the levels, in that order.
const std::vector<ContentRecord>& ContentRecords();
/// The entry of that file, or null for one that is not read as a record.
const ContentRecord* FindContentRecord(std::string_view path);

/// The record that an entry's read() returned.
template <class Record>
const Record& RecordIn(const std::any& read) {
    return std::any_cast<const Record&>(read);
}

} // namespace purrlark
