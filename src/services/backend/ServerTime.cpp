#include "services/backend/ServerTime.h"

#include "engine/core/Clock.h"
#include "platform/Platform.h"

namespace purrlark {
namespace {

/// Servers tend to quote the date, or to end it with a line break.
std::string_view Unwrapped(std::string_view text) {
    constexpr std::string_view Wrapping = " \t\r\n\"";
    text.remove_prefix(std::min(text.find_first_not_of(Wrapping), text.size()));
    return text.substr(0, text.find_last_not_of(Wrapping) + 1);
}

} // namespace

Routine ServerTime::Fetch(Container<std::optional<DateTime>> now) {
    const Request request = Platform::Current().RequestServerTime();
    co_await request.WaitForEnd();
    const auto universal = DateTime::Parse(Unwrapped(request.Body()));
    now.Value() = universal ? std::optional(Clock::ToLocal(*universal)) : std::nullopt;
}

} // namespace purrlark
