#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/storage/Record.h"

namespace purrlark {

using TextTable = std::map<std::string, std::string, std::less<>>;

struct LocalizationItem {
    std::string key;
    std::string value;

    PURRLARK_RECORD(key, value)
};

/// One file of texts.
struct LocalizationData {
    std::vector<LocalizationItem> items;

    PURRLARK_RECORD(items)
};

/// Adds the texts of one content file. Throws a DataError at a key that the table already has.
void AddTexts(TextTable& table, const std::string& path, UnknownKeys unknownKeys = UnknownKeys::Ignore);

} // namespace purrlark
