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

/// Adds the texts of one content file, all or none. A key that the table already has is a fault of the file, thrown as
/// a DataError unless the file is a replacement that gives way to the shipped one.
void AddTexts(TextTable& table, const std::string& path);

} // namespace purrlark
