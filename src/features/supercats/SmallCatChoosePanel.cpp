/*
 * Shows the current cat's card and ability and lets two arrows step through the others. The
 * super-cat system holds the choice; this panel keeps no copy and reads it afresh on each refresh.
 */
#include "features/supercats/SmallCatChoosePanel.h"

#include "engine/animation/Animator.h"
#include "features/supercats/SuperCatCardObject.h"
#include "features/supercats/SuperCatSystem.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "interface/map/MapCatButton.h"

namespace purrlark {

void SmallCatChoosePanel::OnEnable() {
    InitializeForCurrentCat();
    // A single cat leaves nothing to step to.
    ShowArrows(SuperCatSystem::instance->GetSuperCatCount() != 1);
}

void SmallCatChoosePanel::InitializeForCurrentCat() {
    const SuperCatType cat = SuperCatSystem::instance->CurrentCatType();
    ability.Show(cat);
    cardObject->Initialize(cat, false, {});
    if (MapCatButton::instance) {
        MapCatButton::instance->SetCurrentCatView();
    }
}

void SmallCatChoosePanel::Move(bool forward) {
    // The choice must move first, since the refresh reads the current cat back from the system.
    SuperCatSystem::instance->CycleChoosenCat(forward);
    InitializeForCurrentCat();
    cardObject->object().Get<Animator>()->Restart();
    InteractiveTutorialSystem::GlobalEvents.Raise(GlobalEventType::ChangeCatOnPreLevelPanel);
}

void SmallCatChoosePanel::SetActive(bool value) {
    // The arrows are set before the object is activated, so that OnEnable, when activation
    // triggers it, has the last word and can hide them.
    ShowArrows(value);
    object().SetActive(value);
}

void SmallCatChoosePanel::ShowArrows(bool areShown) {
    nextButton->SetActive(areShown);
    prevButton->SetActive(areShown);
}

} // namespace purrlark
