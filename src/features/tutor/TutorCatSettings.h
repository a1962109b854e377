#pragma once

#include <string>
#include <vector>

#include "data/progress/ProgressFile.h"
#include "data/types/City.h"
#include "data/utilities/ListExtensions.h"
#include "engine/render/SpriteField.h"
#include "features/rewards/DailyReward.h"

namespace purrlark {

/// One message of a tutor cat.
struct TutorCatElement {
    static constexpr int NoLevel = -1;

    /// For the designers only.
    std::string name;
    /// The super cat of this city speaks.
    City cityForImage = City::Village;
    /// A page each. The first also names the message in the history.
    std::vector<std::string> textLocalizationIds;
    /// Pictures shown in a row under the words.
    std::vector<Sprite> additionPrefab;
    /// Given when the last page is confirmed.
    DailyReward reward;
    /// The map shows it once, while this is the newest level. The first message of a city without one is its greeting.
    int levelIndex = NoLevel;
    /// The cook speaks instead.
    bool isPurrlarkImage = false;
    std::string titleLocalizationId;

    bool HasGift() const { return reward.rewardType != RewardType::None; }

    void Fields(Archive& archive) {
        PURRLARK_FIELDS(archive, name, cityForImage, textLocalizationIds, additionPrefab, reward);
        PURRLARK_BOUNDED(archive, levelIndex, NoLevel,
                         ProgressFile::FirstBonusLevel + ProgressFile::BonusLevelCount - 1);
        PURRLARK_FIELDS(archive, isPurrlarkImage, titleLocalizationId);
        archive.Require(!textLocalizationIds.empty(), "textLocalizationIds", "a message needs at least one page");
    }
};

struct TutorCatSettings {
    /// The intro and the tutorial's steps name them by position: add new ones at the end.
    std::vector<TutorCatElement> elements;

    /// The first for that level, or null.
    const TutorCatElement* GetElementForIndex(int index) const {
        return FindBy(elements, index, &TutorCatElement::levelIndex);
    }

    /// The cities' greetings come first, in order, and no level has two messages.
    void Fields(Archive& archive);
};

} // namespace purrlark
