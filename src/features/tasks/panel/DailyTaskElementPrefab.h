#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace purrlark {

class Button;
class DailyTask;
class Image;
class Slider;
class Text;
enum class DailyTaskState;

/// One task's row in the panel. Its "{X}" are filled in once, so a row is built anew to show a new count.
class DailyTaskElementPrefab : public Component {
public:
    Ref<Object> activeView;
    Ref<Object> completedView;
    Ref<Object> rewardedView;
    Ref<Button> takeButton;
    std::vector<Ref<Text>> aimTextes;
    std::vector<Ref<Text>> awardTextes;
    Ref<Slider> progressBar;
    Ref<Text> progressBarText;
    /// The bar's fill.
    Ref<Image> progressBarSlider;

    /// The task must be of the row's own kind.
    virtual void Initialize(DailyTask& dailyTask);

private:
    void OnEnable() override;

    void SetStateView(DailyTaskState state);
    void SetupInterfaceElements(int progressValue, int aimValue, int awardValue);
    void TakeReward();

    DailyTask* currentDailyTask = nullptr;
};

} // namespace purrlark
