/*
 * Carries a pooled item to its aim with the particle trail of its type, then calls the arrival
 * action and retires the item. FlyTo runs the whole flight and leaves the movement to FollowCurve,
 * or merely waits when the sprite is hidden. Wake must have gathered the sprite, its scale and the
 * trails first.
 */
#include "interface/rewards/FlyScript.h"

#include "data/DataManager.h"
#include "data/sprites/SpritesManager.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "interface/effects/DestroyDelay.h"
#include "interface/effects/MealLooks.h"
#include "interface/rewards/Bezier.h"

namespace purrlark {
namespace {

constexpr float UnseenFlightSeconds = 0.5f;

} // namespace

void FlyScript::Wake() {
    spriteRenderer = object().GetInChildren<SpriteRenderer>();
    spriteDefaultScale = spriteRenderer->object().Scale();
    // The trails sit on inactive objects, so the search has to include those.
    const auto systems = object().GetAllInChildren<ParticleSystem>(true);
    particles.assign(systems.begin(), systems.end());
}

Routine FlyScript::FlyTo(Vec2 aimPosition, SimpleMarkType type, bool showSprite, Arrival actionAfterFly) {
    activeParticlesIndex = MealLookIndex(type).value_or(activeParticlesIndex);
    const Ref<ParticleSystem> trail = particles.at(activeParticlesIndex);
    trail->object().SetActive(true);
    spriteRenderer->SetEnabled(showSprite);
    if (showSprite) {
        spriteRenderer->sprite = SpritesManager::dropSpriteFromType(type);
        // The previous flight may have left the sprite shrunk.
        spriteRenderer->object().SetScale(spriteDefaultScale);
        co_await FollowCurve(aimPosition);
    } else {
        co_await RealSeconds(UnseenFlightSeconds);
    }

    // The action runs while the object is still active, before any clean-up.
    actionAfterFly(object(), type);
    // With a DestroyDelay the object stays active here, with its sprite hidden and its trail
    // stopped; otherwise it is deactivated at once.
    if (auto* destroyDelay = object().Get<DestroyDelay>()) {
        destroyDelay->isDisabling = true;
        spriteRenderer->SetEnabled(false);
        trail->Stop();
    } else {
        object().SetActive(false);
    }
}

// When a meal lands is part of play, so its curve draws on play's source of chance.
Routine FlyScript::FollowCurve(Vec2 aim) {
    const CommonSettings& tuning = DataManager::instance->commonSettings;
    // One draw from play's source seeds a private one, so a flight takes a single number from play
    // however many its curve needs.
    RandomSource random(static_cast<std::uint64_t>(Random::Range(0, 1 << 30)));
    float speed = tuning.flyingFoodForwardSpeed + random.Range(0.0f, tuning.flyingFoodForwardSpeedDelta);
    const float step = speed * tuning.flyingFoodStepSize;
    const float resizeDistance = tuning.flyingFoodResizeDistance;
    const Vec2 start = object().Position();
    // The extra 0.5 follows the sign of the random offset: (0.2, -0.3) becomes (0.7, -0.8).
    const Vec2 p1 =
        CalculateP(start, InsideUnitCircle(random) * tuning.flyingFoodDeviationForceP1, {0.5f, 0.5f}, false);
    const Vec2 p2 = CalculateP(aim, InsideUnitCircle(random) * tuning.flyingFoodDeviationForceP2, {0, 0.25f}, true);

    float t = 0;
    for (float distance = 0; (distance = Distance(object().Position(), aim)) > ArrivalDistance;) {
        speed = (speed + step) * Time::RealDelta();
        // Capped at 1, where the curve gives exactly the aim, so the loop ends.
        t = MoveTowards(t, 1, speed);
        const Vec2 point = CalculateBezierPoint(t, start, p1, p2, aim);
        // The angle comes from the step between old and new position, so it must be taken before
        // the move.
        object().SetRotation(AngleOf(point - object().Position()));
        object().SetPosition(point);
        // With a resize distance of 2, an item 0.5 away has a quarter of its scale. A resize
        // distance of 0 never gets here, as the loop runs only while the distance is positive.
        if (distance <= resizeDistance) {
            spriteRenderer->object().SetScale(spriteDefaultScale * (distance / resizeDistance));
        }
        co_await NextFrame();
    }
}

} // namespace purrlark
