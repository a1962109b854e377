/*
 * Carries out a removal as one long routine: every piece in the set is hit, the deaths that follow
 * are awaited together, and the set's pieces then look for new places. HitAll applies the hits and
 * hands back the deaths it started. The isDeleting flag stays up for the whole routine, waits
 * included, so a removal asked for meanwhile does nothing.
 */
#include "gameplay/combinations/CombinationFinder.h"

#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "data/DataManager.h"
#include "data/types/MarkEffectType.h"
#include "gameplay/bar/Bar.h"
#include "gameplay/score/ScoreContainer.h"
#include "gameplay/score/StepManager.h"
#include "interface/effects/EffectManager.h"
#include "interface/sound/SoundSystem.h"
#include "services/achievements/AchievementsSystem.h"

namespace purrlark {
namespace {

/// Does all that a removal does to a piece short of killing it. Returns whether the piece is to die.
bool Hit(SimpleMark& mark, ScoreContainer& scoreContainer, SimpleMarkType spreadingType) {
    // Asked before anything below changes the piece: one that cannot die yet scores here, at its
    // present cost.
    if (!mark.canDestroyedNow()) {
        scoreContainer.Add(mark.type, 1, mark.costInPoints);
    }
    // A chain takes the whole hit, so the piece beneath neither spreads a sub nor shows an effect
    // this time.
    if (mark.isChained) {
        mark.Unchain();
        return false;
    }
    if (mark.isPackage()) {
        mark.FulfilPackage(scoreContainer);
        mark.isReadyToBreak = false;
        return false;
    }
    if (spreadingType != SimpleMarkType::None) {
        mark.MakeInvertSub(scoreContainer, spreadingType);
    }
    if (mark.isHot || mark.isExtraHot) {
        EffectManager::instance->ShowMarkEffect(mark.Position(), MarkEffectType::MatchPoint);
    }
    // Asked again, since the steps above have acted on the piece after the first answer.
    return mark.canDestroyedNow();
}

/// Takes the cascade's multiplier off again, or it would compound on a piece that survives.
void RestoreCost(SimpleMark& mark) {
    const CommonSettings& settings = DataManager::instance->commonSettings;
    mark.costInPoints =
        mark.extraType != ExtraMarkType::None ? settings.DefaultExtraSimpleMarkCost : settings.DefaultSimpleMarkCost;
}

} // namespace

Routine CombinationFinder::DeleteAllCombinations(MarkCollection* markCollection,
                                                 Container<ScoreContainer> scoreContainer, Ref<Bar> bar) {
    if (!isDeleting) {
        co_await DeleteCustomCombination(markCollection, GetAllCombinations(*markCollection), scoreContainer, bar);
    }
}

Routine CombinationFinder::DeleteCustomCombination(MarkCollection* markCollection, Combination customCombination,
                                                   Container<ScoreContainer> scoreContainer, Ref<Bar> bar) {
    // Tests and sets the flag in one step. A call that comes while another removal is waiting ends
    // here, and its set is dropped rather than queued.
    if (std::exchange(isDeleting, true)) {
        co_return;
    }
    if (customCombination.Length() >= AchievementsSystem::instance->settings.LotMarksDestroyedCount) {
        AchievementsSystem::instance->OpenAchievement(AchievementType::LotMarksDestroyed);
    }
    customCombination.CheckForSounds();

    // HitAll has started every death before the first wait, so they run side by side and the loop
    // lasts as long as the slowest.
    for (const RoutineHandle& death : HitAll(customCombination, scoreContainer, *bar)) {
        co_await death;
    }
    if (markCollection->hasBubbledMarks()) {
        co_await markCollection->StartFlyOfBubbles();
    }

    // Every reservation stands until all have looked, so that no two choose the same cell.
    customCombination.SetAllMarks(&SimpleMark::FindNewPlace);
    customCombination.SetAllMarks(&SimpleMark::DeleteSelfPlaceHolder);
    SoundSystem::instance->PlaySound(Sound::Fall);
    isDeleting = false;
}

std::vector<RoutineHandle> CombinationFinder::HitAll(const Combination& combination,
                                                     const Container<ScoreContainer>& scoreContainer, Bar& bar) {
    SimpleMarkType spreadingType = SimpleMarkType::None;
    // Runs first because it settles spreadingType, on which both the flying meals and each hit
    // depend.
    combination.UseSub(scoreContainer.Value(), spreadingType);
    bar.CreateFlyingMeals(combination, spreadingType != SimpleMarkType::None);

    std::vector<RoutineHandle> deaths;
    for (SimpleMark* mark : combination) {
        // Must precede Hit, which unchains a chained piece: asked later, a piece that only lost
        // its chain could send off a timer.
        if (mark->type == SimpleMarkType::TimeMark && !mark->isChained && !FinalMode && !StepManager::TimerIsUp) {
            bar.CreateFlyingTimer(*mark);
        }
        if (Hit(*mark, scoreContainer.Value(), spreadingType)) {
            deaths.push_back(StartRoutine(mark->Die(&scoreContainer.Value(), true)));
        }
        // Only after Hit, which may still score with the raised cost.
        RestoreCost(*mark);
    }
    return deaths;
}

void CombinationFinder::DeleteAllSubMarks(MarkCollection& markCollection, ScoreContainer& scoreContainer) {
    for (SimpleMark* mark : markCollection) {
        mark->UseSub(scoreContainer);
    }
}

} // namespace purrlark
