/*
 * Shows how many of each booster the player owns and asks for confirmation of a purchase. The
 * counts follow BonusManager's events from Wake() on and are read again at each activation. The
 * confirm panel's text serves as a template: SetupConfirmPanel() saves it and fills in the price,
 * and either button puts it back.
 */
#include "interface/shops/ShopBonusesPanel.h"

#include "data/debug/Exceptions.h"
#include "data/types/BonusType.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "gameplay/boosters/BonusManager.h"
#include "interface/counters/UpperPanel.h"
#include "interface/panels/PanelControler.h"

namespace purrlark {
namespace {

// Returns the click event of the first child button whose name starts with the prefix, emptied so
// that the handlers of an earlier purchase can't run again. It throws when there is no such
// button.
UiEvent<>& ClearedClickOf(const Object& panel, std::string_view namePrefix) {
    for (Button* button : panel.GetAllInChildren<Button>(true)) {
        if (button->object().name.starts_with(namePrefix)) {
            button->onClick.Clear();
            return button->onClick;
        }
    }
    throw NotProperInputDataException(fmt::format("\"{}\" has no {}", panel.name, namePrefix));
}

} // namespace

void ShopBonusesPanel::Wake() {
    for (Event<>* change :
         {&BonusManager::OnBombChanged, &BonusManager::OnPurrlarkChanged, &BonusManager::OnPawChanged}) {
        change->Add(this, &ShopBonusesPanel::UpdateCounters);
    }
}

void ShopBonusesPanel::Initialize(int) {
    OpenPanel(object());
}

void ShopBonusesPanel::OnEnable() {
    if (shopMode == ShopMode::LevelShop) {
        upperPanel->Show();
    }
    UpdateCounters();
}

void ShopBonusesPanel::OnDisable() {
    if (shopMode == ShopMode::LevelShop && upperPanel) {
        upperPanel->Hide();
    }
}

void ShopBonusesPanel::UpdateCounters() {
    BombBonusCount = BonusManager::GetBonusCount(BonusType::Bomb);
    PurrlarkBonusCount = BonusManager::GetBonusCount(BonusType::Purrlark);
    PawBonusCount = BonusManager::GetBonusCount(BonusType::Paw);
    // The order has to match countTextes: bomb at 0, purrlark at 1, paw at 2.
    for (std::size_t index = 0; const int count : {BombBonusCount, PurrlarkBonusCount, PawBonusCount}) {
        countTextes[index++]->text = std::to_string(count);
    }
}

void ShopBonusesPanel::SetupConfirmPanel(int, int cost, std::function<void()> Buy) {
    // Its text is not localized until it has been active.
    OpenPanel(*confirmPanel);
    confirmPanelTextComponent = confirmPanel->GetInChildren<Text>(true);
    // Saved before Replace() uses up the key. The template must be back in place before the next
    // call, or that call would save a text with an old price in it.
    confirmPanelOldText = confirmPanelTextComponent->text;
    confirmPanelTextComponent->Replace("{X}", std::to_string(cost));

    UiEvent<>& ok = ClearedClickOf(*confirmPanel, "ButtonOk");
    ok.Add(this, std::move(Buy));
    ok.Add(this, &ShopBonusesPanel::ResetTextOnConfirmPanel);
    ClearedClickOf(*confirmPanel, "ButtonClose").Add(this, &ShopBonusesPanel::ResetTextOnConfirmPanel);
}

void ShopBonusesPanel::ResetTextOnConfirmPanel() {
    confirmPanelTextComponent->text = confirmPanelOldText;
}

} // namespace purrlark
