/*
 * Lets the player choose pieces or rows by tapping, and carries out swaps and blasts on the pieces
 * it is given. The choice lives in markChooseMode from EnableMarkChooseMode to
 * DisableMarkChooseMode, and a full one goes out through OnMarksChosenInMarkChooseMode. Swaps
 * animate under a MoveScope and report their outcome through successContainer. Blasts gather a
 * Combination and hand it to Processing, which removes the pieces and counts the move.
 */
#include "gameplay/input/SwipeControl.h"

#include <array>

#include "board/marks/SimpleMark.h"
#include "data/DataManager.h"
#include "data/types/MarkEffectType.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "interface/effects/EffectManager.h"
#include "interface/rewards/Bezier.h"
#include "interface/sound/SoundSystem.h"

namespace purrlark {
namespace {

constexpr Seconds WilliamZipTime{0.34f};

/// A curve that bulges to the left of its way, so that two pieces changing places pass each other.
struct Arc {
    Vec2 from;
    Vec2 to;

    Vec2 At(float t) const {
        const Vec2 way = to - from;
        const Vec2 ahead = way.Normalized();
        // Pushes both inner control points sideways by half the length of the way, held between 1
        // and 4. From (0, 0) to (2, 0) the bulge is (0, 1); on the way back it is (0, -1), so the
        // two paths bow to opposite sides.
        const Vec2 bulge = Vec2{-ahead.y, ahead.x} * std::clamp(way.Length() / 2, 1.0f, 4.0f);
        return CalculateBezierPoint(t, from, from + way / 3 + bulge, to - way / 3 + bulge, to);
    }
};

void ShowSwapEffect(const SimpleMark& mark) {
    EffectManager::instance->ShowMarkEffect(mark.Position(), MarkEffectType::SwapPlaces);
}

std::vector<Ref<SimpleMark>> RowOf(const SimpleMark& mark) {
    const auto row = mark.GetAllMarksFromRow();
    return {row.begin(), row.end()};
}

} // namespace

void SwipeControl::EnableMarkChooseMode(int markCount, bool onlyAdjacentRows, bool chooseWholeRow,
                                        std::function<bool(const SimpleMark&)> markPredicate) {
    BreakTapPlayMode();
    markChooseMode = MarkChooseMode{markCount, onlyAdjacentRows, chooseWholeRow, std::move(markPredicate)};
}

void SwipeControl::DisableMarkChooseMode() {
    // Listeners serve one mode only and must subscribe again for the next. Ending the mode twice
    // does no harm, which DoMarkChooseMode relies on when a listener has already ended it.
    OnMarksChosenInMarkChooseMode.Clear();
    markChooseMode.reset();
    EffectManager::instance->HideAllColouredCellFrames();
}

bool SwipeControl::MarkChooseMode::Accepts(const SimpleMark& mark) const {
    // With onlyAdjacentRows the predicate is not asked: the first piece is taken whatever it is,
    // and later ones are measured against that first piece.
    if (onlyAdjacentRows) {
        return chosenMarks.empty() || mark.AdjacentByRowTo(*chosenMarks.front());
    }
    return !predicate || predicate(mark);
}

void SwipeControl::DoMarkChooseMode(SimpleMark& mark) {
    // Has to come before the test and the push: a second tap on a chosen piece takes it back
    // instead of adding it twice.
    if (TryToUnchoose(mark)) {
        return;
    }
    if (!markChooseMode->Accepts(mark)) {
        SoundSystem::instance->PlaySoundUnscaled(Sound::NotAllow);
        return;
    }
    SoundSystem::instance->PlaySound(Sound::Click);
    // With wholeRows set, the tapped piece stands for its row, so count is then a number of rows.
    markChooseMode->chosenMarks.push_back(&mark);
    EffectManager& effects = *EffectManager::instance;
    if (markChooseMode->wholeRows) {
        effects.ShowColouredCellFramesAtMarkPlaces(RowOf(mark));
    } else if (Object* frame = effects.GetFirstDisabledColouredCellFrame()) {
        effects.MoveCellFrameAtMarkPlace(frame, mark);
    }
    if (std::ssize(markChooseMode->chosenMarks) == markChooseMode->count) {
        // A copy, because a listener may end the mode.
        OnMarksChosenInMarkChooseMode.Raise(std::vector(markChooseMode->chosenMarks));
        DisableMarkChooseMode();
    }
}

bool SwipeControl::TryToUnchoose(SimpleMark& mark) {
    const bool wholeRows = markChooseMode->wholeRows;
    const auto isTapped = [&](const SimpleMark* chosen) {
        // Any piece of a chosen row undoes that row. Heights are compared with a tolerance of half
        // a row: with rowSize 1, a difference of 0.1 is the same row and a difference of 1 is not.
        const float rowDistance = std::abs(chosen->Position().y - mark.Position().y);
        return chosen == &mark || (wholeRows && rowDistance < DataManager::instance->rowSize / 2);
    };
    if (std::erase_if(markChooseMode->chosenMarks, isTapped) == 0) {
        return false;
    }
    if (wholeRows) {
        EffectManager::instance->HideColouredCellFrames(RowOf(mark));
    } else {
        EffectManager::instance->HideColouredCellFrame(mark);
    }
    SoundSystem::instance->PlaySound(Sound::Click);
    return true;
}

Routine SwipeControl::SwitchMarks(SimpleMark* markOne, SimpleMark* markTwo, Container<bool> successContainer) {
    // Written first, so that a refused swap reads as failed. The refusal also leaves before
    // MoveScope has stopped the physics.
    successContainer.Value() = false;
    if (markOne->isStatic || markTwo->isStatic) {
        co_return;
    }
    const MoveScope move(*this);
    const std::array marks{markOne, markTwo};
    const std::array arcs{Arc{markOne->Position(), markTwo->Position()}, Arc{markTwo->Position(), markOne->Position()}};
    const auto particles = EffectManager::instance->GetSwapParticles();
    for (SimpleMark* mark : marks) {
        ShowSwapEffect(*mark);
        ++mark->spriteRenderer->order;
    }
    for (float t = 0; t < 1;) {
        // Capped so that the last step lands exactly on the end of the arc: steps of 0.4 give 0.4,
        // 0.8 and 1.
        t = std::min(t + Time::Delta() * DataManager::instance->commonSettings.abilitySwapSpeed, 1.0f);
        for (std::size_t index = 0; index < marks.size(); ++index) {
            marks[index]->SetPosition(arcs[index].At(t));
            if (particles[index]) {
                particles[index]->SetPosition(arcs[index].At(t));
            }
        }
        co_await NextFrame();
    }
    for (std::size_t index = 0; index < marks.size(); ++index) {
        marks[index]->SetPosition(arcs[index].to);
        --marks[index]->spriteRenderer->order;
    }
    successContainer.Value() = true;
}

Routine SwipeControl::SwitchRows(std::vector<SimpleMark*> allMarksFromFirstRow, Direction direction,
                                 Container<bool> successContainer) {
    successContainer.Value() = false;
    // Drops pairs that cannot change places: no neighbour in that direction, or a static piece on
    // either side. The loop below relies on this when it dereferences the neighbour.
    std::erase_if(allMarksFromFirstRow, [direction](const SimpleMark* mark) {
        const SimpleMark* partner = mark->neighbors.FromDirection(direction);
        return mark->isStatic || partner == nullptr || partner->isStatic;
    });
    if (allMarksFromFirstRow.empty()) {
        co_return;
    }
    const MoveScope move(*this);
    SoundSystem::instance->PlaySoundUnscaled(Sound::TwoLinesSwipe);
    const float speed = DataManager::instance->commonSettings.rowSwapSpeed;
    std::vector<RoutineHandle> swaps;
    for (SimpleMark* mark : allMarksFromFirstRow) {
        ShowSwapEffect(*mark);
        ShowSwapEffect(*mark->neighbors.FromDirection(direction));
        swaps.push_back(StartRoutine(mark->SmoothSwap(direction, speed)));
    }
    // The swaps are already running side by side, so waiting for them in turn lasts only as long
    // as the longest.
    for (const RoutineHandle& swap : swaps) {
        co_await swap;
    }
    successContainer.Value() = true;
}

Routine SwipeControl::WilliamExplodeMarks(std::vector<SimpleMark*> marks) {
    if (marks.empty()) {
        co_return;
    }
    const MoveScope move(*this);
    // Pieces that are all Purrlark specials have no type between them.
    const auto isPurrlark = [](const SimpleMark* mark) { return mark->extraType == ExtraMarkType::Purrlark; };
    Combination blast(std::ranges::all_of(marks, isPurrlark) ? std::vector{marks.front()} : marks);
    blast.Add(marks);
    blast.UseExtra(true);
    blast.MarkAsAbleToMakeInvertSub();
    for (SimpleMark* mark : blast) {
        mark->PlayCatWilliamAnim();
        EffectManager::instance->ShowMarkEffect(mark->Position(), MarkEffectType::ZipMark);
    }
    // Processing must wait until after this pause, or the pieces would be removed while the zip
    // effect is still starting.
    co_await WilliamZipTime;
    co_await Processing(std::move(blast), false);
    SoundSystem::instance->PlaySound(Sound::Bomb);
}

// Opens no MoveScope, since nothing is awaited before Processing opens its own. The piece fires
// its own special first, then the angled one that FireAs lends it.
Routine SwipeControl::UseAngledExploder(SimpleMark* mark) {
    Combination blast(std::vector{mark});
    blast.UseExtra(true);
    FireAs(ExtraMarkType::BothExploderAngled, *mark, blast);
    blast.MarkAsAbleToMakeInvertSub();
    SoundSystem::instance->PlaySound(Sound::TwoLinesExplode);
    co_await Processing(std::move(blast), false);
}

} // namespace purrlark
