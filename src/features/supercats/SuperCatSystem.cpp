/*
 * Holds the player's collection and current cat, and answers what is owned, for sale or costs how
 * much by joining the catalogue with the settings. Both are read in Start() and again whenever
 * progress is replaced. The catalogue saves its own changes, while ChooseCatAsCurrent() stores the
 * current cat in the preferences. A cat's first card also leads to an analytics event and, where
 * due, a panel.
 */
#include "features/supercats/SuperCatSystem.h"

#include "data/Configurations.h"
#include "data/DataManager.h"
#include "data/progress/PlayerPrefsSerializable.h"
#include "engine/core/Enum.h"
#include "engine/storage/Preferences.h"
#include "features/supercats/NewSuperCardPanel.h"
#include "features/supercats/SuperCatOpenTutorialPanel.h"
#include "services/backend/FirebaseSystem.h"
#include "services/backend/ProgressSystem.h"

namespace purrlark {

void SuperCatSystem::Start() {
    ReadSave();
    // Without this, the next added card would save the old collection over the progress that
    // replaced it.
    ProgressSystem::OnProgressReplaced.Add(this, &SuperCatSystem::ReadSave);
    flyingCardPool.emplace(superCatCardObjectPrefab, DataManager::instance->commonSettings.maximumFlyingRewardCount,
                           false, &object(), "flyingSuperCatCard");
}

void SuperCatSystem::ReadSave() {
    catalog = Configurations::GetSuperCatCatalogHistory();
    currentCat = StoredCurrentSuperCat();
}

void SuperCatSystem::ChooseCatAsCurrent(SuperCatType type) {
    currentCat = type;
    // Stored as the type's number, such as 5 for Emma.
    Preferences::SetInt("currentSuperCat", ToIndex(type));
}

void SuperCatSystem::CycleChoosenCat(bool forward) {
    // With fewer than two cats owned, the current one comes back and is simply stored again.
    ChooseCatAsCurrent(catalog.GetNextCycleCat(currentCat, forward));
}

void SuperCatSystem::AddSuperCatCard(SuperCatType type, int count, bool openNewCardPanel) {
    // False means a further card of an owned cat, already counted and saved, or None. Neither is
    // announced.
    if (!catalog.AddCard(type, count)) {
        return;
    }
    FirebaseSystem::LogIfEnabled(AnalyticsEventType::NewSuperCat, {AnalyticsParameters::SuperCatParameter(type)});
    if (type == SuperCatType::Frank || type == SuperCatType::William) {
        superCatCardTutorial->Initialize(type);
    } else if (openNewCardPanel) {
        InitializeNewCardPanel(type);
    }
}

void SuperCatSystem::AddRandomExistingCard(int count) {
    // Cats at the highest level are passed over. If no cat remains, the type is None and AddCard()
    // does nothing.
    catalog.AddCard(GetRandomExistingType(true), count);
}

SuperCatType SuperCatSystem::GetRandomExistingType(bool exceptMaxCollectedCards) const {
    return catalog.GetRandomExistingType(exceptMaxCollectedCards);
}

bool SuperCatSystem::CatIsUnlocked(SuperCatType type) const {
    return type != SuperCatType::None && catalog.Contains(type);
}

bool SuperCatSystem::CatIsBuyable(SuperCatType type) const {
    const SuperCatSetting* setting = GetCatSetting(type);
    return setting != nullptr && setting->buyableType != SuperCatBuyableType::None;
}

int SuperCatSystem::GetCatAbilityCost(SuperCatType type) const {
    const SuperCatSetting* setting = GetCatSetting(type);
    return setting != nullptr ? setting->cost : 0;
}

int SuperCatSystem::GetCatAbilityCostInMarks(SuperCatType type) const {
    // Whole pieces, rounded down: a cost of 1,250 at 100 points a piece gives 12. The lower limit
    // of 1 prevents a division by zero.
    return GetCatAbilityCost(type) / std::max(DataManager::instance->commonSettings.DefaultSimpleMarkCost, 1);
}

void SuperCatSystem::InitializeNewCardPanel(SuperCatType type) {
    newSuperCardPanel->Initialize(type, false, {});
}

void SuperCatSystem::ShowSuperCatCardInfoPanel(SuperCatType type, std::function<void()> closePanelAction) {
    newSuperCardPanel->Initialize(type, true, std::move(closePanelAction));
}

void SuperCatSystem::ShowCurrentSuperCatCardInfoPanel(std::function<void()> closePanelAction) {
    ShowSuperCatCardInfoPanel(currentCat, std::move(closePanelAction));
}

Object* SuperCatSystem::GetFlyingCard() {
    // The pool is created in Start(); until then the answer is null as well.
    return flyingCardPool ? flyingCardPool->GetObject(false) : nullptr;
}

} // namespace purrlark
