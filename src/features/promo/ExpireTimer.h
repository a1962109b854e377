#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace purrlark {

class Text;

/// Writes the time left into a text, once a second. It follows the wall clock, so it is right after the machine has
/// slept. Hiding its object stops it, without the event.
class ExpireTimer : public Component {
public:
    Ref<Text> expireTimeText;
    std::string (*format)(TimeSpan) = FormatOfferTime;
    Event<> OnTimeEnds;

    /// Replaces a count that is running. Its object must be active.
    void StartCount(TimeSpan timeSpan);
    /// Also forgets the listeners.
    void StopCount();

    /// "3 d", "5 h", "1:30:00" or "45:07".
    static std::string FormatOfferTime(TimeSpan left);

private:
    Routine CountExpireTime(TimeSpan timeSpan);
};

} // namespace purrlark
