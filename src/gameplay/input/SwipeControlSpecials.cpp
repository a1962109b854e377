/*
 * Plays out moves that involve special or growing pieces. UseExtraCombo handles two specials,
 * PurrlarkProcessing a Purrlark with another piece, and GrowMarkCoroutine two pieces that merge.
 * In each, the moving piece is brought to its partner, a Combination is gathered, and Processing
 * removes it and counts the move. Purrlark moves also send a Clew across the board before the
 * removal, and ClearBoardWithPurrlarks skips the slide and takes every piece that qualifies.
 */
#include "gameplay/input/SwipeControl.h"

#include "board/clew/Clew.h"
#include "board/level/Level.h"
#include "board/level/LevelAnalytics.h"
#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "data/WaitInstructions.h"
#include "data/types/MarkEffectType.h"
#include "engine/render/SpriteRenderer.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "gameplay/input/SpecialPairs.h"
#include "interface/effects/EffectManager.h"
#include "interface/sound/SoundSystem.h"
#include "services/achievements/AchievementsSystem.h"

namespace purrlark {
namespace {

/// Where the booster's clew sets out from: its button, below the board.
constexpr Vec2 ClewStart{0.7f, -4.4f};

using CarriedKinds = std::vector<std::pair<SimpleMark*, ExtraMarkType>>;

/// The chained pieces survive the clew's run, and must not keep a special that it hands out on the way.
CarriedKinds KindsOfChained(const Combination& combination) {
    CarriedKinds kinds;
    for (SimpleMark* mark : combination) {
        if (mark->isChained) {
            kinds.emplace_back(mark, mark->extraType);
        }
    }
    return kinds;
}

void Restore(const CarriedKinds& kinds) {
    for (const auto& [mark, kind] : kinds) {
        if (mark->extraType != kind) {
            mark->SetExtraType(kind, true);
        }
    }
}

/// Leaves a piece that has merged into another unseen in its own cell, where it is then removed.
void HideAt(SimpleMark& mark, Vec2 home) {
    // The cell has to be passed in, because by now the piece stands where its animation ended.
    // Callers note it before the piece sets out.
    mark.SetPosition(home);
    mark.spriteRenderer->SetEnabled(false);
    mark.ResetSpritePosition();
}

} // namespace

void SwipeControl::UseExtraCombo(SimpleMark& mark, Direction direction, SimpleMark& partner, bool isPortal) {
    LevelAnalytics::ReportSpecialPair(mark.extraType, partner.extraType, false);
    const bool markIsPurrlark = mark.extraType == ExtraMarkType::Purrlark;
    const bool partnerIsPurrlark = partner.extraType == ExtraMarkType::Purrlark;
    if (markIsPurrlark && partnerIsPurrlark) {
        AchievementsSystem::instance->OpenAchievement(AchievementType::ComboPL);
        ClearBoardWithPurrlarks(mark);
    } else if (markIsPurrlark && IsCombinable(partner.extraType)) {
        StartRoutine(UsePurrlark(&mark, &partner, direction, isPortal, false));
    } else if (partnerIsPurrlark && IsCombinable(mark.extraType)) {
        // UsePurrlark expects the Purrlark as its first piece, so the two change roles and the
        // direction turns round: a swipe to the right onto a Purrlark becomes that Purrlark going
        // left.
        StartRoutine(UsePurrlark(&partner, &mark, DirectionMethods::Inverse(direction), isPortal, false));
    } else if (const SpecialPair* pair = FindSpecialPair(mark.extraType, partner.extraType)) {
        StartRoutine(ExtraCombo(pair, &mark, direction, &partner, isPortal));
    } else {
        SoundSystem::instance->PlaySound(Sound::NotAllow);
    }
}

// The pair is read again after the waits, so it must point to storage that outlives the routine. A
// null mark means that a booster supplied the other half.
Routine SwipeControl::ExtraCombo(const SpecialPair* pair, SimpleMark* mark, Direction direction, SimpleMark* partner,
                                 bool isPortal) {
    const MoveScope move(*this);
    if (mark != nullptr) {
        co_await SmoothOneSideSwap(mark, partner, direction, isPortal);
        // The merged effect belongs to the partner alone. Without this, the moved piece would
        // still carry its own special when UseExtra runs.
        mark->SetExtraType(ExtraMarkType::None, false);
    }
    // Of all the results only the plain cross has a picture, which is shown for a moment.
    const bool isShown = pair->result == ExtraMarkType::BothExploder;
    partner->SetExtraType(pair->result, isShown);
    if (isShown) {
        co_await WaitInstructions::WaitAfterExtraCombo;
    }
    if (pair->banner) {
        EffectManager::instance->PlayTextEffect(*pair->banner);
    }

    Combination blast(std::vector{partner});
    blast.Add(mark);
    blast.UseExtra(true);
    blast.MarkAsAbleToMakeInvertSub();
    SoundSystem::instance->PlaySoundUnscaled(Sound::ExtraCombo);
    if (pair->result == ExtraMarkType::SuperBomb) {
        SoundSystem::instance->PlaySound(Sound::Bomb);
    }
    co_await Processing(std::move(blast), false);
}

Routine SwipeControl::SmoothOneSideSwap(SimpleMark* mark, SimpleMark* partner, Direction direction, bool isPortal) {
    // Noted before the slide, which changes the position; HideAt needs the starting cell. Only the
    // mark travels here, and the partner stays where it is.
    const Vec2 home = mark->Position();
    mark->isSwaping = true;
    if (isPortal) {
        co_await mark->PortalSwapOneSide(partner, direction, SwapSpeed());
    } else {
        SoundSystem::instance->PlaySound(Sound::Swipe);
        mark->spriteRenderer->order = 0;
        co_await mark->SmoothHalfSwap(direction, SwapSpeed());
    }
    HideAt(*mark, home);
    mark->isSwaping = false;
}

// The origin only places the effect. Pieces join through isApplyForPurrlarkBonus, the origin
// included, so those that fail the test stay on the board.
void SwipeControl::ClearBoardWithPurrlarks(const SimpleMark& origin) {
    SoundSystem::instance->PlaySoundUnscaled(Sound::ExtraCombo);
    EffectManager::instance->ShowMarkEffect(origin.Position(), MarkEffectType::SuperPurrlark);
    Combination board;
    for (SimpleMark* mark : *level->markCollection) {
        if (mark->isApplyForPurrlarkBonus()) {
            mark->needLightPSPlay = true;
            board.Add(mark);
        }
    }
    StartRoutine(Processing(std::move(board), false));
}

// True means that a Purrlark routine was started and the swipe is dealt with; false leaves it to
// the caller, which then tries an ordinary swap.
bool SwipeControl::PurrlarkProcessing(SimpleMark& mark, SimpleMark& partner, Direction direction, bool isPortal) {
    if (mark.isBlockType() || partner.isBlockType()) {
        return false;
    }
    if (mark.extraType == ExtraMarkType::Purrlark) {
        StartRoutine(UsePurrlark(&mark, &partner, direction, isPortal, false));
        return true;
    }
    if (partner.extraType == ExtraMarkType::Purrlark) {
        StartRoutine(UsePurrlark(&partner, &mark, DirectionMethods::Inverse(direction), isPortal, false));
        return true;
    }
    return false;
}

Routine SwipeControl::UsePurrlark(SimpleMark* mark, SimpleMark* partner, Direction direction, bool isPortal,
                                  bool bonusMode) {
    const MoveScope move(*this);
    InteractiveTutorialSystem::GlobalEvents.Raise(GlobalEventType::ClewMarkOrBonusUsed);

    Combination taken(partner != nullptr ? std::vector{mark, partner} : std::vector{mark});
    if (!mark->isChained) {
        // A booster can land on a plain piece, which has to become a Purrlark before UseExtra
        // runs. A piece with another special keeps its kind.
        if (mark->extraType == ExtraMarkType::None) {
            mark->extraType = ExtraMarkType::Purrlark;
        }
        taken.UseExtra(false);
    }
    taken.MarkAsAbleToMakeInvertSub();
    SoundSystem::instance->PlaySound(Sound::Swipe);

    // Has to be recorded before the run, since the clew may change the kinds during it, and
    // restored before the loop below reads them.
    const CarriedKinds chainedKinds = KindsOfChained(taken);
    co_await RunClew(mark, partner, direction, isPortal, taken);
    Restore(chainedKinds);

    // The set was fixed before the run: a special that the clew has handed out adds its points and its show, no pieces.
    for (SimpleMark* piece : taken) {
        if (piece->extraType != ExtraMarkType::None && !piece->isChained) {
            piece->ShowExtraMarkFX();
        }
    }
    // Uses the caller's flag: false for a swipe, which costs a move, and true for the booster,
    // which does not.
    co_await Processing(std::move(taken), bonusMode);
}

Routine SwipeControl::RunClew(SimpleMark* mark, SimpleMark* partner, Direction direction, bool isPortal,
                              Combination taken) {
    const Vec2 home = mark->Position();
    // Needs a partner to travel to, so a caller without one must pass isPortal as false, as the
    // booster does.
    if (isPortal) {
        co_await mark->PortalSwapOneSide(partner, direction, SwapSpeed());
    }
    Clew& clew = *Object::Instantiate(EffectManager::instance->markEffectSettings.clewPrefab, "Clew").Get<Clew>();
    // Without a partner the clew comes in from ClewStart and the piece stays in its cell, so there
    // is nothing to hide afterwards.
    if (partner == nullptr) {
        co_await clew.StartRoutine(clew.InitializeBonusMode(mark, taken, ClewStart));
    } else {
        co_await clew.StartRoutine(clew.InitializeSwap(mark, partner, taken));
        HideAt(*mark, home);
    }
}

Routine SwipeControl::GrowMarkCoroutine(SimpleMark* mark, SimpleMark* partner, Direction direction, bool isPortal) {
    const MoveScope move(*this);
    SoundSystem::instance->PlaySound(Sound::CakeConnect);
    co_await SmoothOneSideSwap(mark, partner, direction, isPortal);

    // The moved piece is removed in either case, as it has merged into its partner. The partner
    // joins it only when StartGrowing returns true; otherwise it stays on the board.
    Combination merged(std::vector{mark});
    if (partner->StartGrowing(*mark)) {
        merged.Add(partner);
    }
    merged.MarkAsAbleToMakeInvertSub();
    co_await Processing(std::move(merged), false);
}

void SwipeControl::SetExtraAndAddToCombination(SimpleMark* mark, ExtraMarkType extraType, Combination& combination,
                                               bool changeSprite) {
    // A null mark is skipped, so callers can pass a neighbour that may not exist. The kind is set
    // before the piece joins the combination.
    if (mark != nullptr) {
        mark->SetExtraType(extraType, changeSprite);
        combination.Add(mark);
    }
}

} // namespace purrlark
