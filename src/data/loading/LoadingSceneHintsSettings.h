#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "data/Configurations.h"
#include "data/progress/ProgressFile.h"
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

    void Fields(Archive& archive) {
        archive.Field("textLocalizationId", textLocalizationId);
        PURRLARK_BOUNDED(archive, requiredOpenedLevelId, 0, LastLevel);
        PURRLARK_BOUNDED(archive, concreteLevelId, -1, LastLevel);
        archive.Field("picture", picture);
        archive.Require(concreteLevelId < 0 || Configurations::IsLevel(concreteLevelId), "concreteLevelId",
                        fmt::format("there is no level {}", concreteLevelId));
    }

    static constexpr int LastLevel = ProgressFile::FirstBonusLevel + ProgressFile::BonusLevelCount - 1;
};

struct LoadingSceneHintsSettings {
    float minimumLoadingTimeInSeconds = 1;
    std::vector<LoadingSceneHint> hints;

    void Fields(Archive& archive) {
        // The player waits at least this long at every loading screen.
        PURRLARK_BOUNDED(archive, minimumLoadingTimeInSeconds, 0, 10);
        archive.Field("hints", hints);
        archive.Require(!hints.empty(), "hints", "the loading screen's card would be empty");
    }
};

} // namespace purrlark
