/*
 * Keeps the counts of the player's boosters and ties them to the open level's buttons and input.
 * Each change of a count goes through Store, which updates memory, preferences and listeners
 * together. The counts are loaded when a level scene wakes, or earlier if GetBonusCount is asked
 * first. SetBonusMode chooses a booster, and SpendBonus records its use, takes it off the count
 * and clears the choice.
 */
#include "gameplay/boosters/BonusManager.h"

#include <algorithm>

#include "board/level/Level.h"
#include "data/Configurations.h"
#include "data/debug/DebugControlled.h"
#include "data/progress/SerializeManager.h"
#include "data/types/BonusType.h"
#include "engine/core/Enum.h"
#include "engine/storage/Preferences.h"
#include "features/supercats/SuperCatAbilityManager.h"
#include "gameplay/boosters/BonusButton.h"
#include "gameplay/boosters/BonusHistory.h"
#include "gameplay/input/SwipeControl.h"
#include "interface/level/PauseMenu.h"
#include "interface/shops/ShopBonusesPanel.h"
#include "interface/sound/SoundSystem.h"
#include "services/achievements/AchievementsSystem.h"
#include "services/backend/FirebaseSystem.h"

namespace purrlark {
namespace {

// By BonusType.
constexpr std::array CountKeys{"BombBonusCount", "PurrlarkBonusCount", "PawBonusCount"};
// CountKeys, this list and the counts share one index, in the order Bomb, Purrlark, Paw, so a new
// kind needs the same place in each.
constexpr std::array ChangeEvents{&BonusManager::OnBombChanged, &BonusManager::OnPurrlarkChanged,
                                  &BonusManager::OnPawChanged};

// All and None have no place in the arrays above, so this test comes before a type is used as an
// index.
bool IsSingle(BonusType type) {
    return type == BonusType::Bomb || type == BonusType::Purrlark || type == BonusType::Paw;
}

void PlaySpendingSound(BonusType type) {
    if (type == BonusType::Paw) {
        SoundSystem::instance->PlaySound(Sound::UsePawBonus);
    } else {
        SoundSystem::instance->PlaySoundUnscaled(type == BonusType::Bomb ? Sound::UseBomb : Sound::UsePurrlarkBonus);
    }
}

} // namespace

void BonusManager::Wake() {
    current = this;
    useBonusCountOnCurrentLevel = {};
    LoadBonusesCount();
}

void BonusManager::LoadBonusesCount() {
    // Set before the loop, because Store raises events: a listener that calls GetBonusCount would
    // otherwise start the loading again. For a kind not yet reached it gets the earlier number.
    wasInitialized = true;
    for (const BonusType type : {BonusType::Purrlark, BonusType::Bomb, BonusType::Paw}) {
        const int stored = Preferences::GetInt(CountKeys[ToIndex(type)], 0, Bounds{0, MostOfEach});
        Store(type, std::clamp(stored, 0, MostOfEach));
    }
}

void BonusManager::Forget() {
    // The old numbers stay in memory, but GetBonusCount loads afresh before it returns one.
    wasInitialized = false;
    useBonusCountOnCurrentLevel = {};
}

void BonusManager::Store(BonusType type, int count) {
    const int index = ToIndex(type);
    counts[index] = count;
    Preferences::SetInt(CountKeys[index], count);
    // Raised last, so that a listener reads the new count.
    ChangeEvents[index]->Raise();
}

int BonusManager::GetBonusCount(BonusType type) {
    if (!wasInitialized) {
        LoadBonusesCount();
    }
    return IsSingle(type) ? counts[ToIndex(type)] : 0;
}

int BonusManager::GetUsedBonusCount(BonusType type) {
    // Throws for a type beyond the three kinds, where GetBonusCount returns 0.
    return useBonusCountOnCurrentLevel.at(ToIndex(type));
}

void BonusManager::Add(BonusType type, int count) {
    for (const BonusType kind : {BonusType::Paw, BonusType::Purrlark, BonusType::Bomb}) {
        if (count > 0 && (type == kind || type == BonusType::All)) {
            // All gives the full count to each kind, so 2 of All makes 2 bombs, 2 larks and 2
            // paws. Adding 20 to 9990 stops at 9999.
            Store(kind, std::min(SaturatingAdd(GetBonusCount(kind), count), MostOfEach));
        }
    }
}

void BonusManager::SetBonusMode(BonusType type) {
    // Choosing a booster ends a super cat's ability mode, while clearing the choice leaves that
    // alone.
    if (type != BonusType::None) {
        Level::level->superCatAbilityManager->BreakAbilityMode();
    }
    current->SwipeControl->SetBonusMode(type);
    for (const auto& button : current->BonusButtons) {
        // The button of the chosen type is skipped, as it may have marked itself just before this
        // call.
        if (button->type != type && button->isActiveNow()) {
            button->SetActiveNow(false);
        }
    }
}

void BonusManager::SpendBonus(BonusType type) {
    if (IsSingle(type)) {
        Configurations::GetBonusHistory().IncreaseBonusTypeCount(type);
        if (DebugControlled::settings.enableLogEvents) {
            FirebaseSystem::instance->LogEvent(AnalyticsEventType::UseBonus, AnalyticsParameters::BonusUseParameter(
                                                                                 SerializeManager::levelIndex(), type));
        }
        // The history and this counter record the use even when the count is already 0; only the
        // sound, the count and the labels depend on having one left.
        ++useBonusCountOnCurrentLevel[ToIndex(type)];

        if (const int count = GetBonusCount(type); count > 0) {
            PlaySpendingSound(type);
            Store(type, count - 1);
            // Comes after Store, since the buttons read the count again: going from 1 to 0 brings
            // up the plus.
            RefreshCountersGameSceneStatic();
        }
        if (Preferences::Increment("BonusUsedCount") == AchievementsSystem::instance->settings.BonusSpentCount) {
            AchievementsSystem::instance->OpenAchievement(AchievementType::BonusUsing);
        }
        if (current) {
            // Relies on BonusButtons being listed in the order of BonusType.
            current->BonusButtons[ToIndex(type)]->onSpent.Raise();
        }
    }
    SetBonusMode(BonusType::None);
}

void BonusManager::RefreshCountersGameSceneStatic() {
    if (current) {
        std::ranges::for_each(current->BonusButtons, &BonusButton::UpdateCounter);
    }
}

void BonusManager::OpenBonusShop(int folderType) {
    current->BonusShopPanel->Initialize(folderType);
    PauseMenu::PauseGameWithoutOpenMenu();
}

void BonusManager::AddBomb(int count) {
    Add(BonusType::Bomb, count);
}

void BonusManager::AddLark(int count) {
    Add(BonusType::Purrlark, count);
}

void BonusManager::AddPaw(int count) {
    Add(BonusType::Paw, count);
}

void BonusManager::ResetBonuses() {
    // Only the stock goes to 0, with an event for each kind. The history and the uses in this
    // level stay.
    for (const BonusType type : {BonusType::Bomb, BonusType::Purrlark, BonusType::Paw}) {
        Store(type, 0);
    }
}

} // namespace purrlark
