#pragma once

#include <bit>
#include <vector>

#include "data/types/LevelMechanicType.h"
#include "engine/render/SpriteField.h"

namespace purrlark {

/// The pictures of a level's mechanics on the pre-level panel.
struct LevelMechanicsShowingSettings {
    LevelMechanicType mechanicsToShow{};
    /// From the lowest bit up.
    std::vector<Sprite> mechanicSprites;

    bool MechanicNeedsToBeShown(LevelMechanicType type) const { return HasFlags(mechanicsToShow, type); }
    Sprite GetSpriteForMechanic(LevelMechanicType type) const { return mechanicSprites.at(GetIndex(type)); }

    /// The position of its bit; -1 for anything but a single mechanic.
    static int GetIndex(LevelMechanicType type) {
        return FlagName(type).empty() ? -1 : std::countr_zero(static_cast<unsigned>(type));
    }

    void Fields(Archive& archive) {
        PURRLARK_FIELDS(archive, mechanicsToShow, mechanicSprites);
        archive.Require(mechanicSprites.size() == FlagValues<LevelMechanicType>().size(), "mechanicSprites",
                        "needs one for each mechanic");
    }
};

} // namespace purrlark
