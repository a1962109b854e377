/*
 * Checks whether a booster may be used on the tapped piece and starts the matching effect.
 * UseBonus is the gate: it refuses with a sound, or passes the piece to one of three handlers,
 * which report special pairs and start a routine. Plain explosions run through ExplodeBomb, while
 * pairs with a special go to the same routines that swipes use.
 */
#include "gameplay/input/SwipeControl.h"

#include "board/level/Level.h"
#include "board/level/LevelAnalytics.h"
#include "board/marks/SimpleMark.h"
#include "data/types/MarkEffectType.h"
#include "gameplay/input/SpecialPairs.h"
#include "interface/effects/EffectManager.h"
#include "interface/sound/SoundSystem.h"

namespace purrlark {
namespace {

constexpr Seconds BombFuse{0.5f};

} // namespace

bool SwipeControl::BonusAppliesTo(BonusType bonusType, const SimpleMark& target) {
    switch (bonusType) {
    case BonusType::Paw: return target.isApplyForPawBonus();
    case BonusType::Purrlark: return target.isApplyForPurrlarkBonus();
    case BonusType::Bomb:
        return target.isApplyForBombBonus() &&
               (target.extraType == ExtraMarkType::None || IsCombinable(target.extraType));
    // Other types are refused here, which is why UseBonus can treat whatever is neither Paw nor
    // Purrlark as a Bomb.
    default: return false;
    }
}

void SwipeControl::UseCustomBonus(BonusType bonusType, SimpleMark& mark) {
    UseBonus(bonusType, mark);
}

// True means that the booster was accepted and its effect started, not that the effect has
// finished.
bool SwipeControl::UseBonus(BonusType bonusType, SimpleMark& target) {
    if (!BonusAppliesTo(bonusType, target)) {
        SoundSystem::instance->PlaySound(Sound::NotAllow);
        return false;
    }
    if (bonusType == BonusType::Paw) {
        UsePawBonus(target);
    } else if (bonusType == BonusType::Purrlark) {
        UsePurrlarkBonus(target);
    } else {
        UseBombBonus(target);
    }
    return true;
}

void SwipeControl::UsePawBonus(SimpleMark& target) {
    if (target.extraType != ExtraMarkType::None) {
        LevelAnalytics::ReportSpecialPair(target.extraType, ExtraMarkType::None, true);
    }
    // The first flag is bonusMode, which keeps OnActionStuff from taking a move.
    StartRoutine(ExplodeBomb(&target, true, false));
}

void SwipeControl::UsePurrlarkBonus(SimpleMark& target) {
    if (target.extraType != ExtraMarkType::None) {
        LevelAnalytics::ReportSpecialPair(ExtraMarkType::Purrlark, target.extraType, true);
    }
    if (target.extraType == ExtraMarkType::Purrlark) {
        ClearBoardWithPurrlarks(target);
    } else {
        StartRoutine(UsePurrlark(&target, nullptr, Direction::None, false, true));
    }
}

void SwipeControl::UseBombBonus(SimpleMark& target) {
    EffectManager::instance->ShowMarkEffect(target.Position(), MarkEffectType::BombDestroy);
    if (const SpecialPair* pair = FindSpecialPair(ExtraMarkType::Bomb, target.extraType)) {
        LevelAnalytics::ReportSpecialPair(ExtraMarkType::Bomb, target.extraType, true);
        // The booster's bomb has no piece on the board, so mark is null and ExtraCombo skips the
        // slide and works on the target alone.
        StartRoutine(ExtraCombo(pair, nullptr, Direction::None, &target, false));
    } else {
        StartRoutine(ExplodeBomb(&target, true, true));
    }
}

void SwipeControl::ExplodeChosenBomb(SimpleMark& bomb) {
    StartRoutine(ExplodeBomb(&bomb, false, false));
    LevelAnalytics::Report(AnalyticsEventType::TapBombExplode);
}

Routine SwipeControl::ExplodeBomb(SimpleMark* mark, bool bonusMode, bool autoMakeBomb) {
    // Held from before the blast is gathered until it has been removed, so that the physics stays
    // stopped through the fuse.
    const MoveScope move(*this);
    Combination blast(std::vector{mark});
    blast.UseExtra(true);
    if (autoMakeBomb) {
        FireAs(ExtraMarkType::Bomb, *mark, blast);
    }
    blast.MarkAsAbleToMakeInvertSub();
    SoundSystem::instance->PlaySound(Sound::Bomb);
    blast.SetAllMarks(&SimpleMark::PlayBombGeomEffectAnim);
    co_await BombFuse;
    co_await Processing(std::move(blast), bonusMode);
}

void SwipeControl::FireAs(ExtraMarkType kind, SimpleMark& mark, Combination& blast) {
    // The kind is lent for the length of one UseExtra call. A plain piece fired as a Bomb has
    // extraType None again afterwards.
    const ExtraMarkType ownKind = std::exchange(mark.extraType, kind);
    blast.UseExtra(true, &mark);
    mark.extraType = ownKind;
}

} // namespace purrlark
