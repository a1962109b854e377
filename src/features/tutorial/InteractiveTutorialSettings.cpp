/*
 * Archives the interactive tutorial's settings, its sequences and their steps. The checks refuse
 * data that would leave the tutorial system waiting for an event that does not come, or looking up
 * a sprite or sequence that is not there.
 */
#include "features/tutorial/InteractiveTutorialSettings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "data/progress/ProgressFile.h"
#include "engine/core/Enum.h"

namespace purrlark {
namespace {

/// No move holds a Purrlark piece, and no control carries a GlobalEventSender for any of the others.
bool IsNeverRaised(GlobalEventType event) {
    using enum GlobalEventType;
    constexpr std::array Silent{PreComboWithPLFound, PreComboWithCake,       ChoosenUIElementClicked,
                                CatAbilityIsReady,   ChoosenObjectSetActive, ChoosenSuperCatFirstUsing,
                                BombCollected};
    return std::ranges::count(Silent, event) > 0;
}

} // namespace

void InteractiveTutorialSequenceStep::Fields(Archive& archive) {
    PURRLARK_FIELDS(archive, maskElementId, stepCompletitionEvent, invertMaskType, TutorialUiBlockType, BlockMarksType,
                    HandEffectMode);
    PURRLARK_BOUNDED(archive, scaleBias, -100, 300);
    PURRLARK_FIELDS(archive, TextType, textLocId, TutorTextPositionType);
    PURRLARK_BOUNDED(archive, fullCatTutorIndex, 0, 99);
    // The screen is held while it runs.
    PURRLARK_BOUNDED(archive, delayBeforeStart, 0, 5);
    // This event is the step's way forward: the system listens for it to set up the next step, so
    // a silent one would hold the player here.
    archive.Require(stepCompletitionEvent != GlobalEventType::None && !IsNeverRaised(stepCompletitionEvent),
                    "stepCompletitionEvent", fmt::format("{} never comes", EnumName(stepCompletitionEvent)));
}

void InteractiveTutorialSequence::Fields(Archive& archive) {
    PURRLARK_FIELDS(archive, name, enabled, onlyOnce);
    PURRLARK_BOUNDED(archive, levelIndexOpened, 0, ProgressFile::MainLevelCount);
    PURRLARK_FIELDS(archive, startEvent, extraActionsOnLevel, sequenceSteps);
    const auto does = [&](ExtraLevelInitActionType action) {
        return std::ranges::count(extraActionsOnLevel, action) > 0;
    };
    // Unlimited moves alone are refused; both actions, neither, or FiveStepsAfterVictory alone
    // pass.
    archive.Require(
        !does(ExtraLevelInitActionType::InfiniteStepsMode) || does(ExtraLevelInitActionType::FiveStepsAfterVictory),
        "extraActionsOnLevel", "unlimited moves need FiveStepsAfterVictory");
    // None passes here, unlike in a step, because such a sequence is started by its index instead.
    archive.Require(!IsNeverRaised(startEvent), "startEvent", "never comes");
    // An empty sequence would finish as soon as it started and be recorded as shown.
    archive.Require(!sequenceSteps.empty(), "sequenceSteps", "needs a step");
}

void InteractiveTutorialSettings::Fields(Archive& archive) {
    PURRLARK_FIELDS(archive, invertMaskSprites, sequences, ignoreOneTime);
    archive.Require(invertMaskSprites.size() == EnumValues<InvertMaskType>().size(), "invertMaskSprites",
                    "needs one for each type of mask");
    // Positions count from 0, so naming 31 takes 32 sequences; a list of 31 fails.
    archive.Require(std::ssize(sequences) > LastNamedByLevels, "sequences",
                    fmt::format("the levels name {} of them", LastNamedByLevels + 1));
}

} // namespace purrlark
