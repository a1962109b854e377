/*
 * Reads named columns of numbers out of separated text. The public methods only choose the number
 * type: lists go straight to ReadColumn, dictionaries through ReadPairs, which reads two columns
 * separately and joins them. Split cuts both the lines and their fields. Nothing is kept between
 * calls, so each one parses the text again.
 */
#include "data/utilities/CSVParser.h"

#include <algorithm>

#include "data/utilities/ExtensionsString.h"
#include "engine/core/Log.h"
#include "engine/core/ParseNumber.h"
#include "engine/storage/DataError.h"

namespace purrlark {
namespace {

// The pieces are views into `text` and must not outlive it. With a comma, "a, ,b" gives just "a"
// and "b".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        // With no separator left, find returns npos, which the minimum turns into the end of the
        // text.
        const std::size_t end = std::min(text.find(separator), text.size());
        if (const std::string_view piece = Trim(text.substr(0, end)); !piece.empty()) {
            pieces.push_back(piece);
        }
        // Steps over the separator as well, but never past the end, which remove_prefix does not
        // allow.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

template <class Number>
Number ReadNumber(std::string_view field, std::string_view columnName) {
    const auto number = ParseNumber<Number>(field);
    if (!number) {
        throw DataError(fmt::format("{}: \"{}\" is not a number", columnName, field));
    }
    return *number;
}

template <class Number>
std::vector<Number> ReadColumn(std::string_view name, std::string_view text, char lineSeparator, char fieldSeparator) {
    const auto lines = Split(text, lineSeparator);
    const auto header = Split(lines.empty() ? "" : lines.front(), fieldSeparator);
    // A name that is not in the header gives header.size(), which the loop tests for.
    const std::size_t column = std::ranges::find(header, name) - header.begin();

    // A line with too few fields adds nothing, so an index in this list need not match the line's
    // number.
    std::vector<Number> numbers;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const auto fields = Split(lines[line], fieldSeparator);
        // Reported once for each data line, and the caller gets an empty list rather than an
        // exception.
        if (column == header.size()) {
            Log::Error("There is no such column!");
        } else if (column < fields.size()) {
            numbers.push_back(ReadNumber<Number>(fields[column], name));
        }
    }
    return numbers;
}

template <class Number>
std::map<int, Number> ReadPairs(std::string_view keyName, std::string_view valueName, std::string_view text,
                                char lineSeparator, char fieldSeparator) {
    const auto keys = ReadColumn<int>(keyName, text, lineSeparator, fieldSeparator);
    const auto values = ReadColumn<Number>(valueName, text, lineSeparator, fieldSeparator);
    std::map<int, Number> pairs;
    // Pairs by position and stops at the shorter list: keys 1, 2, 3 with values 10, 20 give 1 to
    // 10 and 2 to 20.
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
        if (!pairs.emplace(keys[i], values[i]).second) {
            throw DataError(fmt::format("{}: {} occurs twice", keyName, keys[i]));
        }
    }
    return pairs;
}

} // namespace

std::vector<int> CSVParser::ReadIntList(std::string_view columnName, std::string_view csvFile, char lineSeperator,
                                        char fieldSeperator) {
    return ReadColumn<int>(columnName, csvFile, lineSeperator, fieldSeperator);
}

std::vector<float> CSVParser::ReadFloatList(std::string_view columnName, std::string_view csvFile, char lineSeperator,
                                            char fieldSeperator) {
    return ReadColumn<float>(columnName, csvFile, lineSeperator, fieldSeperator);
}

std::map<int, int> CSVParser::ReadIntDictionary(std::string_view keyColumnName, std::string_view valueColumnName,
                                                std::string_view csvFile, char lineSeperator, char fieldSeperator) {
    return ReadPairs<int>(keyColumnName, valueColumnName, csvFile, lineSeperator, fieldSeperator);
}

std::map<int, float> CSVParser::ReadFloatDictionary(std::string_view keyColumnName, std::string_view valueColumnName,
                                                    std::string_view csvFile, char lineSeperator, char fieldSeperator) {
    return ReadPairs<float>(keyColumnName, valueColumnName, csvFile, lineSeperator, fieldSeperator);
}

} // namespace purrlark
