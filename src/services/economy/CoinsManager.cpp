/*
 * Keeps the goldfish balance in memory and in the preferences, with Store() as the step that
 * writes both and then tells the listeners. The balance is loaded on first use, when a scene's
 * component wakes, or when the preferences have been replaced. Earning is capped and spending is
 * refused beyond the balance, so both keep it between 0 and MostGoldfish.
 */
#include "services/economy/CoinsManager.h"

#include <algorithm>
#include <limits>

#include "data/debug/DebugControlled.h"
#include "engine/storage/Preferences.h"
#include "features/rewards/DailyReward.h"
#include "interface/rewards/RewardVisualizationSystem.h"
#include "interface/sound/SoundSystem.h"
#include "platform/analytics/Channels.h"
#include "services/ads/AdsSystem.h"

namespace purrlark {
namespace {

constexpr const char* CountKey = "CoinsCount";
constexpr const char* SpentKey = "GoldfishTotalSpent";
// Limits the sounds, not the goldfish: adding 3 plays three sounds, adding 250 plays ten.
constexpr int MostSoundsPerAddition = 10;

} // namespace

void CoinsManager::Wake() {
    LoadDataFromPlayerPrefs();
}

void CoinsManager::Start() {
    if (rewardOnAdRewarded) {
        AdsSystem::OnVideoReward.Add(this, &CoinsManager::Reward);
    }
}

void CoinsManager::LoadDataFromPlayerPrefs() {
    // Set before the event is raised, or a listener that asks for CoinsCount() would start the
    // loading again.
    wasInitialized = true;
    coinsCount = Preferences::GetInt(CountKey, 0, Bounds{0, MostGoldfish});
    OnCoinsChanged.Raise();
}

int CoinsManager::CoinsCount() {
    if (!wasInitialized) {
        LoadDataFromPlayerPrefs();
    }
    return coinsCount;
}

int CoinsManager::GetTotalSpentCount() {
    return Preferences::GetInt(SpentKey, 0, Bounds{0, std::numeric_limits<int>::max()});
}

void CoinsManager::Store(int count) {
    coinsCount = count;
    Preferences::SetInt(CountKey, count);
    OnCoinsChanged.Raise();
}

void CoinsManager::Add(int count) {
    if (count <= 0) {
        return;
    }
    for (int i = 0; i < std::min(count, MostSoundsPerAddition); ++i) {
        SoundSystem::instance->PlaySound(Sound::GoldfishIncrement);
    }
    // From 999,900, adding 500 gives 999,999. SaturatingAdd keeps a huge count from overflowing
    // before the cap applies.
    Store(std::min(SaturatingAdd(CoinsCount(), count), MostGoldfish));
    if (DebugControlled::settings.enableD2DEvents) {
        D2DAnalytics::CurrencyEarned(count, "Goldfish");
    }
}

bool CoinsManager::Remove(int count) {
    // A price of zero passes: the balance stays the same, but the listeners are still told.
    if (count < 0 || count > CoinsCount()) {
        return false;
    }
    Store(CoinsCount() - count);
    Preferences::SetInt(SpentKey, SaturatingAdd(GetTotalSpentCount(), count));
    return true;
}

void CoinsManager::Denominate(float denominationMultiplier) {
    // A multiplier of 0.1 turns 1,234 into 123. The balance is then clamped to its usual range.
    const auto rescaled = [=](int amount) { return RoundToInt(static_cast<float>(amount) * denominationMultiplier); };
    Store(std::clamp(rescaled(CoinsCount()), 0, MostGoldfish));
    Preferences::SetInt(SpentKey, rescaled(GetTotalSpentCount()));
}

void CoinsManager::SendFlyFish(int awardCount) {
    RewardVisualizationSystem::instance->Send(DailyReward(awardCount, RewardType::Goldfish), 0);
}

void CoinsManager::ResetCoins() {
    Store(0);
}

void CoinsManager::Reward() {
    const int amount = AdsSystem::instance->adsSettings.fishRewardAmount;
    Add(amount);
    SendFlyFish(amount);
}

} // namespace purrlark
