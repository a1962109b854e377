/*
 * Holds a counter back by the award, waits, flies the item along a curve to its aim, then
 * deactivates it, frees its place in the reward system and shows the full balance.
 */
#include "interface/rewards/FlyFish.h"

#include "data/DataManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "interface/rewards/Bezier.h"
#include "interface/rewards/RewardVisualizationSystem.h"
#include "services/economy/CoinsManager.h"

namespace purrlark {

void FlyFish::Send(Vec2 startPosition, int awardCount) {
    object().SetPosition(startPosition);
    award = awardCount;
    object().SetActive(true);
}

Routine FlyFish::Fly() {
    // The balance already includes the award: with 120 coins and an award of 20, the counter reads
    // 100 until landing.
    ShowBalanceLess(award);
    const Vec2 aim = aimTransform->Position();
    const Vec2 start = object().Position();
    if (waitTime > 0) {
        co_await RealSeconds(waitTime);
    }

    const CommonSettings& tuning = DataManager::instance->commonSettings;
    // A zero deviation counts as negative on both axes, so this is start - (1, 1): from (0, 0) the
    // item first heads towards (-1, -1).
    const Vec2 p1 = CalculateP(start, {}, {1, 1}, false);
    float speed = tuning.flyingBonusForwardSpeed;
    const float step = speed * tuning.flyingBonusStepSize;
    for (float t = 0; Distance(object().Position(), aim) > ArrivalDistance; speed += step) {
        speed *= Time::RealDelta();
        t = MoveTowards(t, 1, speed);
        object().SetPosition(CalculateBezierPoint(t, start, p1, aim, aim));
        co_await NextFrame();
    }

    object().SetActive(false);
    RewardVisualizationSystem::instance->DecrementCounter();
    ShowBalanceLess(0);
}

void FlyFish::ShowBalanceLess(int amount) {
    if (counterText) {
        counterText->text = std::to_string(CoinsManager::CoinsCount() - amount);
    }
}

} // namespace purrlark
