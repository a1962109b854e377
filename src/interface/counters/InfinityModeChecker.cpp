/*
 * Enables one of the two texts and disables the other by the mode found on activation; a later
 * change of mode shows only at the next activation.
 */
#include "interface/counters/InfinityModeChecker.h"

#include "engine/scene/Object.h"
#include "engine/ui/Text.h"
#include "services/economy/LifeController.h"

namespace purrlark {

void InfinityModeChecker::OnEnable() {
    object().Get<Text>()->SetEnabled(!LifeController::InfiniteMode());
    infText->SetEnabled(LifeController::InfiniteMode());
}

} // namespace purrlark
