#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace purrlark {

class BuyProposalPanel;
class Object;
class Text;
enum class BonusType;

/// A booster's button in a level. Its object carries a Button, and may carry an Animator with the triggers "Enlarge"
/// and "Normal".
class BonusButton : public Component {
public:
    explicit BonusButton(BonusType bonusType) : type(bonusType) {}

    BonusType type;
    Ref<Text> counterText;
    /// Shown while none is left.
    Ref<Object> imagePlus;
    Ref<BuyProposalPanel> buyProposalPanel;
    /// One of its boosters has been used on the board.
    Event<> onSpent;

    bool isActiveNow() const { return isChosen; }
    void SetActiveNow(bool value);
    void UpdateCounter();
    void OnButtonClick();

private:
    void Start() override;

    bool isChosen = false;
};

} // namespace purrlark
