/*
 * Groups digits with commas in English or without a manager, and with no-break spaces otherwise.
 */
#include "data/localization/FormatCount.h"

#include "data/localization/LocalizationManager.h"

namespace purrlark {

std::string FormatCount(int count) {
    const bool isEnglish = !LocalizationManager::instance || LocalizationManager::instance->CurrentLanguageIs(0);
    std::string digits = std::to_string(count);
    // The bound passes over the sign: -123 gives 1 and stays whole.
    for (auto at = std::ssize(digits) - 3; at > (count < 0 ? 1 : 0); at -= 3) {
        digits.insert(static_cast<std::size_t>(at), isEnglish ? "," : "\u00a0");
    }
    return digits;
}

} // namespace purrlark
