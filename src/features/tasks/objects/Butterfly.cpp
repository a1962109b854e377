/*
 * Flies a butterfly along a Bezier curve of four points, forwards or backwards. Initialize()
 * waits, takes off and moves it each frame, while SpeedChangeCheck() runs beside it and alters the
 * speed that the loop reads. Both stop when isFlying is cleared, and either the end of the path or
 * Catch() leads to Hide(), which destroys the object.
 */
#include "features/tasks/objects/Butterfly.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/TouchTarget.h"
#include "features/tasks/DailyTasksManager.h"
#include "interface/rewards/Bezier.h"

namespace purrlark {

Routine Butterfly::Initialize(Vec2 delayMinMax) {
    RandomSource& random = DailyTasksManager::instance->random;
    spriteObject = object().GetInChildren<SpriteRenderer>(true)->object();
    animator = object().Get<Animator>();
    co_await Seconds(random.Range(delayMinMax.x, delayMinMax.y));

    const bool fliesForward = random.Value() > 0.5f;
    if (!fliesForward) {
        // Backwards, tParam runs from 1 down to 0. On a path laid from left to right the sprite is
        // then turned about half round, and mirroring its y keeps it from hanging upside down.
        object().SetScale(object().Scale() * Vec2{1, -1});
        tParam = 1;
    }
    TakeOff();
    while (isFlying && (fliesForward ? tParam < 1 : tParam > 0)) {
        // At a speed of 0.2 the whole path takes five seconds, less if there are bursts.
        tParam += Time::Delta() * (fliesForward ? speed : -speed);
        Move();
        co_await NextFrame();
    }
    // After a catch the flag is already down and Catch() has started Hide() itself.
    if (isFlying) {
        co_await Hide();
    }
}

void Butterfly::TakeOff() {
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = path->Children().at(i)->Position();
    }
    // Placed before it is shown, so that it does not appear elsewhere first.
    Move();
    spriteObject->SetActive(true);
    // Must precede the routine, whose loop ends as soon as it finds the flag down.
    isFlying = true;
    StartRoutine(SpeedChangeCheck());
}

void Butterfly::Move() {
    const Vec2 newPosition = CalculateBezierPoint(tParam, points[0], points[1], points[2], points[3]);
    // While the game is paused it has no direction, and must not turn.
    if (Time::Delta() > 0) {
        // Turns before it moves, because the direction is taken from the old position to the new
        // one.
        RotateTowards(newPosition);
    }
    object().SetPosition(newPosition);
}

void Butterfly::RotateTowards(Vec2 newPosition) {
    object().SetRotation(AngleOf(newPosition - object().Position()));
}

Routine Butterfly::SpeedChangeCheck() {
    while (isFlying) {
        // A chance of 30 succeeds on a draw of up to 0.3, or about three tries in ten.
        if (speedMultiplierChance >= DailyTasksManager::instance->random.Value() * 100) {
            // The calm values are kept for the end of the burst. Bursts cannot pile up, as the
            // next try waits until this one is over.
            const float calmSpeed = std::exchange(speed, speed * speedMultiplier);
            const float calmWings = animator->Speed();
            animator->SetSpeed(calmWings * speedMultiplier);
            co_await Seconds(speedMultiplierTime);
            speed = calmSpeed;
            animator->SetSpeed(calmWings);
        }
        co_await Seconds(speedMultiplierCheckTime);
    }
}

void Butterfly::Catch() {
    if (isFlying) {
        DailyTasksManager::instance->RegisterButterfly();
        StartRoutine(Hide());
    }
}

bool Butterfly::IsTouched() {
    const TouchTarget* target = TouchRouter::Selected();
    return target != nullptr && target->object().GetInParents<Butterfly>() != nullptr;
}

Routine Butterfly::Hide() {
    isFlying = false;
    animator->Play("Butterfly Hide");
    co_await Seconds(Time::scale);
    object().Destroy();
}

} // namespace purrlark
