#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace purrlark {

class Button;
class ExpireTimer;
class IPromoSettings;
class KitView;
class LocalPromoSettings;
class PanelControler;
class Text;

/// Shows an offer, and sells it for goldfish.
class PromoPanel : public Component {
public:
    Ref<PanelControler> panelControler;
    Ref<KitView> kitView;
    Ref<Text> commentText;
    Ref<Button> SimpleBuyButton;
    Ref<Object> PaidSimpleBuyButtonView;
    Ref<Object> FreeSimpleBuyButtonView;
    Ref<Text> SimpleBuyButtonCostText;
    Ref<ExpireTimer> expireTimer;
    /// One of these two is shown.
    Ref<Object> timerText;
    Ref<Object> onlyNowText;

    /// Opens the panel. That uses up an offer that is shown only once.
    void Initialize(std::shared_ptr<IPromoSettings> settings);
    void ClosePanel();
    /// With too few goldfish it only closes.
    void TryInGamePurchaseComplete();

private:
    void OnDisable() override;

    void SetupInGameBuyButton();
    void SendOpenPanelEvents() const;
    void SendClosePanelEvents() const;
    void SendBuyEvent() const;
    /// Null for the remote offer.
    LocalPromoSettings* LocalOffer() const;

    std::shared_ptr<IPromoSettings> currentSettings;
};

} // namespace purrlark
