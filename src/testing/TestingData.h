#pragma once

#include "engine/storage/Record.h"

namespace purrlark {

/// One recorded victory, from which a level is balanced. In a timed level the steps are seconds.
struct TestingData {
    /// When every cat had been fed.
    int scoreBeforeFinalMode = 0;
    int stepsBeforeFinalMode = 0;
    /// The fewest that were ever left.
    int minimalSteps = 0;
    int stepsGotFromCoffee = 0;
    int stepsSpent = 0;

    PURRLARK_RECORD(scoreBeforeFinalMode, stepsBeforeFinalMode, minimalSteps, stepsGotFromCoffee, stepsSpent)
};

} // namespace purrlark
