#include "data/localization/LocalizationData.h"

#include <fmt/core.h>

#include "engine/storage/Content.h"

namespace purrlark {

void AddTexts(TextTable& table, const std::string& path, UnknownKeys unknownKeys) {
    for (const auto& [key, value] : Content::Load<LocalizationData>(path, unknownKeys).items) {
        if (!table.emplace(key, value).second) {
            throw DataError(fmt::format("{}: {}: this key is already in use", path, key));
        }
    }
}

} // namespace purrlark
