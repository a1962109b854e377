#pragma once

#include "board/Direction.h"
#include "engine/scene/Component.h"

namespace purrlark {

class Level;
class SimpleMark;

/// Nudges a possible move at a player who has been idle for a few seconds. It sits on the level's main object.
class Prompter : public Component {
public:
    enum class PromptState { Stable, NonStable };

    /// Idle seconds counted so far.
    int PromptTimer = 0;

    bool IsTakingAdvice() const { return isTakingAdvice; }
    /// Stops the hint; its pieces are back in place on the next frame.
    void InterruptAdvice();

private:
    void Wake() override;
    void OnLevelInitialized(Level& sender);
    void OnStableState() { state = PromptState::Stable; }
    void OnPlayerAction();
    void UpdateTimer();

    Routine TakeAdvice();
    Routine NudgeMove(SimpleMark* mark, Direction direction);
    Routine PulseSpecial();
    Routine ResetSwapingMarks();
    void ReleaseSwapMarks();

    Ref<Level> level;
    PromptState state = PromptState::NonStable;
    bool isTakingAdvice = false;
    SimpleMark* swapMark = nullptr;
    SimpleMark* otherMark = nullptr;
    SimpleMark* animatedMark = nullptr;
};

} // namespace purrlark
