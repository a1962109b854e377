/*
 * Sets off a piece's special: the pieces it reaches are gathered into a Combination and flagged to
 * light up, and its effect is shown at the end. GetExtraCombination picks a handler by extraType,
 * and the area and ray handlers read extraType again to learn where to reach. ShowExtraMarkFX
 * resets that field to None, so it has to run after them. UseExtraBomb stands outside this
 * dispatch and reaches pieces through neighbour links instead of areas.
 */
#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "data/types/MarkEffectType.h"
#include "data/types/TextEffectType.h"
#include "engine/storage/Preferences.h"
#include "interface/effects/EffectManager.h"
#include "interface/sound/SoundSystem.h"
#include "services/achievements/AchievementsSystem.h"

namespace purrlark {
namespace {

/// Every board lies within this.
constexpr Rect RayBounds{{-3.15f, -4.3f}, {3.15f, 1.6f}};
// Turns a splash that lies along a row so that it runs along a column.
constexpr unsigned Upright = 90;

// The test is for equality, so the achievement is asked for when the count hits the setting
// exactly, and not again on each later bomb.
void CountBomb() {
    if (Preferences::Increment("BombUsedCount") == AchievementsSystem::instance->settings.BombUsedCount) {
        AchievementsSystem::instance->OpenAchievement(AchievementType::BombUsed);
    }
}

} // namespace

// With showFX false the piece keeps its extraType, so the special stays armed and a second call
// would gather again. A piece without a special yields an empty combination.
Combination SimpleMark::GetExtraCombination(SimpleMarkType combinationMarksType, bool showFX) {
    Combination taken;
    switch (extraType) {
    case ExtraMarkType::None: break;
    case ExtraMarkType::Bomb:
    case ExtraMarkType::SuperBomb:
        UseExtraBombBox(taken);
        CountBomb();
        break;
    case ExtraMarkType::Purrlark: UseExtraLark(combinationMarksType, taken); break;
    case ExtraMarkType::SuperExploder:
    case ExtraMarkType::BothExploderAngled: UseSuperExploder(taken); break;
    default: UseExtraExploderBox(taken);
    }
    if (showFX) {
        ShowExtraMarkFX();
    }
    return taken;
}

// A request for bursts sticks: a later call with false leaves needExtraPSPlay as it was.
void SimpleMark::Light(bool bursts) {
    needLightPSPlay = true;
    needExtraPSPlay |= bursts;
}

// The piece lights itself first, whether or not its own cell lies in one of the areas. extraType
// must still be set here, since the areas are derived from it.
void SimpleMark::UseExtraBox(Combination& outCombination, bool bursts) {
    Light(bursts);
    for (const Rect& area : DirectionMethods::AreasFromExtraType(extraType, Position(), rowSize)) {
        for (SimpleMark* mark : AllIn(area)) {
            outCombination.AddByExtra(mark);
            mark->Light(bursts);
        }
    }
}

void SimpleMark::UseExtraExploderBox(Combination& outCombination) {
    SoundSystem::instance->PlaySound(Sound::UseExploder);
    UseExtraBox(outCombination, true);
}

void SimpleMark::UseExtraBombBox(Combination& outCombination) {
    SoundSystem::instance->PlaySound(Sound::UseBomb);
    UseExtraBox(outCombination, false);
}

// Walks outwards one rowSize at a time until the point leaves RayBounds. With a rowSize of 0.5, a
// piece at x 2.0 looks right at 2.5 and 3.0 and stops at 3.5, which is past 3.15. Empty points are
// passed over, so holes do not stop the ray. The step must not be zero, or the walk would not end.
void SimpleMark::UseSuperExploder(Combination& outCombination) {
    SoundSystem::instance->PlaySound(Sound::UseExploder);
    Light(true);
    for (const Direction direction : DirectionMethods::ArrayFromExtraType(extraType)) {
        const Vec2 step = DirectionMethods::ToVector(direction) * rowSize;
        for (Vec2 point = Position() + step; RayBounds.Contains(point); point += step) {
            if (SimpleMark* mark = At(point)) {
                outCombination.AddByExtra(mark);
                mark->Light(true);
            }
        }
    }
}

void SimpleMark::UseExtraLark(SimpleMarkType combinationMarksType, Combination& outCombination) {
    Light(false);
    SoundSystem::instance->PlaySoundUnscaled(Sound::UseLark);
    for (SimpleMark* mark :
         markCollection->AllMarksOfType(combinationMarksType, &SimpleMark::isApplyForPurrlarkBonus)) {
        outCombination.AddByExtra(mark);
        mark->Light(false);
    }
}

// Takes the neighbour on each side and the two pieces flanking it. Up gives the upper piece and
// both upper corners, and Right gives the right piece and both right corners, so the upper right
// corner is handed over twice. A SuperBomb also takes the piece one further out from each of
// these, which makes a five by five square without its outermost corners. AddByExtra has to cope
// with repeats and with null, since a flank may be missing.
void SimpleMark::UseExtraBomb(Combination& outCombination) {
    SoundSystem::instance->PlaySound(Sound::UseBomb);
    for (const Direction side : {Direction::Up, Direction::Down, Direction::Right, Direction::Left}) {
        SimpleMark* middle = neighbors.FromDirection(side);
        if (middle == nullptr) {
            continue;
        }
        const Direction across = DirectionMethods::isHorizontal(side) ? Direction::Up : Direction::Left;
        for (SimpleMark* mark : {middle, middle->neighbors.FromDirection(across),
                                 middle->neighbors.FromDirection(DirectionMethods::Inverse(across))}) {
            outCombination.AddByExtra(mark);
            if (mark != nullptr && extraType == ExtraMarkType::SuperBomb) {
                outCombination.AddByExtra(mark->neighbors.FromDirection(side));
            }
        }
    }
    // Lighting goes through the combination, so pieces it held before this call are lit as well.
    outCombination.SetAllMarks([](SimpleMark& mark) { mark.Light(false); });
}

// The special is cleared before its effect is chosen, so a second call finds None and shows
// nothing. Types without a case, such as Purrlark, are cleared silently.
void SimpleMark::ShowExtraMarkFX() {
    switch (std::exchange(extraType, ExtraMarkType::None)) {
    case ExtraMarkType::VerticalExploder: ShowEffect(MarkEffectType::GeomSplash, Upright); break;
    case ExtraMarkType::HorizontalExploder: ShowEffect(MarkEffectType::GeomSplash); break;
    case ExtraMarkType::BothExploder:
        ShowEffect(MarkEffectType::GeomSplash);
        ShowEffect(MarkEffectType::GeomSplash, Upright);
        break;
    case ExtraMarkType::Bomb: ShowEffect(MarkEffectType::BubbleExplosion); break;
    case ExtraMarkType::SuperBomb: ShowEffect(MarkEffectType::SuperBombDestroy); break;
    case ExtraMarkType::SuperExploder:
        EffectManager::instance->PlayTextEffect(TextEffectType::WonderPurr);
        ShowEffect(MarkEffectType::GeomSplashStar);
        break;
    case ExtraMarkType::VerticalExploderWide: ShowEffect(MarkEffectType::GeomSplashsWide, Upright); break;
    case ExtraMarkType::HorizontalExploderWide: ShowEffect(MarkEffectType::GeomSplashsWide); break;
    case ExtraMarkType::BothExploderWide:
    case ExtraMarkType::BothExploderWideV:
    case ExtraMarkType::BothExploderWideH:
        ShowEffect(MarkEffectType::GeomSplashsWide);
        ShowEffect(MarkEffectType::GeomSplashsWide, Upright);
        break;
    default: break;
    }
}

} // namespace purrlark
