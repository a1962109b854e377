/*
 * Fills one panel with either a booster or lives for sale, then opens it. Initialize picks the
 * offer, the chosen buy button collects its settings, and Show puts the resulting amount, name and
 * picture on screen.
 */
#include "gameplay/boosters/BuyProposalPanel.h"

#include <stdexcept>

#include "data/localization/LocalizationManager.h"
#include "engine/core/Enum.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/rewards/DailyReward.h"
#include "interface/buttons/BonusBuyButton.h"
#include "interface/buttons/LifeBuyButton.h"
#include "interface/panels/PanelControler.h"

namespace purrlark {

void BuyProposalPanel::Initialize(RewardType rewardType, BonusType bonusType) {
    if (rewardType == RewardType::RestoreLifes) {
        OfferLives();
    } else if (rewardType == RewardType::Bonus) {
        OfferBooster(bonusType);
    }
    OpenPanel(object());
}

void BuyProposalPanel::OfferLives() {
    // Collected first, so that countToBuy is up to date when Show prints it.
    lifeBuyButton->CollectSettings();
    Show(lifesLocId, lifesImage, lifeBuyButton->countToBuy, false);
}

void BuyProposalPanel::OfferBooster(BonusType bonusType) {
    const auto kind = static_cast<std::size_t>(bonusType);
    // This one check covers all three lists indexed below, and a negative value fails it too,
    // since the cast makes it huge. It throws before the panel opens.
    if (kind >= bonusImages.size()) {
        throw std::out_of_range(fmt::format("bonusType: {} is not one kind of booster", EnumName(bonusType)));
    }
    bonusBuyButton->type = bonusType;
    // This list and the one of names must follow the order of BonusType, as bonusImages does.
    bonusBuyButton->consumableItemSettings = std::array{bombItemSettings, purrlarkItemSettings, pawItemSettings}[kind];
    bonusBuyButton->CollectSettings();
    Show(std::array{bombLocId, purrlarkLocId, pawLocId}[kind], bonusImages[kind], bonusBuyButton->countToBuy, true);
}

void BuyProposalPanel::Show(const std::string& titleKey, Sprite picture, int count, bool isBooster) {
    bonusBuyButton->object().SetActive(isBooster);
    lifeBuyButton->object().SetActive(!isBooster);
    titleText->text = Localize(titleKey);
    bonusImage->sprite = picture;
    countText->text = fmt::format("x{}", count);
    if (aboutText) {
        aboutText->text = Localize(titleKey + "_about");
    }
}

} // namespace purrlark
