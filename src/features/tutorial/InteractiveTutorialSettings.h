#pragma once

#include <string>
#include <vector>

#include "board/level/LevelEnums.h"
#include "board/level/TutorialBlockMarksType.h"
#include "engine/render/SpriteField.h"
#include "engine/storage/Record.h"
#include "features/tutorial/GlobalEventType.h"

namespace purrlark {

/// The shape of the window in the dark overlay. WholeScreen has none.
enum class InvertMaskType { None, Round, Corner, Square, WholeScreen, Plain };

/// Holds for the interface only: the board is blocked by a TutorialBlockMarksType.
enum class TutorialUIBlockType { None, WholeScreen, WholeScreenExceptMaskWindow };

/// A line in the tutorial's own bubble, or a tutor cat's message.
enum class TutorialTextType { None, Small, Full };

/// None leaves the bubble where it is.
enum class TutorTextPositionType { None, Up, Middle, Bottom };

struct InteractiveTutorialSequenceStep {
    /// The InteractiveTutorialElement that the window and the hand aim at.
    std::string maskElementId;
    GlobalEventType stepCompletitionEvent = GlobalEventType::None;
    InvertMaskType invertMaskType = InvertMaskType::None;
    TutorialUIBlockType TutorialUiBlockType = TutorialUIBlockType::None;
    TutorialBlockMarksType BlockMarksType = TutorialBlockMarksType::None;
    purrlark::HandEffectMode HandEffectMode = purrlark::HandEffectMode::None;
    /// Design pixels added to the element's width and height.
    float scaleBias = 0;
    TutorialTextType TextType = TutorialTextType::None;
    std::string textLocId;
    purrlark::TutorTextPositionType TutorTextPositionType = purrlark::TutorTextPositionType::None;
    /// A position in the tutor cats' settings.
    int fullCatTutorIndex = 0;
    /// In seconds of real time.
    float delayBeforeStart = 0;

    void Fields(Archive& archive);
};

struct InteractiveTutorialSequence {
    /// Sequences of one name are recorded as the first of them.
    std::string name;
    bool enabled = true;
    bool onlyOnce = true;
    /// Its start event is not listened to before this level has been opened.
    int levelIndexOpened = 0;
    /// None for a sequence that only a level file starts.
    GlobalEventType startEvent = GlobalEventType::None;
    std::vector<ExtraLevelInitActionType> extraActionsOnLevel;
    std::vector<InteractiveTutorialSequenceStep> sequenceSteps;

    void Fields(Archive& archive);
};

struct InteractiveTutorialSettings {
    /// The shipped levels name sequences up to this one.
    static constexpr int LastNamedByLevels = 31;

    /// By InvertMaskType.
    std::vector<Sprite> invertMaskSprites;
    /// Level files and saves name them by position: add new ones at the end.
    std::vector<InteractiveTutorialSequence> sequences;
    /// For testing: every sequence may run again.
    bool ignoreOneTime = false;

    void Fields(Archive& archive);
};

} // namespace purrlark
