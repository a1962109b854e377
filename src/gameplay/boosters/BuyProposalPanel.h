#pragma once

#include <array>
#include <string>

#include "data/settings/ConsumableItemSettings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace purrlark {

class BonusBuyButton;
class Image;
class LifeBuyButton;
class Text;
enum class BonusType;
enum class RewardType;

/// Offers a kind of booster, or lives, to a player who has run out. The buy buttons do the selling.
class BuyProposalPanel : public Component {
public:
    Ref<BonusBuyButton> bonusBuyButton;
    Ref<LifeBuyButton> lifeBuyButton;
    ConsumableItemSettings pawItemSettings;
    ConsumableItemSettings bombItemSettings;
    ConsumableItemSettings purrlarkItemSettings;

    Ref<Text> titleText;
    std::string pawLocId;
    std::string bombLocId;
    std::string purrlarkLocId;
    std::string lifesLocId;
    /// Optional. Its key is the title's, followed by "_about".
    Ref<Text> aboutText;

    Ref<Image> bonusImage;
    Ref<Text> countText;
    /// By BonusType.
    std::array<Sprite, 3> bonusImages;
    Sprite lifesImage;

    /// Fills it and opens it. Throws for a bonus that is not one kind of booster.
    void Initialize(RewardType rewardType, BonusType bonusType);

private:
    void OfferLives();
    void OfferBooster(BonusType bonusType);
    void Show(const std::string& titleKey, Sprite picture, int count, bool isBooster);
};

} // namespace purrlark
