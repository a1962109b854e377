/*
 * Draws and clears what a tutorial step lays over the game: the dark mask with its window, the
 * touch blockers round that window, the pointing hand, and the bubble with its text and button.
 * The CheckFor methods each set one of these layers from a step. They share maskTarget, which
 * CheckForInvertMask finds and LateUpdate then follows, first laying the window on it and then
 * cutting the blockers to the window. They also share bubbleLeaving: while that routine runs, the
 * bubble's parts may be hidden only by the routine itself or by StopLeaving.
 */
#include "features/tutorial/InteractiveTutorialSystem.h"

#include "board/Direction.h"
#include "board/level/Level.h"
#include "board/marks/SimpleMark.h"
#include "data/localization/LocalizedText.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TouchTarget.h"
#include "engine/ui/UiRect.h"
#include "features/tutor/TutorCatSystem.h"
#include "features/tutorial/InteractiveTutorialElement.h"
#include "interface/effects/HandEffect.h"
#include "interface/panels/PanelControler.h"

namespace purrlark {
namespace {

// CheckForHandShowing asks this to choose who places the hand: the level when the mode picks out
// pieces, otherwise the UI element the step names.
bool SelectsPieces(TutorialBlockMarksType mode) {
    using enum TutorialBlockMarksType;
    return mode != None && mode != BlockAll && mode != BlockAllNoMask;
}

// A target without a Button passes if it is live and its centre is in view. CheckForScreenBlocking
// needs this answer before it blocks all but the window, or the player could be locked in with
// nothing to press.
bool CanBePressed(const UiRect& control) {
    const auto* button = control.object().Get<Button>();
    return control.IsLive() && (button == nullptr || button->IsUsable()) &&
           Camera::WorldBounds.Contains(control.WorldArea().Centre());
}

struct Swipe {
    const SimpleMark* mark;
    Direction direction;
};

/// Flagged pieces come without a direction. The move meant is through a portal, between the only two, or else
/// the one that is left while all other pieces are held.
std::optional<Swipe> FindSwipeAmong(const Combination& selection) {
    // Only Left is asked, so the swipe starts at the piece whose left neighbour through a portal
    // is flagged.
    for (const SimpleMark* mark : selection) {
        const SimpleMark* beyond = mark->neighbors.GetMarkFromPortal(Direction::Left);
        if (beyond != nullptr && beyond->isFlagged) {
            return Swipe{mark, Direction::Left};
        }
    }
    if (selection.Length() == 2) {
        return Swipe{selection[0], selection[0]->neighbors.GetDirectionTo(selection[1])};
    }
    // The level may have no move to offer. The empty result then makes ShowHandEffectOnMark keep
    // the piece it had already chosen.
    const auto move = Level::level->GetPreCombination();
    return move ? std::optional(Swipe{(*move)[Combination::MovingIndex], move->SwapDirection}) : std::nullopt;
}

} // namespace

// A target may move: the map glides, panels ease in and layouts settle a tick late.
void InteractiveTutorialSystem::LateUpdate() {
    if (!isTutorialNow()) {
        return;
    }
    if (shownStep != nullptr && maskTarget) {
        SetMaskOn(*maskTarget, shownStep->scaleBias);
    }
    // This must come after the mask, because the blockers are measured from the window. Asked
    // again each frame, it drops the blockers once the target can no longer be pressed and
    // restores them when it can.
    if (shownStep != nullptr) {
        CheckForScreenBlocking(shownStep->TutorialUiBlockType);
    }
    GiveWayToPanels();
}

void InteractiveTutorialSystem::GiveWayToPanels() {
    const auto& panels = PanelControler::Shown();
    const PanelControler* pointedInto = maskTarget ? maskTarget->object().GetInParents<PanelControler>() : nullptr;
    // The last panel in the list counts as the front one. With A and then B shown and the target
    // inside A, the overlay hides; once B has gone it shows again.
    const bool isInFront = panels.empty() || panels.back() == pointedInto;
    // Only opacity and touch blocking change. The mask, blockers and bubble keep their active
    // states, so they come back as they were.
    overlay->Get<RenderGroup>()->opacity = isInFront ? 1.0f : 0.0f;
    overlay->Get<TouchGroup>()->blocksTouches = isInFront;
}

void InteractiveTutorialSystem::ClearScreen() {
    ResetMask();
    DisableAllBlockWindows();
    DeactivateHandEffect();
    SetMarkMaskActive(false);
    // A bubble that is already leaving plays to its end, and its routine then puts it away.
    if (!bubbleLeaving.IsRunning()) {
        PutAwayBubble();
    }
    if (Level::level) {
        Level::level->SetHandEffectMode(HandEffectMode::None);
        Level::level->SetBlockMarksMode(TutorialBlockMarksType::None);
    }
}

/// Shows the game as it is, and lets the player do nothing.
void InteractiveTutorialSystem::HoldScreen() {
    // The clearing comes first, since it switches the blockers off and sets the marks mode to
    // None, which would undo the two steps below.
    ClearScreen();
    BlockWholeScreen();
    if (Level::level) {
        Level::level->SetBlockMarksMode(TutorialBlockMarksType::BlockAllNoMask);
    }
}

void InteractiveTutorialSystem::SetMarkMaskActive(bool value) {
    markMaskObject->SetActive(value);
}

void InteractiveTutorialSystem::CheckForHandShowing(const Step& step) {
    if (!Level::level) {
        return;
    }
    // The old hand goes first because ShowHandEffectOnUIElement does nothing when the element is
    // not found, and the hand would stay at the last step's place.
    DeactivateHandEffect();
    if (SelectsPieces(step.BlockMarksType)) {
        Level::level->SetHandEffectMode(step.HandEffectMode);
    } else {
        ShowHandEffectOnUIElement(step.HandEffectMode, step.maskElementId);
    }
}

void InteractiveTutorialSystem::ShowHandEffectOnUIElement(HandEffectMode mode, std::string_view elementID) {
    if (const UiRect* element = GetElementRectTransform(elementID)) {
        handEffect->Initialize(mode, element->WorldArea().Centre(), Direction::None);
    }
}

void InteractiveTutorialSystem::ShowHandEffectOnMark(HandEffectMode mode, const Combination& customPreCombo,
                                                     Direction swapDirection) {
    // Takes the piece that moves if the group is long enough to have one, otherwise the first. The
    // group must hold at least one piece.
    Swipe swipe{customPreCombo[customPreCombo.Length() > Combination::MovingIndex ? Combination::MovingIndex : 0],
                swapDirection};
    if (mode == HandEffectMode::Swiping && swapDirection == Direction::None) {
        swipe = FindSwipeAmong(customPreCombo).value_or(swipe);
    }
    handEffect->Initialize(mode, swipe.mark->Position(), swipe.direction);
}

void InteractiveTutorialSystem::DeactivateHandEffect() {
    handEffect->Deactivate();
}

// Walks the whole object tree at each call, so callers that need the element for longer keep the
// result, as maskTarget does. If two elements share an id, the first one found wins.
UiRect* InteractiveTutorialSystem::GetElementRectTransform(std::string_view id) {
    if (id.empty()) {
        return nullptr;
    }
    const auto elements = Object::Root().GetAllInChildren<InteractiveTutorialElement>();
    const auto found = std::ranges::find(elements, id, &InteractiveTutorialElement::id);
    return found != elements.end() ? &UiRect::Of((*found)->object()) : nullptr;
}

// A shaped mask without an element id matches no branch and leaves the present mask and target as
// they are.
void InteractiveTutorialSystem::CheckForInvertMask(const Step& step) {
    if (step.invertMaskType == InvertMaskType::None) {
        ResetMask();
    } else if (step.invertMaskType == InvertMaskType::WholeScreen) {
        SetMaskWholeScreen();
    } else if (!step.maskElementId.empty()) {
        // Clearing first means that an element that is not found leaves no mask, rather than the
        // one from the step before.
        ResetMask();
        maskTarget = GetElementRectTransform(step.maskElementId);
        if (maskTarget) {
            invertMaskWindowImage->sprite = settings.invertMaskSprites.at(ToIndex(step.invertMaskType));
            invertMaskWindowImage->type =
                step.invertMaskType == InvertMaskType::Square ? Image::Type::Tiled : Image::Type::Simple;
            SetMaskOn(*maskTarget, step.scaleBias);
        }
    }
}

/// The window lies as its target does: turned with it, and grown by the target's own scale, so that a button that
/// pulses is framed all along. The window itself keeps its scale, for the sheets round it must still cover the screen:
/// a target scaled to nothing leaves it all dark. A target without a width or a height gets a band right across it.
void InteractiveTutorialSystem::SetMaskOn(const UiRect& target, float scaleBias) {
    const Object& aim = target.object();
    const Affine& toWorld = aim.ToWorld();
    const Vec2 ownScale = aim.Scale();
    // In the overlay's pixels, before the target's own scale and with that of its parents.
    const auto unscaled = [](float length, Vec2 axis, float scale) {
        return scale != 0 ? length * axis.Length() / std::abs(scale) * Camera::PixelsPerUnit : 0;
    };
    // The bias is added before the target's own scale is applied, so the margin pulses too: a
    // length of 120 with a bias of 20 at scale 1.5 gives 210. At scale 0 the length becomes
    // screenSize here, but the product below is 0 and the window closes.
    const auto side = [&](float length) { return length > 0 ? length + scaleBias : screenSize; };
    const Vec2 size{unscaled(target.Size().x, toWorld.xAxis, ownScale.x),
                    unscaled(target.Size().y, toWorld.yAxis, ownScale.y)};

    Object& window = invertMaskWindow->object();
    // Uses the centre of the area, as the object's own origin need not lie in its middle.
    window.SetPosition(toWorld.Point(target.Area().Centre()));
    const Object* holder = window.Parent();
    // The rotation set is relative to the parent, so the parent's angle is taken off: a target
    // turned by 30 under a holder turned by 10 needs 20.
    window.SetRotation(AngleOf(toWorld.xAxis) - (holder != nullptr ? AngleOf(holder->ToWorld().xAxis) : 0));
    invertMaskWindow->SetSize({side(size.x) * std::abs(ownScale.x), side(size.y) * std::abs(ownScale.y)});
    invertMask->SetActive(true);
}

// An empty window leaves no gap between the sheets. The target is dropped so that LateUpdate does
// not open the window again.
void InteractiveTutorialSystem::SetMaskWholeScreen() {
    maskTarget = nullptr;
    invertMaskWindow->SetSize({});
    invertMask->SetActive(true);
}

void InteractiveTutorialSystem::ResetMask() {
    // Without this, LateUpdate would find the target in the next frame and switch the mask on
    // again.
    maskTarget = nullptr;
    invertMask->SetActive(false);
}

void InteractiveTutorialSystem::CheckForScreenBlocking(TutorialUIBlockType type) {
    if (type == TutorialUIBlockType::WholeScreen) {
        BlockWholeScreen();
    } else if (type == TutorialUIBlockType::WholeScreenExceptMaskWindow && maskTarget && CanBePressed(*maskTarget)) {
        BlockWholeScreenExceptMaskWindow();
    } else {
        // Also reached when only the window should be open but its target is missing or cannot be
        // pressed, so the player is not shut out.
        DisableAllBlockWindows();
    }
}

void InteractiveTutorialSystem::BlockWholeScreen() {
    // All four get the full size, which replaces any sizes cut to fit a window.
    for (UiRect* block : {blockLeft, blockRight, blockUp, blockDown}) {
        block->SetSize({screenSize, screenSize});
    }
    blockingWindows->SetActive(true);
}

// The window's position is taken from the middle of the screen, with y upwards. If half the screen
// is 1000 and a window 200 wide lies at x = 300, the margin is 900, the left block 1200 and the
// right one 600. With the window's 200 they add up to 2000.
void InteractiveTutorialSystem::BlockWholeScreenExceptMaskWindow() {
    const Vec2 centre = invertMaskWindow->object().LocalPosition();
    const Vec2 margin = Vec2{screenHalfSize, screenHalfSize} - invertMaskWindow->Size() / 2;
    blockLeft->SetSize({margin.x + centre.x, screenSize});
    blockRight->SetSize({margin.x - centre.x, screenSize});
    blockUp->SetSize({screenSize, margin.y - centre.y});
    blockDown->SetSize({screenSize, margin.y + centre.y});
    blockingWindows->SetActive(true);
}

void InteractiveTutorialSystem::DisableAllBlockWindows() {
    blockingWindows->SetActive(false);
}

void InteractiveTutorialSystem::CheckForTextShowing(const Step& step) {
    if (step.TextType == TutorialTextType::Full) {
        TutorCatSystem::instance->ShowTutorialByIndex(step.fullCatTutorIndex, {});
    } else if (step.textLocId.empty()) {
        HideInBubble(*tutorialTextObject);
    } else if (step.TextType == TutorialTextType::Small) {
        // A leaving still under way would hide the new text when it ended.
        StopLeaving();
        if (step.TutorTextPositionType != TutorTextPositionType::None) {
            // Indexed by the number of the position type, so the order must match that enum. Pivot
            // and anchor get the same point, which sets the panel flush against that edge. None
            // leaves the panel where it was.
            constexpr std::array Places{UiRect::Centre, UiRect::Top, UiRect::Centre, UiRect::Bottom};
            const Vec2 place = Places.at(ToIndex(step.TutorTextPositionType));
            tutorPanel->SetPivot(place);
            tutorPanel->Anchor(place);
        }
        // Off and on again, so that each new line pops up.
        tutorialTextObject->SetActive(false);
        tutorialText->SetKey(step.textLocId);
        tutorialTextObject->SetActive(true);
    }
}

// The button shows only for a step that waits for its click. For other events it is hidden, at
// once or by the leaving that is under way.
void InteractiveTutorialSystem::CheckForEnableOkButton(GlobalEventType event) {
    constexpr GlobalEventType Clicked = GlobalEventType::InteractiveTutorialOkButtonClicked;
    HideInBubble(okButton->object());
    if (event == Clicked) {
        StopLeaving();
        // Each step that shows the button adds a handler, so the old one must go or one click
        // would raise the event several times.
        okButton->onClick.Clear();
        okButton->onClick.Add(this, [this] {
            // Starts before the event is raised, because a listener may set up the next step at
            // once, and HideInBubble and StopLeaving must then see that the bubble is leaving.
            bubbleLeaving = StartRoutine(LeaveBubble());
            GlobalEvents.Raise(Clicked);
        });
        okButton->object().SetActive(true);
    }
}

// The second half of a double tap on the button would otherwise reach the piece beneath it.
Routine InteractiveTutorialSystem::LeaveBubble() {
    bubble->Get<TouchGroup>()->interactable = false;
    bubble->Get<Animator>()->Play("Leave");
    co_await RealSeconds(PanelControler::DisappearSeconds);
    PutAwayBubble();
}

// A stopped routine never reaches its last line, so the bubble is put away here instead.
void InteractiveTutorialSystem::StopLeaving() {
    if (bubbleLeaving.IsRunning()) {
        bubbleLeaving.Stop();
        PutAwayBubble();
    }
}

/// Also after a leaving that was stopped with all the routines.
void InteractiveTutorialSystem::PutAwayBubble() {
    tutorialTextObject->SetActive(false);
    okButton->object().SetActive(false);
    // Undoes what LeaveBubble changed; otherwise the next bubble would come up unable to take a
    // press.
    bubble->Get<TouchGroup>()->interactable = true;
    bubble->Get<Animator>()->Play("Idle");
}

void InteractiveTutorialSystem::HideInBubble(Object& part) {
    // The parts must stay visible while the bubble plays its leaving, and its routine hides them
    // at the end.
    if (!bubbleLeaving.IsRunning()) {
        part.SetActive(false);
    }
}

} // namespace purrlark
