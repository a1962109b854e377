#include "data/localization/LocalizationData.h"

#include <fmt/core.h>

#include "engine/storage/Content.h"

namespace purrlark {

void AddTexts(TextTable& table, const std::string& path) {
    Content::ReadOrShipped(path, [&](const std::string& text) {
        TextTable added;
        for (auto& [key, value] : FromJson<LocalizationData>(text, path).items) {
            if (table.contains(key) || !added.emplace(key, std::move(value)).second) {
                throw DataError(fmt::format("{}: {}: this key is already in use", path, key));
            }
        }
        table.merge(added);
    });
}

} // namespace purrlark
