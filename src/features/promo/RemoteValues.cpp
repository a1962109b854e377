/*
 * Fetches remote values and turns them into dates, numbers and kit texts. Date and Integer use one
 * lambda twice, first as the check that GetChecked applies to a candidate text and then to convert
 * the text it returns, so both steps accept exactly the same values.
 */
#include "features/promo/RemoteValues.h"

#include <fmt/core.h>

#include "engine/core/ParseNumber.h"
#include "engine/storage/DataError.h"
#include "features/promo/PromoExtensions.h"
#include "platform/Platform.h"

namespace purrlark {

// Returned without a check, so the caller must cope with any text, as GetPromoTypeFromString does
// by answering None.
std::string RemoteValues::Text(std::string_view key) {
    return Platform::Current().remoteConfig.GetString(key);
}

bool RemoteValues::Flag(std::string_view key) {
    return Platform::Current().remoteConfig.GetBool(key);
}

DateTime RemoteValues::Date(std::string_view key) {
    const auto read = [](const std::string& text) {
        const auto date = DateTime::Parse(text);
        if (!date) {
            throw DataError("is not a date");
        }
        return *date;
    };
    return read(Platform::Current().remoteConfig.GetChecked(key, read));
}

int RemoteValues::Integer(std::string_view key, int least, int most) {
    const auto read = [least, most](const std::string& text) {
        // A text that is no number would read as zero, which would make an offer free.
        const auto number = ParseNumber<int>(text);
        // Both bounds are allowed: with -1 and 1000, a text of 1000 passes and 1001 throws.
        if (!number || *number < least || *number > most) {
            throw DataError(fmt::format("must be a whole number from {} to {}", least, most));
        }
        return *number;
    };
    return read(Platform::Current().remoteConfig.GetChecked(key, read));
}

std::string RemoteValues::Kit(std::string_view key) {
    // The parse serves only as a check and its result is dropped; the caller gets the text itself.
    return Platform::Current().remoteConfig.GetChecked(
        key, [](const std::string& text) { PromoExtensions::GetContentFromShortDescription(text); });
}

} // namespace purrlark
