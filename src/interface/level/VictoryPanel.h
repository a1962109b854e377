#pragma once

#include <array>
#include <span>

#include "engine/scene/Object.h"
#include "features/rewards/DailyReward.h"

namespace purrlark {

class ImageCountElement;
class Text;

enum class VictoryPanelViewMode { Award, AlreadyGiven, No3Stars };

/// Shows the stars of a won level one after another, and the gift for all three.
class VictoryPanel : public Component {
public:
    /// Inactive until they are shown.
    std::array<Ref<Object>, 3> stars;
    /// In game time, before each star.
    float starsShowDelay = 0.45f;
    Ref<Text> scoreText;

    Ref<Object> awardView;
    Ref<Object> alreadyGivenView;
    Ref<Object> no3starsView;
    Ref<ImageCountElement> awardElement;
    DailyReward awardForThreeStars;

    /// Call it while it is active, and before the victory is stored: it compares with the level's best so far. Only the
    /// first call counts. The level pays the gift; this only shows it.
    void Initialize(int totalScore, std::span<const int> starsCost);
    void SetupView(VictoryPanelViewMode mode);

private:
    Routine ShowStars(int count);

    bool initialized = false;
};

} // namespace purrlark
