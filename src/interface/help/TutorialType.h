/*
 * Tells the help's entries apart, with None for no entry at all.
 */
#pragma once

namespace purrlark {

/// The entries of the help.
enum class TutorialType {
    SimpleCombo,
    LineExploder,
    Bomb,
    BothExploder,
    Purrlark,
    ExtraCombo,
    PawBooster,
    BombBooster,
    PurrlarkBooster,
    Waffle,
    Honey,
    Yogurt,
    Fodder,
    Cake,
    Ice,
    Bubble,
    Platform,
    Portal,
    TimeMark,
    LightBox,
    WoodBox,
    Chain,
    Wall,
    ClassicMode,
    BossMode,
    TimeMode,
    BusinessCatMode,
    BirthdayMode,
    HoneyMode,
    WafflesMode,
    // HelpPanel starts from this value, so the first page chosen always differs from it and gets
    // built.
    None,
};

} // namespace purrlark
