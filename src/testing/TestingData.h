#pragma once

#include "engine/storage/Record.h"

namespace purrlark {

/// One victory as it is recorded for balancing. In time mode the steps left are seconds.
struct TestingData {
    int scoreBeforeFinalMode = 0;
    int stepsBeforeFinalMode = 0;
    int minimalSteps = 0;
    int stepsGotFromCoffee = 0;
    int stepsSpent = 0;

    PURRLARK_RECORD(scoreBeforeFinalMode, stepsBeforeFinalMode, minimalSteps, stepsGotFromCoffee, stepsSpent)
};

} // namespace purrlark
