/*
 * Looks up complexities by type and treats a gap in each list differently: an unlisted mechanic
 * ends the rating with an exception, while an unlisted order type weighs 1, so its count enters
 * the orders' sum unchanged.
 */
#include "testing/ComplexityCalculatorSettings.h"

#include <stdexcept>

#include "data/utilities/ListExtensions.h"

namespace purrlark {

float ComplexityCalculatorSettings::GetMechanicComplexity(LevelMechanicType type) const {
    if (const auto* entry = FindBy(mechanicComplexity, type, &MechanicComplexitySetting::type)) {
        return entry->complexity;
    }
    throw std::runtime_error("В настройках алгоритма оценки сложности уровня нет сложности для искомой механики!");
}

float ComplexityCalculatorSettings::GetOrderTypeComplexity(SimpleMarkType type) const {
    const auto* entry = FindBy(orderTypeComplexity, type, &OrderTypeComplexitySetting::type);
    return entry != nullptr ? entry->complexity : 1;
}

} // namespace purrlark
