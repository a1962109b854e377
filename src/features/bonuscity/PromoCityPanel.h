#pragma once

#include "engine/scene/Component.h"
#include "features/bonuscity/PromoCity.h"

namespace purrlark {

class KitView;

/// Hands over the prize for finishing the bonus city.
class PromoCityPanel : public Component {
public:
    Ref<KitView> kitView;

    /// Opens the panel.
    void Initialize(const PromoCity& city);
    /// Pays once, and leads back to the regular city.
    void GiveReward();

private:
    PromoCity promoCity;
};

} // namespace purrlark
