#pragma once

#include <optional>
#include <string>

#include "data/settings/ConsumableItemSettings.h"
#include "engine/scene/Component.h"

namespace purrlark {

/// Writes an item's amount and price into the texts below it as it wakes: add it after whatever fills them.
class AutoReplaceItemTextValues : public Component {
public:
    std::optional<ConsumableItemSettings> consumableItemSettings;
    std::string countToBuyObjectName = "TextCountToBuy";
    std::string costObjectName = "TextCost";
    std::string keyToReplace = "{X}";

private:
    void Wake() override;
};

} // namespace purrlark
