/*
 * Archives the tutor cats' messages and checks the list they form. Other code finds a message by
 * position, by city or by level, so the checks keep the fixed positions filled and each lookup by
 * level unambiguous.
 */
#include "features/tutor/TutorCatSettings.h"

#include <fmt/core.h>

#include "data/Configurations.h"

namespace purrlark {

void TutorCatSettings::Fields(Archive& archive) {
    constexpr int IntroMessage = 36;
    constexpr int LevelsPerCity = ProgressFile::MainLevelCount / RegularCityCount;
    PURRLARK_FIELDS(archive, elements);
    // Position 36 must exist, so at least 37 messages are needed.
    archive.Require(std::ssize(elements) > IntroMessage, "elements", "the intro's message is missing");
    for (int index = 0; const TutorCatElement& message : elements) {
        const std::string field = fmt::format("elements[{}]", index);
        const int level = message.levelIndex;
        if (index < RegularCityCount) {
            archive.Require(level == TutorCatElement::NoLevel && ToIndex(message.cityForImage) == index, field,
                            "the cities' greetings come first, in order");
        } else if (level != TutorCatElement::NoLevel) {
            archive.Require(Configurations::IsLevel(level), field, fmt::format("there is no level {}", level));
            archive.Require(level != 2 && level % LevelsPerCity != 1, field, "it would replace a city's greeting");
            // The lookup returns the first match, so a second message for the same level gets a
            // different address and fails here.
            archive.Require(GetElementForIndex(level) == &message, field, "its level already has a message");
        }
        ++index;
    }
}

} // namespace purrlark
