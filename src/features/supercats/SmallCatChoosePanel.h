#pragma once

#include "engine/scene/Object.h"
#include "features/supercats/AbilityView.h"

namespace purrlark {

class SuperCatCardObject;

/// The part of the pre-level panel that leafs through the owned cats. The one shown is the current one.
class SmallCatChoosePanel : public Component {
public:
    Ref<Object> nextButton;
    Ref<Object> prevButton;
    Ref<SuperCatCardObject> cardObject;
    AbilityView ability;

    void InitializeForCurrentCat();
    void MoveToNextCat() { Move(true); }
    void MoveToPreviousCat() { Move(false); }
    void SetActive(bool value);

private:
    void OnEnable() override;

    void Move(bool forward);
    void ShowArrows(bool areShown);
};

} // namespace purrlark
