#pragma once

#include <string>
#include <vector>

#include "engine/scene/Singleton.h"
#include "features/tutorial/GlobalEventBus.h"
#include "features/tutorial/InteractiveTutorialSettings.h"

namespace purrlark {

class Button;
class Combination;
class HandEffect;
class Image;
class LocalizedText;
class UiRect;
enum class Direction;
enum class PreComboType;

/// Walks the player through a sequence of steps, each of which points at something and waits for one global event.
///
/// It never leaves the player without a way on. Its overlay gives way to any panel that it does not point into; it
/// blocks nothing for the sake of a control that cannot be pressed; and a change of scene that the step was not waiting
/// for ends the sequence unrecorded.
class InteractiveTutorialSystem : public Singleton<InteractiveTutorialSystem> {
public:
    static inline GlobalEventBus GlobalEvents;
    /// The kinds of possible move whose events the move search must raise.
    static inline bool WaitingForPreCombo = false;
    static inline std::vector<PreComboType> WaitingForPreComboTypes;

    InteractiveTutorialSettings settings;
    /// Holds all the rest but `markMaskObject`. It carries a RenderGroup and a TouchGroup.
    Ref<Object> overlay;
    Ref<Object> invertMask;
    /// The dark around the window hangs from it.
    Ref<UiRect> invertMaskWindow;
    Ref<Image> invertMaskWindowImage;
    Ref<Object> blockingWindows;
    /// Each stands on its edge of a square of `screenSize`.
    Ref<UiRect> blockLeft;
    Ref<UiRect> blockRight;
    Ref<UiRect> blockUp;
    Ref<UiRect> blockDown;
    Ref<Button> okButton;
    /// Holds `tutorialTextObject` and `okButton`. It carries a TouchGroup, and an Animator whose clip "Leave" takes it
    /// away once its button has been pressed.
    Ref<Object> bubble;
    Ref<LocalizedText> tutorialText;
    Ref<UiRect> tutorPanel;
    Ref<Object> tutorialTextObject;
    Ref<HandEffect> handEffect;
    /// Darkens all but the cells whose masks are open.
    Ref<Object> markMaskObject;
    float screenSize = 1920;
    float screenHalfSize = 960;

    /// Starts that sequence in the next tick, unless it has been shown. An adaptive one also needs a move for each of
    /// its steps, and does not replace a running sequence.
    void EnableInteractiveTutorial(int index, bool adaptive);
    /// Ends the running sequence, if any, and records it as shown.
    void FinishTutorial();
    /// Ends the running sequence, or calls off one about to start, so that it will be offered again.
    void AbandonTutorial();
    void ResubcsribeTutorialStarts();

    bool isTutorialNow() const { return currentSequence != nullptr; }
    const InteractiveTutorialSequence* CurrentSequence() const { return currentSequence; }
    /// Null while none is on screen: outside a sequence, and during a step's delay.
    const InteractiveTutorialSequenceStep* ShownStep() const { return shownStep; }

    static bool WasShown(int index);
    static void RecordAsShown(int index);

    void SetMarkMaskActive(bool value);
    void ShowHandEffectOnMark(HandEffectMode mode, const Combination& customPreCombo, Direction swapDirection);
    void DeactivateHandEffect();

private:
    using Sequence = InteractiveTutorialSequence;
    using Step = InteractiveTutorialSequenceStep;

    void Wake() override { ClaimPersistent(); }
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Starting and ending
    bool MayRun(int index) const;
    std::vector<int> EligibleSequences() const;
    void SubscribeTutorialStarts();
    void SubscribeOnLevelCreated();
    static void CheckForWaitingForPreCombo(GlobalEventType event);
    static void OnLevelLeft();
    void OnSceneReplaced();
    Routine StartSequence(int index, bool adaptive);
    void DoExtraActions(const Sequence& sequence);
    void GotoNextSequenceStep();
    Routine SetUpStep(const Step* step);
    void EndSequence();

    // The screen
    void ClearScreen();
    void HoldScreen();
    void CheckForHandShowing(const Step& step);
    void ShowHandEffectOnUIElement(HandEffectMode mode, std::string_view elementID);
    static UiRect* GetElementRectTransform(std::string_view id);
    void CheckForInvertMask(const Step& step);
    void SetMaskOn(const UiRect& target, float scaleBias);
    void SetMaskWholeScreen();
    void ResetMask();
    void CheckForScreenBlocking(TutorialUIBlockType type);
    void BlockWholeScreen();
    void BlockWholeScreenExceptMaskWindow();
    void DisableAllBlockWindows();
    void CheckForTextShowing(const Step& step);
    void CheckForEnableOkButton(GlobalEventType event);
    void GiveWayToPanels();
    // The bubble
    Routine LeaveBubble();
    void StopLeaving();
    void PutAwayBubble();
    void HideInBubble(Object& part);

    /// These two point into `settings`.
    const Sequence* currentSequence = nullptr;
    const Step* shownStep = nullptr;
    /// The next to be set up.
    std::size_t currentSequenceStep = 0;
    RoutineHandle stepRoutine;
    /// While it runs, the bubble goes on blocking as a closing panel does, and the steps leave its contents to it.
    RoutineHandle bubbleLeaving;
    /// What the window is over.
    Ref<UiRect> maskTarget;
};

} // namespace purrlark
