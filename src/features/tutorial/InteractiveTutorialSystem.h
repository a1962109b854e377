#pragma once

#include <vector>

#include "engine/scene/Singleton.h"
#include "features/tutorial/GlobalEventBus.h"
#include "interface/effects/HandEffectMode.h"

namespace purrlark {

class Combination;
enum class Direction;
enum class PreComboType;

// TODO: only the interface so far.
class InteractiveTutorialSystem : public Singleton<InteractiveTutorialSystem> {
public:
    static inline GlobalEventBus GlobalEvents;
    static inline bool WaitingForPreCombo = false;
    static inline std::vector<PreComboType> WaitingForPreComboTypes;

    bool isTutorialNow = false;

    Routine EnableInteractiveTutorial(int /*index*/, bool /*adaptive*/) { return {}; }
    void FinishTutorial() {}
    void ResubcsribeTutorialStarts() {}
    void SetMarkMaskActive(bool) {}
    void ShowHandEffectOnMark(HandEffectMode, const Combination& /*customPreCombo*/, Direction /*swapDirection*/) {}
    void DeactivateHandEffect() {}

private:
    void Wake() override { ClaimPersistent(); }
};

} // namespace purrlark
