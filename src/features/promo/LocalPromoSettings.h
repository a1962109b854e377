#pragma once

#include <limits>

#include "features/promo/IPromoSettings.h"
#include "features/promo/PromoHistory.h"

namespace purrlark {

/// An offer that the designers aim at some players. It is made once: when it has been bought or has run out, it never
/// returns. The promotion history keeps its state between runs.
class LocalPromoSettings : public IPromoSettings {
public:
    enum class BuyerType { All, Paying, NotPaying };

    static constexpr int Unlimited = std::numeric_limits<int>::max();
    static constexpr std::string_view LastOnlineKey = "LastOnlineDate";
    static constexpr std::string_view BuyerTypeKey = "BuyerType";

    /// In minutes played.
    int MinIngameTime = 0;
    int MaxIngameTime = Unlimited;
    int MinSessionCount = 0;
    int MaxSessionCount = Unlimited;
    int MinOpenedLevel = 1;
    /// The last opened level must be below this.
    int ClosedLevel = Unlimited;
    int DefeatsCountForLevel = 0;
    /// Its life once it is active.
    int ExpireMinuteTime = 0;
    DateTime MinStartDateTime;
    /// Its panel opens by itself, once in a run.
    bool IsForcedOpen = false;
    /// Together with the above: it has no button, and lasts only while that panel is open.
    bool OnlyNow = false;
    /// The least days since the game was last left.
    int NotIngameDays = 0;
    BuyerType ViewToBuyerType = BuyerType::All;
    /// Empty for everybody.
    std::string ABTestGroup;

    std::string FinishDateTimeString;
    bool IsUsedOrExpired = false;
    bool IsActive = false;
    bool WasSeen = false;

    void Fields(Archive& archive);

    /// The first call starts its life, from `NowDateTime`, and saves that.
    DateTime GetFinishDateTime() override;
    bool AllConditionsIsTrue() override;
    bool IsSingleShowing() const { return IsForcedOpen && OnlyNow; }

    /// For good. Saves.
    void Deactivate();
    void ResetDynamicParameters() { SetDynamicVariablesFromContainer({}); }
    /// All but `WasSeen`.
    void SetDynamicVariablesFromContainer(const LocalPromoContainer& container);
    LocalPromoContainer ToContainer() const;

    /// Also works out `Content`.
    bool AllFieldsIsNotEmpty();
    /// Deactivates an active offer whose finish has come.
    bool IsNotExpire();
    bool ABGroupIsValidOrEmpty() const;
    bool IsRightBuyerType() const;
    bool IsPlayedMinTime() const;
    bool IsNotPlayedMaxTime() const;
    bool IsPlayedMinSessions() const;
    bool IsNotPlayedMaxSessions() const;
    bool IsOpenedMinLevel() const;
    bool IsClosedLevel() const;
    bool IsHaveDefeatsCount() const;
    bool DateIsStarted() const { return Clock::Now() >= MinStartDateTime; }
    bool IsEnoughOfflineDays() const;
};

struct LocalPromoCatalog {
    /// This build shows only remote offers that are marked for debugging.
    bool testingDebugPromo = false;
    /// Each has a name and a positive weight of its own. The remote offer's should differ too.
    std::vector<LocalPromoSettings> localPromoSettings;

    void Fields(Archive& archive);
};

} // namespace purrlark
