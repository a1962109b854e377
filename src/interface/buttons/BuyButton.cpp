/*
 * Gives the shop buttons their shared base: the amount and price, the link from a click to
 * Confirm, and the checks on the balance. Its own Buy only plays the sound; derived classes call
 * it and add the payment and the goods.
 */
#include "interface/buttons/BuyButton.h"

#include "data/debug/Exceptions.h"
#include "data/localization/FormatCount.h"
#include "engine/core/ParseNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "interface/sound/InterfaceSound.h"
#include "interface/sound/SoundSystem.h"
#include "services/economy/CoinsManager.h"

namespace purrlark {
namespace {

// Throws when the text is not a number, naming the label's object so that the faulty one can be
// found in the scene.
int NumberOn(const Text& label) {
    const auto number = ParseNumber<int>(label.text);
    if (!number) {
        throw NotProperInputDataException(fmt::format("{}: \"{}\" is no number", label.object().name, label.text));
    }
    return *number;
}

} // namespace

void BuyButton::Wake() {
    // This fills selfButton, which the subscription below needs.
    FindChidrenColorElements();
    CollectSettings();
    selfButton->onClick.Add(this, &BuyButton::Confirm);
}

void BuyButton::CollectSettings() {
    if (consumableItemSettings) {
        countToBuy = consumableItemSettings->Count;
        costToBuy = consumableItemSettings->Cost;
    }
    for (Text* label : object().GetAllInChildren<Text>()) {
        const bool isCost = label->object().name == "TextCost";
        if (!isCost && label->object().name != "TextCountToBuy") {
            continue;
        }
        // With settings the numbers go to the labels; without them the labels supply the numbers,
        // and a field whose label is absent keeps its value.
        if (consumableItemSettings) {
            label->text = isCost ? FormatCount(costToBuy) : std::to_string(countToBuy);
        } else {
            (isCost ? costToBuy : countToBuy) = NumberOn(*label);
        }
    }
}

void BuyButton::SetCountToBuy(int count) {
    if (count >= 0) {
        countToBuy = count;
    }
}

void BuyButton::ClickSound() {
    SoundSystem::instance->PlaySound(selfButton->interactable ? Sound::ButtonClick : Sound::NotAllow);
}

void BuyButton::Buy() {
    PlayInterfaceSound(Sound::ItemBuy);
}

bool BuyButton::CanPay() const {
    // A negative price is refused, as removing it would add coins. A price equal to the balance
    // can be paid.
    return costToBuy >= 0 && CoinsManager::CoinsCount() >= costToBuy;
}

int BuyButton::BalanceBefore() const {
    // With 100 coins and a price of 30, the count is 70 after the payment and this gives 100.
    // Called before the payment, it would give 130.
    return CoinsManager::CoinsCount() + costToBuy;
}

} // namespace purrlark
