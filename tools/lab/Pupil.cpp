/*
 * Gets through the tutorial and the tutor cats' messages by reading what the game shows and
 * answering with touches. WhatIsAsked looks at the open panels, the tutorial's step and its
 * pointing hand, and returns an Action, which is a function still to be run. FollowOnce ticks
 * until there is such an action or its patience ends, then carries it out, and Follow repeats that
 * until nothing more is asked. The last two functions instead record lessons as shown in the save,
 * so that they need not be played.
 */
#include "lab/Pupil.h"

#include "board/level/Level.h"
#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "data/DataManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "features/tutor/TutorCatSystem.h"
#include "features/tutorial/GlobalEventSender.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "gameplay/input/SwipeControl.h"
#include "interface/effects/HandEffect.h"
#include "interface/panels/PanelControler.h"
#include "lab/Driver.h"
#include "lab/Failures.h"
#include "lab/LevelControl.h"
#include "lab/ScreenReader.h"

namespace purrlark {
namespace {

using Action = std::function<void(Driver&)>;

/// Longer than a panel takes to close.
constexpr double PatienceSeconds = 0.6;
/// No lesson is this long: the same thing is being asked over and over.
constexpr int MaxActions = 200;

// The point is kept in world units and turned into screen pixels only when the action runs.
Action Touch(Vec2 worldPoint) {
    return [worldPoint](Driver& driver) { driver.Touch(Driver::ToScreen(worldPoint)); };
}

/// The buttons of the tutorial and the tutor cats, and any in a panel whose click the tutorial listens for.
Action PressWhatIsOffered() {
    for (const std::string& name : PressableButtons()) {
        const Object& button = PressableButton(name)->object();
        const bool isHeard =
            button.Get<GlobalEventSender>() != nullptr && button.GetInParents<PanelControler>() != nullptr;
        // The first match in the order of PressableButtons wins. The action takes a copy of the
        // name, because the list is gone by the time it runs.
        if (name == "TutorNext" || name == "TutorOk" || name == "TutorialOk" || isHeard) {
            return [name](Driver& driver) { driver.Press(name); };
        }
    }
    return {};
}

Action CopyHand(const HandEffect& hand) {
    static const std::map<std::string_view, Vec2> Swipes{
        {"SwipingLeft", {-1, 0}}, {"SwipingRight", {1, 0}}, {"SwipingUp", {0, 1}}, {"SwipingDown", {0, -1}}};
    const Vec2 from = hand.object().Position();
    const auto swipe = Swipes.find(hand.thisAnimator->CurrentClip());
    // Any clip that is not one of the four swipes is answered with a tap where the hand is.
    if (swipe == Swipes.end()) {
        return Touch(from);
    }
    // The finger travels half a row. If rowSize were 2, a hand at (3, 4) that plays SwipingUp
    // would give a drag to (3, 5).
    const Vec2 to = from + swipe->second * (DataManager::instance->rowSize / 2);
    return [from, to](Driver& driver) { driver.Drag(Driver::ToScreen(from), Driver::ToScreen(to)); };
}

// Takes the first two pieces of the collection. Touch only builds an action, which the second pair
// of brackets runs at once.
void ChooseTwoPieces(Driver& driver) {
    const Combination pieces = Level::level->markCollection->AllMarks();
    Touch(pieces[0]->Position())(driver);
    Touch(pieces[1]->Position())(driver);
}

/// Empty while there is nothing to do but wait.
Action WhatIsAsked() {
    const auto& panels = PanelControler::Shown();
    const InteractiveTutorialSystem& tutorial = *InteractiveTutorialSystem::instance;
    const InteractiveTutorialSequenceStep* step = tutorial.ShownStep();
    // With no panel open, there must be a step on show and, in a level, a board at rest. Past this
    // check the step can be null only while a panel is open.
    if (panels.empty() && (step == nullptr || (Level::level && !IsSettled()))) {
        return {};
    }
    // An open panel has the last word: if it offers no button the answer is empty, and nothing
    // beneath it is touched. Below this line no panel is open, so the step is not null.
    if (Action press = PressWhatIsOffered(); press || !panels.empty()) {
        return press;
    }
    if (tutorial.handEffect->IsLive()) {
        return CopyHand(*tutorial.handEffect);
    }
    // The middle of the mask's window is touched only when there is no hand to copy, which would
    // say more exactly what to do.
    if (tutorial.invertMask->IsActive()) {
        return Touch(tutorial.invertMaskWindow->WorldArea().Centre());
    }
    if (step->stepCompletitionEvent == GlobalEventType::SuperCatAbilityUsed) {
        return ChooseTwoPieces;
    }
    if (Level::level && step->BlockMarksType == TutorialBlockMarksType::None) {
        return TouchBotMove;
    }
    return {};
}

} // namespace

bool IsBeingTaught() {
    return InteractiveTutorialSystem::instance->isTutorialNow() || IsPanelOpen("TutorCatPanel");
}

bool FollowOnce(Driver& driver, const std::function<void()>& beforeActing) {
    Action action;
    double lastBusy = Time::RealNow();
    const auto isDecided = [&] {
        // A running tutorial with no panel in front keeps moving lastBusy on, so patience cannot
        // end during its pauses. It ends only when no sequence runs, or when a panel offers
        // nothing to press: one that opens at 10.0 seconds is given up just after 10.6.
        if (InteractiveTutorialSystem::instance->isTutorialNow() && OpenPanels().empty()) {
            lastBusy = Time::RealNow();
        }
        action = WhatIsAsked();
        return action || Time::RealNow() - lastBusy > PatienceSeconds;
    };
    driver.Until(isDecided, "the tutorial to ask for something");
    if (action && beforeActing) {
        beforeActing();
        // The callback may have changed what is on the screen, so the question is put again. If
        // nothing is asked any more, nothing is done and the result is false.
        action = WhatIsAsked();
    }
    if (action) {
        action(driver);
        driver.Tick();
        // The touch may have led out of the level, so having no level also ends the wait.
        driver.Until([] { return !Level::level || !Level::level->swipeControl->IsBusy(); }, "the move to be made");
    }
    return static_cast<bool>(action);
}

void Follow(Driver& driver) {
    for (int count = 0; FollowOnce(driver); ++count) {
        // The count is compared after the action is done, so 200 actions pass and the 201st ends
        // in the throw.
        if (count == MaxActions) {
            throw CommandFailure("doing what the tutorial asks leads nowhere");
        }
    }
}

void SkipLessonsBefore(int level) {
    const auto lessons = LoadSettings<InteractiveTutorialSettings>("InteractiveTutorialSettings");
    for (int index = 0; const InteractiveTutorialSequence& lesson : lessons.sequences) {
        // The comparison is strict: for level 10, a lesson of level 9 is recorded and one of level
        // 10 is still to come.
        if (lesson.startEvent != GlobalEventType::None && lesson.levelIndexOpened < level) {
            InteractiveTutorialSystem::RecordAsShown(index);
        }
        // Goes up for skipped sequences too, since RecordAsShown takes the position in the whole
        // list.
        ++index;
    }
}

void MakeVeteran() {
    const auto lessons = LoadSettings<InteractiveTutorialSettings>("InteractiveTutorialSettings");
    for (int index = 0; index < std::ssize(lessons.sequences); ++index) {
        InteractiveTutorialSystem::RecordAsShown(index);
    }
    // Starts out as a new history instead of loading the saved one, and gets an entry for each
    // message in the settings.
    TutorCatHistory history;
    for (const TutorCatElement& message : LoadSettings<TutorCatSettings>("TutorCatSettings").elements) {
        // The first text id stands for the whole message, so each must have at least one.
        history.elements.push_back({message.textLocalizationIds.front()});
    }
    history.SaveToJSON();

    constexpr int Done = 2;
    Preferences::SetInt("notFirstStart", Done);
    Preferences::SetInt("PlayerWasOnSuperCatScene", Done);
    Preferences::SetInt("lastSeenCity", ToIndex(City::BonusCity));
}

} // namespace purrlark
