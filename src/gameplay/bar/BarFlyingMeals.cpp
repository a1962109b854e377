/*
 * Sends the pictures that fly from removed pieces to the visitors and from coffee to the step
 * counter. CreateFlyingMeals works out how many meals each piece is worth, and SendMeal picks a
 * visitor for each one. The orders do not change here, so counts kept for the group stop a visitor
 * from being sent more than it wants. Last of all, the visitors who have gone unserved for too
 * long turn sad.
 */
#include "gameplay/bar/Bar.h"

#include "board/ObjectsPool.h"
#include "board/marks/SimpleMark.h"
#include "board/marks/SubMark.h"
#include "data/DataManager.h"
#include "gameplay/bar/Visitor.h"
#include "gameplay/combinations/Combination.h"
#include "gameplay/score/StepManager.h"
#include "interface/rewards/FlyScript.h"
#include "interface/sound/SoundSystem.h"

namespace purrlark {
namespace {

const CommonSettings& Tuning() {
    return DataManager::instance->commonSettings;
}

/// How many meals of its own type a piece is worth when it is hit.
int MealCount(const SimpleMark& mark) {
    if (mark.subGeneratingMark) {
        return 0;
    }
    switch (mark.type) {
    case SimpleMarkType::Fodder: return Tuning().countPerFodder;
    case SimpleMarkType::Cake: return mark.isCompleteCake() ? 1 : 0;
    // Only the last life yields a meal: a box with 2 lives gives none, and with 1 it gives one.
    case SimpleMarkType::Box: return mark.lifes > 1 ? 0 : 1;
    default: return 1;
    }
}

} // namespace

void Bar::CreateFlyingMeals(const Combination& combination, bool containsInvert) {
    if (containsInvert && !visitorsOnTable.empty() && visitorsOnTable.front()->order->isHoneyCat) {
        visitorsOnTable.front()->FeedAnimate();
        visitorsOnTable.front()->ResetWaitStepNumber();
    }

    // Parallel to visitorsOnTable, so the table must not change until the group is done.
    std::vector<int> sentCounts(visitorsOnTable.size());
    for (const SimpleMark* mark : combination) {
        if (mark->isChained || mark->isNotFullPackage()) {
            continue;
        }
        const Vec2 start = mark->object().Position();
        for (int meal = 0; meal < MealCount(*mark); ++meal) {
            SendMeal(start, mark->type, sentCounts);
        }
        if (const SubMark* sub = mark->GetSub(); sub != nullptr && !sub->isInvert && mark->subDeletableMark) {
            SendMeal(start, sub->type, sentCounts);
        }
    }
    SadLongWaitedVisitors();
}

void Bar::SendMeal(Vec2 start, SimpleMarkType type, std::vector<int>& sentCounts) {
    for (std::size_t seat = 0; seat < visitorsOnTable.size(); ++seat) {
        Visitor& visitor = *visitorsOnTable[seat];
        // If the first cat wants 2 fish and the group holds 3, the third goes to the next cat who
        // wants fish, or to nobody.
        if (visitor.isNeeds(type) && sentCounts[seat] < visitor.order->GetFirstValue()) {
            // With a maximum of 3, the first two meals are seen, and later ones fly without a
            // sprite but are still awaited.
            CreateOneFlyingMeal(start, type, visitor, ++sentCounts[seat] < Tuning().maxFlyingMealsPerVisitor);
            visitor.ResetWaitStepNumber();
            return;
        }
    }
}

FlyScript& Bar::TakeFlyingObject(Vec2 start) const {
    Object& flying = *setup.flyingMealPool->GetObject();
    flying.SetPosition(start);
    return *flying.Get<FlyScript>();
}

void Bar::CreateOneFlyingMeal(Vec2 start, SimpleMarkType type, Visitor& aimVisitor, bool showSprite) {
    FlyScript& meal = TakeFlyingObject(start);
    // The visitor must know of the meal before it sets off, since its leave waits for the meals it
    // awaits.
    aimVisitor.AwaitFlyingMeal(meal.object());
    StartRoutine(meal.FlyTo(aimVisitor.GetPositionForFlyingFood(), type, showSprite,
                            std::bind_front(&Visitor::OnFlyingFoodReachedAction, Ref<Visitor>(aimVisitor))));
}

void Bar::CreateFlyingTimer(const SimpleMark& mark) {
    // The handler holds this bar, so the bar must last until the timer lands.
    const auto arrive = [this](Object& timer, SimpleMarkType type) {
        --flyingTimerCount;
        StepManager::OnFlyingTimerReachedAction(timer, type);
    };
    FlyScript& timer = TakeFlyingObject(mark.object().Position());
    ++flyingTimerCount;
    StartRoutine(timer.FlyTo(StepManager::GetStepsPosition(), SimpleMarkType::TimeMark, true, arrive));
}

void Bar::SadLongWaitedVisitors() {
    bool hasAnyTurnedSad = false;
    for (const auto& visitor : visitorsOnTable) {
        // Compares before it counts. If a served visitor restarts at 0 and the setting is 3, this
        // same call takes it to 1, and it turns sad at the third group after that without food.
        // Cake orders are not counted at all.
        if (!visitor->order->isCakeOrder && visitor->waitStepNumber++ == Tuning().stepsWithoutFoodToSadCat) {
            visitor->ResetWaitStepNumber();
            visitor->SadAnimate();
            hasAnyTurnedSad = true;
        }
    }
    if (hasAnyTurnedSad) {
        SoundSystem::instance->PlaySoundUnscaled(Sound::CatSad);
    }
}

} // namespace purrlark
