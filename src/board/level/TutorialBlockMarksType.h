#pragma once

namespace purrlark {

/// Which pieces a tutorial step leaves free and shows through its overlay. Settings files store these names.
enum class TutorialBlockMarksType {
    None,
    BlockAllButPreCombo,
    BlockAllButPreComboForBomb,
    BlockAllButPreComboForVoH,
    BlockAllButPreComboForVH,
    BlockAllButPreComboForPL,
    BlockAllButPreComboWithBomb,
    BlockAllButPreComboWithVoH,
    BlockAllButPreComboWithVH,
    BlockAll,
    BlockAllNoMask,
    BlockAllButBomb,
    BlockAllButLastSwapped,
    BlockAllButCustomMarks,
    BlockAllButPreComboWithWaffle,
    BlockAllButShowHoneyMarks,
    BlockAllPLPreCombo,
    BlockAllButShowYogurtSubMarks,
    BlockAllButPreComboWithYogurt,
    BlockAllButPreComboWithChain,
    BlockAllButShowCustomMarks,
    BlockAllButPreComboWithLightBoxes,
    BlockAllButPreComboWithBoxes,
    BlockAllButPreComboWithCoffee,
    BlockAllButPreComboWithCake,
    BlockAllButPreComboWithFodder,
    BlockNothingButMask,
    BloclAllButLastSwappedWhichIsBomb,
    BlockAllButPreComboAndCustom
};

} // namespace purrlark
