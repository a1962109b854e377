/*
 * Takes a piece through its death: a spare life may absorb the hit, otherwise the piece is scored,
 * animated, moved off the board and put back to default values. Die() drives the sequence and
 * isDying guards it while the animation is awaited. At the end hasDiedNow is raised, which
 * FindNewPlace() consumes to bring the same object back as a new piece.
 */
#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "data/DataManager.h"
#include "data/WaitInstructions.h"
#include "data/types/MarkEffectType.h"
#include "engine/animation/Animator.h"
#include "features/tasks/DailyTasksManager.h"
#include "gameplay/score/ScoreContainer.h"
#include "interface/effects/EffectManager.h"

namespace purrlark {

Routine SimpleMark::Die(ScoreContainer* scoreContainer, bool ControlNeighborsType) {
    if (isDying) {
        co_return;
    }
    // With lifes at 3 a hit leaves 2, shows sprite variation 2 and returns with isDying still
    // false, so the next hit counts as well. With lifes at 1 the decrement gives 0 and the death
    // goes on.
    if (isLongLife() && --lifes > 0) {
        ShowPlainSprite(lifes);
        needExtraPSPlay = false;
        ShowEffect(MarkEffectType::BoxHit);
        joltAnimator->SetTrigger("Hit");
        co_return;
    }

    // Raised before the co_await below, so a call that arrives during the animation returns at the
    // guard and does not score the piece twice.
    isDying = true;
    // Scoring has to come before the resets: it reads type, growth and costInPoints, which they
    // overwrite.
    WriteScoreInContainer(scoreContainer, SimpleMarkType::None);
    if (DailyTasksManager::instance) {
        DailyTasksManager::instance->RegisterMarks(type);
    }
    if (subGeneratingMark) {
        MakeSub(type);
    }
    if (SetNextExtraType()) {
        co_return;
    }
    co_await DieAnimation();

    GoToTempPlace();
    ResetSpriteProperties();
    ResetAnimationToIdle();
    ResetMarkProperties();
    ChangeType(SimpleMarkType::None, ControlNeighborsType, true);
    hasDiedNow = true;
    isDying = false;
}

Routine SimpleMark::DieAnimation() {
    PlayDieEffect();
    PlayDieAnim();
    co_await WaitInstructions::WaitDieAnimation;
}

void SimpleMark::ShowEffect(MarkEffectType effect, unsigned rotation) const {
    EffectManager::instance->ShowMarkEffect(Position(), effect, rotation);
}

void SimpleMark::PlayDieEffect() {
    if (isBreakable) {
        ShowEffect(MarkEffectType::IceDestroy);
    }
    switch (type) {
    case SimpleMarkType::TimeMark: ShowEffect(MarkEffectType::CoffeeDestroy); break;
    case SimpleMarkType::Box: ShowEffect(MarkEffectType::BoxDestroy); break;
    case SimpleMarkType::LightBox: ShowEffect(MarkEffectType::CardBoxDestroy); break;
    default: EffectManager::instance->ShowDieMarkEffect(Position(), type);
    }
    if (isBubbled) {
        ShowEffect(MarkEffectType::BubbleDestroy);
    } else if (std::exchange(needExtraPSPlay, false)) {
        ShowEffect(MarkEffectType::ExtraExploder);
    }
    needLightPSPlay = false;
}

// Yogurt brings no food itself: that comes with the puddle which it leaves.
void SimpleMark::WriteScoreInContainer(ScoreContainer* scoreContainer, SimpleMarkType autoType) const {
    if (scoreContainer == nullptr) {
        return;
    }
    // A given autoType is counted as one unit without points. Otherwise a growing piece that is
    // not yet a complete cake adds nothing at all.
    if (autoType != SimpleMarkType::None) {
        scoreContainer->Add(autoType, 1, 0);
    } else if (!isGrowing() || isCompleteCake()) {
        scoreContainer->Add(type, subGeneratingMark ? 0 : 1, costInPoints);
    }
}

void SimpleMark::GoToTempPlace() {
    SetPosition(TempPlace);
}

void SimpleMark::ResetMarkProperties() {
    extraType = ExtraMarkType::None;
    isHot = false;
    isExtraHot = false;
    SetExtraLivesCount(1);
    isChained = false;
    isMoving = true;
    isAbleToMakeInvertSub = false;
    isNotBlocking = true;
    if (isStatic) {
        Unstatic();
    }
    isBreakable = false;
    isReadyToBreak = false;
    growingLevel = 1;
    // CheckIsBubbled() had set gravity to zero, so without this the reused piece would hang in the
    // air.
    if (std::exchange(isBubbled, false)) {
        rgbody2d->SetGravityScale(defaultGravityScale);
        markCollection->DeleteFromBubbleList(*this);
    }
    lifes = 1;
    costInPoints = DataManager::instance->commonSettings.DefaultSimpleMarkCost;
    CheckIsChained();
}

} // namespace purrlark
