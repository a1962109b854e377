#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Singleton.h"
#include "features/promo/LocalPromoSettings.h"
#include "features/promo/PromoSettings.h"

namespace purrlark {

class PromoButton;

/// Keeps the local offers from one visit of the map to the next, and with them which have been seen. Persistent.
class LocalOffers : public Singleton<LocalOffers> {
public:
    bool testingDebugPromo = false;
    std::vector<std::shared_ptr<LocalPromoSettings>> offers;

private:
    void Wake() override;
};

/// Chooses the one offer that the map shows: of the remote one and the local ones, the heaviest that applies. It goes
/// with the map, and checks when that opens and when the game is resumed.
class PromoManager : public Component {
public:
    using LocalOffer = std::shared_ptr<LocalPromoSettings>;

    /// The offers are those of LocalOffers, which must exist.
    PromoManager();

    Ref<PromoButton> promoButton;
    bool testingDebugPromo = false;
    std::vector<LocalOffer> localPromoSettings;

    /// Nothing in the bonus city.
    void CheckForPromoButtonActivation();
    /// Without a connection there is no remote offer, and `nowTime` is the device's.
    void TryActivatePromoButton(DateTime nowTime, bool isConnected);
    /// Null when no local offer applies, or the remote one weighs as much as any of them or more: an equal weight,
    /// which the remote configuration should not give, is warned of. It judges expiry by each offer's own
    /// `NowDateTime`.
    LocalOffer GetPromoWithMaxWeight(const PromoSettings& globalPromoSettings, bool canActivateGlobalPromo) const;
    LocalOffer GetLocalPromoByName(std::string_view promoName) const;
    void DeactivatePromoButton();

    static void SaveToHistory(const LocalPromoSettings& localPromoSetting);

private:
    void Start() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    void ReadHistory();
    Routine GetTimeAndActivatePromoButton();
    void Activate(const LocalOffer& offer);
    Routine HideButtonWhenUsed(LocalOffer offer);

    static inline PromoHistory promoHistory;

    /// A pause counts as leaving the game only if the game is never resumed.
    std::optional<DateTime> previousOnlineDate;
    RoutineHandle check;
    RoutineHandle watch;
};

} // namespace purrlark
