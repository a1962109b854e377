#pragma once

#include "features/promo/IPromoSettings.h"

namespace purrlark {

/// The offer of the remote configuration. It is read anew at every check and nothing of it is saved, so it can be
/// bought again and again.
class PromoSettings : public IPromoSettings {
public:
    DateTime StartDateTime;
    DateTime ExpireDateTime;
    /// Only for a build that tests offers.
    bool IsDebug = false;

    /// An offer with an unusable value is logged, and leaves this one empty.
    void GetFromRemote();
    static PromoType GetPromoTypeFromString(std::string_view value);

    DateTime GetFinishDateTime() override { return ExpireDateTime; }
    /// It does not wait for its start date.
    bool AllConditionsIsTrue() override;

private:
    void ReadValues();
};

} // namespace purrlark
