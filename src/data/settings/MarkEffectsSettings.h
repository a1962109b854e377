#pragma once

#include <string>
#include <vector>

#include "data/types/MarkEffectType.h"
#include "engine/scene/Object.h"
#include "engine/storage/Record.h"

namespace purrlark {

/// The pool of one board effect.
struct MarkEffectSetting {
    std::string name;
    MarkEffectType type = MarkEffectType::None;
    bool enabled = true;
    int startPoolCount = 1;
    /// Templates are code: the scene fills them in.
    Template prefab;

    void Fields(Archive& archive) {
        PURRLARK_FIELDS(archive, name, type, enabled);
        // Each one made is a whole effect, made before the level starts.
        PURRLARK_BOUNDED(archive, startPoolCount, 1, 50);
    }
};

struct MarkEffectsSettings {
    bool expandableEffectPools = false;
    std::vector<MarkEffectSetting> settings;
    Template clewPrefab;

    void Fields(Archive& archive) {
        PURRLARK_FIELDS(archive, expandableEffectPools, settings);
        archive.Require(!settings.empty(), "settings", "the board would show no effects");
    }
};

} // namespace purrlark
