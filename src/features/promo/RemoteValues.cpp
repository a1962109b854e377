#include "features/promo/RemoteValues.h"

#include <fmt/core.h>

#include "engine/storage/DataError.h"
#include "platform/Platform.h"

namespace purrlark {

std::string RemoteValues::Text(std::string_view key) {
    return Platform::Current().remoteConfig.GetString(key);
}

bool RemoteValues::Flag(std::string_view key) {
    return Platform::Current().remoteConfig.GetBool(key);
}

DateTime RemoteValues::Date(std::string_view key) {
    const auto date = DateTime::Parse(Text(key));
    if (!date) {
        throw DataError(fmt::format("the remote value {} is not a date", key));
    }
    return *date;
}

int RemoteValues::Integer(std::string_view key, int least, int most) {
    const std::int64_t value = Platform::Current().remoteConfig.GetInteger(key);
    // A text that is no number reads as zero, which would make an offer free.
    if (std::to_string(value) != Text(key) || value < least || value > most) {
        throw DataError(fmt::format("the remote value {} must be a whole number from {} to {}", key, least, most));
    }
    return static_cast<int>(value);
}

} // namespace purrlark
