/*
 * Fills the panel for one level and keeps its booster buttons in step with what the player owns.
 * The Initialize methods meet in InitializeWithoutMechanics, which sets the number, stars,
 * unlocked boosters and height, then tells the tutorial. The number reaches the screen through
 * RemakeLevelText, which OnEnable runs, so the panel must be filled before it is activated.
 */
#include "interface/prelevel/PreLevelPanel.h"

#include "data/localization/LocalizedText.h"
#include "data/progress/SerializeManager.h"
#include "data/types/BonusType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "features/rewards/DailyReward.h"
#include "features/supercats/SmallCatChoosePanel.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "features/unlocks/FeatureManager.h"
#include "gameplay/boosters/BonusManager.h"
#include "gameplay/boosters/BuyProposalPanel.h"
#include "interface/buttons/HideableButton.h"
#include "interface/map/MapLevel.h"

namespace purrlark {

void PreLevelPanel::Initialize(const MapLevel& mapLevel) {
    InitializeWithoutMechanics(mapLevel.levelIndex);
    // A mode without a setting leaves the illustration and mode text as they were.
    if (const auto* content = modeLevelContentSettings.GetSetting(mapLevel.mode)) {
        illustration->sprite = content->preStartIllustration;
        modeText->SetKey(content->preStartLocId);
    }
}

void PreLevelPanel::InitializeForCurrent() {
    InitializeWithoutMechanics(SerializeManager::levelIndex());
}

void PreLevelPanel::InitializeWithoutMechanics(int index) {
    levelIndex = ShownLevelNumber(index);
    // The history is looked up by the raw index, not by the shown number, which can repeat.
    const int stars = SerializeManager::GetStarsCountFromHistory(index);
    star1->SetEnabled(stars >= 1);
    star2->SetEnabled(stars >= 2);
    star3->SetEnabled(stars >= 3);

    const auto unlocked = FeatureManager::instance->OpenedBonuses();
    for (std::size_t kind = 0; kind < bonusButtons.size(); ++kind) {
        bonusButtons[kind]->SetInteractive(unlocked[kind]);
    }
    CheckForShortView();
    InteractiveTutorialSystem::GlobalEvents.Raise(GlobalEventType::LevelPanelOpened);
}

void PreLevelPanel::Start() {
    // Buying or spending a booster while the panel exists re-evaluates the buttons without
    // reopening it.
    for (Event<>* change :
         {&BonusManager::OnBombChanged, &BonusManager::OnPurrlarkChanged, &BonusManager::OnPawChanged}) {
        change->Add(this, &PreLevelPanel::CheckButtonsInteractiable);
    }
}

void PreLevelPanel::OnEnable() {
    RemakeLevelText();
    CheckButtonsInteractiable();
}

void PreLevelPanel::CheckForShortView() {
    const bool hasCats = FeatureManager::instance->SuperCatsAreOpened();
    catPanel->SetActive(hasCats);
    mainPanel->SetSize({mainPanel->Size().x, hasCats ? bigSize : smallSize});
}

void PreLevelPanel::CheckButtonsInteractiable() {
    const auto unlocked = FeatureManager::instance->OpenedBonuses();
    for (std::size_t kind = 0; kind < bonusButtons.size(); ++kind) {
        // The array position is cast to BonusType, so buttons must stand in that enum's order. An
        // unlocked booster with 2 in stock is not clickable; with 0 it is.
        bonusButtons[kind]->GetButtonComponent()->interactable =
            unlocked[kind] && BonusManager::GetBonusCount(static_cast<BonusType>(kind)) == 0;
    }
}

void PreLevelPanel::RemakeLevelText() {
    // Starts from the localized word rather than the present text, so running it twice does not
    // append the number twice.
    levelText->text = fmt::format("{} {}", levelText->object().Get<LocalizedText>()->GetValue(), levelIndex);
}

void PreLevelPanel::TryToBuyBonusIfThereIsNo(int bonusTypeAsInt) {
    if (const auto type = static_cast<BonusType>(bonusTypeAsInt); BonusManager::GetBonusCount(type) == 0) {
        buyProposalPanel->Initialize(RewardType::Bonus, type);
    }
}

} // namespace purrlark
