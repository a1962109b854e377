#pragma once

#include "data/types/MarkSpawnType.h"
#include "data/types/SimpleMarkType.h"
#include "engine/storage/Record.h"

namespace purrlark {

/// A type of piece that a level deals.
struct MarkConfigData {
    static constexpr int NormalWeight = 100;

    SimpleMarkType type = SimpleMarkType::Brocolli;
    int probabilityModifier = NormalWeight;
    MarkSpawnType spawnType = MarkSpawnType::Both;
    bool inIce = false;

    bool operator==(const MarkConfigData&) const = default;

    void Fields(Archive& archive) {
        archive.Field("type", type);
        // A weight against the others; ten times the normal is all but every piece.
        PURRLARK_BOUNDED(archive, probabilityModifier, 0, 10 * NormalWeight);
        PURRLARK_FIELDS(archive, spawnType, inIce);
    }
};

} // namespace purrlark
