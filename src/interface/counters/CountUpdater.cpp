/*
 * Writes one of the player's stocks into a text and follows it as it changes. Start shows the
 * present value and then subscribes UpdateCount to the notice picked by countMode, and
 * CurrentCount reads the same stock. A notice sets needCount, and the SmoothUpdate routine moves
 * shownCount towards it in fixed steps until the two meet.
 */
#include "interface/counters/CountUpdater.h"

#include <array>

#include "data/debug/DebugControlled.h"
#include "data/localization/FormatCount.h"
#include "data/types/BonusType.h"
#include "engine/core/Enum.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "gameplay/boosters/BonusManager.h"
#include "services/economy/CoinsManager.h"
#include "services/economy/LifeController.h"

namespace purrlark {
namespace {

constexpr float StepSeconds = 0.05f;

/// By CountMode.
constexpr std::array ChangeNotices{&LifeController::OnLifesChanged, &CoinsManager::OnCoinsChanged,
                                   &BonusManager::OnBombChanged, &BonusManager::OnPurrlarkChanged,
                                   &BonusManager::OnPawChanged};

/// At least 1, so that every count ends.
int StepFor(int difference) {
    // The curve gives the seconds a change of this size should take. For a difference of 100 over
    // 1 second, each 0.05 second step adds 5; for a difference of 3, 0.15 rounds to 0 and is
    // raised to 1. A curve value of 0 or less covers the whole difference in one step.
    const float seconds = DebugControlled::settings.coinsUpdateSpeedCurve.Evaluate(static_cast<float>(difference));
    return std::max(1, seconds > 0 ? RoundToInt(difference * static_cast<double>(StepSeconds / seconds)) : difference);
}

} // namespace

void CountUpdater::Wake() {
    thisText = object().Get<Text>();
}

void CountUpdater::Start() {
    FastUpdate();
    // The notices are indexed by countMode, so their order must match the enum's.
    ChangeNotices[ToIndex(countMode)]->Add(this, &CountUpdater::UpdateCount);
}

int CountUpdater::CurrentCount() const {
    switch (countMode) {
    case CountMode::LifesCount: return LifeController::LifesCount();
    case CountMode::CoinsCount: return CoinsManager::CoinsCount();
    case CountMode::BombCount: return BonusManager::GetBonusCount(BonusType::Bomb);
    case CountMode::PurrlarkCount: return BonusManager::GetBonusCount(BonusType::Purrlark);
    case CountMode::PawCount: return BonusManager::GetBonusCount(BonusType::Paw);
    }
    return 0;
}

void CountUpdater::FastUpdate() {
    needCount = CurrentCount();
    Show(needCount);
    CheckPlusImage(needCount);
}

void CountUpdater::UpdateCount() {
    needCount = CurrentCount();
    // While inactive only needCount is stored; OnEnable catches up through FastUpdate.
    if (object().IsActive()) {
        // Two counts running at once would both write shownCount, so the old one ends and the new
        // one goes on from the number now shown.
        updating.Stop();
        updating = StartRoutine(SmoothUpdate());
    }
}

void CountUpdater::CheckPlusImage(int count) {
    const bool showsPlus = count == 0 && plusImage;
    thisText->SetEnabled(!showsPlus);
    if (plusImage) {
        plusImage->SetActive(showsPlus);
    }
}

void CountUpdater::Show(int count) {
    shownCount = count;
    thisText->text = FormatCount(count);
}

Routine CountUpdater::SmoothUpdate() {
    const int step = StepFor(std::abs(needCount - shownCount));
    while (shownCount != needCount) {
        // The clamp works in both directions and shortens the last step, so the target is never
        // overshot: from 10 to 23 by 5 it shows 15, 20 and 23.
        Show(shownCount + std::clamp(needCount - shownCount, -step, step));
        co_await RealSeconds(StepSeconds);
    }
    // Checked only after the count, so a stock that falls to zero is counted down as text before
    // the plus replaces it.
    CheckPlusImage(needCount);
}

} // namespace purrlark
