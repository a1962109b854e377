#pragma once

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "features/promo/PromoExtensions.h"

namespace purrlark {

enum class PromoType { None = 0, InGamePromo = 2 };

/// A kit of rewards on offer for a limited time: what the remote offer and the local ones have in common.
class IPromoSettings {
public:
    virtual ~IPromoSettings() = default;

    std::string PromoName;
    PromoType TypeOfPromo = PromoType::None;
    /// The kit, as PromoExtensions reads it.
    std::string ShortContentString;
    std::vector<DailyReward> Content;
    /// A local offer's is a text key.
    std::string Comment;
    /// In goldfish; 0 is free.
    int CostForIngamePromo = 0;
    int Weight = 0;

    /// The server's time at the latest check, and how far ahead of it the device was.
    DateTime NowDateTime;
    TimeSpan LocalTimeShift;

    /// Throws a DataError for a faulty kit.
    void CalculateContent() { Content = PromoExtensions::GetContentFromShortDescription(ShortContentString); }

    void SetDateTime(DateTime dateTime) {
        NowDateTime = dateTime;
        LocalTimeShift = Clock::Now() - dateTime;
    }

    /// By the server's clock.
    TimeSpan TimeLeft() { return GetFinishDateTime() - (Clock::Now() - LocalTimeShift); }

    virtual DateTime GetFinishDateTime() = 0;
    /// It may be shown now.
    virtual bool AllConditionsIsTrue() = 0;
};

} // namespace purrlark
