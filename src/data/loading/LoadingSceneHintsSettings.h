#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteField.h"
#include "engine/scene/Object.h"

namespace purrlark {

/// A scrap of board, and what comes of it. Either may be left out; an empty name is a gap.
struct HintPicture {
    std::vector<std::vector<Sprite>> rows;
    Sprite result;

    PURRLARK_RECORD(rows, result)
};

struct LoadingSceneHint {
    std::string textLocalizationId;
    /// It is drawn at random only once this level is open.
    int requiredOpenedLevelId = 0;
    /// It is always shown on the way to and from this level.
    int concreteLevelId = -1;
    HintPicture picture;
    /// The scene makes it from `picture`. It may be empty.
    Template imagePrefab;

    PURRLARK_RECORD(textLocalizationId, requiredOpenedLevelId, concreteLevelId, picture)
};

struct LoadingSceneHintsSettings {
    float minimumLoadingTimeInSeconds = 1;
    std::vector<LoadingSceneHint> hints;

    PURRLARK_RECORD(minimumLoadingTimeInSeconds, hints)
};

} // namespace purrlark
