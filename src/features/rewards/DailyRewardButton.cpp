/*
 * Draws one day of the reward cycle and lets the player take it. Initialize copies the day's
 * reward out of the settings by id, so the id must be set before it; it then draws the view and
 * subscribes SetUpView to OnRewardTaken, so that each button redraws when a reward is taken. Which
 * state is drawn comes from DailyRewardSystem, not from the button.
 */
#include "features/rewards/DailyRewardButton.h"

#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/rewards/DailyRewardSystem.h"

namespace purrlark {
namespace {

using Picture = DailyRewardButton::Picture;

std::optional<Picture> PictureOf(const DailyReward& reward) {
    if (reward.rewardType == RewardType::SuperCatCard) {
        throw std::invalid_argument(
            "Ошибка! На данный момент выдача карточек котов-помощников в качестве ежедневной награды не доступна");
    }
    // The pictures are named after the rewards and the boosters.
    return ParseEnum<Picture>(reward.rewardType == RewardType::Bonus ? EnumName(reward.bonusType)
                                                                     : EnumName(reward.rewardType));
}

} // namespace

void DailyRewardButton::Start() {
    // Code that has already called Initialize would otherwise be subscribed a second time here.
    if (!wasInitialized) {
        Initialize();
    }
}

void DailyRewardButton::Initialize() {
    wasInitialized = true;
    thisReward = DailyRewardSystem::instance->settings.dailyRewards.at(id);
    SetUpView();
    DailyRewardSystem::instance->OnRewardTaken.Add(this, &DailyRewardButton::SetUpView);
}

void DailyRewardButton::SetUpView() {
    if (const auto picture = PictureOf(thisReward)) {
        bonusImages.at(ToIndex(*picture))->SetActive(true);
    }
    countText->Replace("{N}", std::to_string(thisReward.count));
    for (Text* text : dayTextes) {
        text->Replace("{X}", std::to_string(id + 1));
    }

    // With a next id of 3, days 0 to 2 are opened and marked taken, 3 is opened, and 4 onwards are
    // closed. Day 3 gets the today view only while it can be taken.
    const int nextId = DailyRewardSystem::instance->NextID();
    const bool isToday = ThisRewardCanBeTaken();
    nextId < id ? SetClosedView() : SetOpenedView();
    todayView->SetActive(isToday);
    takenView->SetActive(id < nextId);
    object().Get<Button>()->interactable = isToday;
    object().Get<Animator>()->SetController(isToday ? pulseAnimatorController : simpleAnimatorController);
}

void DailyRewardButton::ShowView(bool isOpened) {
    openedView->SetActive(isOpened);
    closedView->SetActive(!isOpened);
}

bool DailyRewardButton::ThisRewardCanBeTaken() const {
    return DailyRewardSystem::instance->ThisRewardCanBeTaken(id);
}

bool DailyRewardButton::ThisRewardCanBeDoubled() const {
    return thisReward.rewardType == RewardType::Bonus || thisReward.rewardType == RewardType::Goldfish;
}

void DailyRewardButton::GetRewardAndDisable() {
    // Takes the next reward in the cycle whatever this button's id. The two agree because
    // SetUpView makes only that day's button interactable.
    DailyRewardSystem::instance->GetNextReward(true);
    object().Get<Button>()->interactable = false;
}

void DailyRewardButton::AutoID() {
    const std::string& name = object().name;
    // "Day_3" gives id 3, which is shown as day 4. Without an underscore find returns npos, which
    // wraps to 0, and the whole name is read; a text that does not start with a number throws.
    id = std::stoi(name.substr(name.find('_') + 1));
}

void DailyRewardButton::AssignToOnClick(std::function<void()> action) {
    object().Get<Button>()->onClick.Add(this, std::move(action));
}

} // namespace purrlark
