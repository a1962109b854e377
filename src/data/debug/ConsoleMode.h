#pragma once

#include "engine/core/Flags.h"

namespace purrlark {

/// The sources of debug lines, one bit each. A line is tagged with its source's name and " :".
enum class ConsoleMode {
    SimpleMark = 1 << 0,
    Level = 1 << 1,
    CombinationFinder = 1 << 2,
    SwipeControl = 1 << 3,
    Combination = 1 << 4,
    LevelGenerator = 1 << 5,
    Visitor = 1 << 6,
    Bar = 1 << 7,
    PauseMenu = 1 << 8,
    DataManager = 1 << 9,
    SubMark = 1 << 10,
    SwapMethods = 1 << 11,
    Table = 1 << 12,
    Prompter = 1 << 13,
    AutoPlayer = 1 << 14,
    LifeController = 1 << 15,
    SerializeManager = 1 << 16,
    MapLevel = 1 << 17,
    FirebaseSystem = 1 << 18,
    SlideMethods = 1 << 19,
    AuthMethods = 1 << 20,
    Database = 1 << 21,
    AchievementsSystem = 1 << 22,
    Facebook = 1 << 23,
    RemoteConfig = 1 << 24,
    ComplexityCalculator = 1 << 25,
};

template <>
inline constexpr bool IsFlags<ConsoleMode> = true;

/// Exactly this mask lets every line through, tagged or not. It is two bits short of all the sources.
inline constexpr auto UnfilteredConsole = static_cast<ConsoleMode>(0xFFFFFF);

} // namespace purrlark
