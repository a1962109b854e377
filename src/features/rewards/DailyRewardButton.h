#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "features/rewards/DailyReward.h"

namespace purrlark {

class Text;

/// One day of the cycle. Its object has a Button and an Animator.
class DailyRewardButton : public Component {
public:
    /// The order of `bonusImages`.
    enum class Picture {
        Bomb,
        Paw,
        Purrlark,
        Goldfish,
        BombPaw,
        BombLark,
        All,
        PawLark,
        Fridge,
        RestoreLifes,
        InfiniteLifes,
    };

    int id = 0;
    std::array<Ref<Object>, 11> bonusImages;
    /// "{X}" in these becomes the day's number, and "{N}" in the next the count.
    std::vector<Ref<Text>> dayTextes;
    Ref<Text> countText;
    AnimatorController simpleAnimatorController;
    /// For the day that can be taken.
    AnimatorController pulseAnimatorController;
    Ref<Object> openedView;
    Ref<Object> closedView;
    /// These two lie over the opened view.
    Ref<Object> todayView;
    Ref<Object> takenView;

    /// Starting does this, unless it has been done. Throws for a day whose reward is a super-cat card.
    void Initialize();
    void SetUpView();
    void SetClosedView() { ShowView(false); }
    void SetOpenedView() { ShowView(true); }

    bool ThisRewardCanBeTaken() const;
    bool ThisRewardIsFridge() const { return thisReward.rewardType == RewardType::Fridge; }
    /// False for fridges and lives, which ignore their count.
    bool ThisRewardCanBeDoubled() const;
    void GetRewardAndDisable();

    void SetID(int newId) { id = newId; }
    void SetIDFromButton(const DailyRewardButton& button) { id = button.id; }
    /// From its object's name, such as "Day_3".
    void AutoID();
    void AssignToOnClick(std::function<void()> action);

private:
    void Start() override;

    void ShowView(bool isOpened);

    DailyReward thisReward;
    bool wasInitialized = false;
};

} // namespace purrlark
