#pragma once

#include <memory>

#include "engine/scene/Object.h"

namespace purrlark {

class ExpireTimer;
class IPromoSettings;
class KitView;
class PromoPanel;

/// The map's button for the offer of the moment, with its picture and its countdown. Hidden while there is none.
class PromoButton : public Component {
public:
    Ref<PromoPanel> promoPanel;
    Ref<KitView> kitView;
    Ref<ExpireTimer> expireTimer;

    /// Nothing for an offer whose time is up. A forced offer opens its panel.
    void Initialize(std::shared_ptr<IPromoSettings> settings);
    void OpenOffer();
    void Deactivate() { object().SetActive(false); }

private:
    void OnTimeEnds();

    std::shared_ptr<IPromoSettings> offer;
};

} // namespace purrlark
