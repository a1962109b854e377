#pragma once

#include <string_view>
#include <vector>

#include "engine/storage/Record.h"

namespace purrlark {

/// The levels after which the game has already asked for a rating.
struct RateGameHistory {
    static constexpr std::string_view FileName = "RateGameHistory.json";

    std::vector<int> wasShownOn;

    bool WasShownOn(int index) const;
    void AddAndSave(int index);
    bool SaveToJSON() const;

    PURRLARK_RECORD(wasShownOn)
};

} // namespace purrlark
