/*
 * Flies the clew from piece to piece, trailing a rope and leaving a knot at each stop. Both entry
 * points only place the clew and then wait for Run(), which gathers the pieces, sets the speed and
 * visits them one after another. The knots and ropes collect in two lists until
 * DestroyEffectObjects() removes them together with the clew. The pieces are held as plain
 * pointers over many frames, so they must stay alive until the run ends.
 */
#include "board/clew/Clew.h"

#include "board/clew/Rope.h"
#include "board/marks/SimpleMark.h"
#include "data/types/MarkEffectType.h"
#include "data/utilities/ListExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/input/SwipeControl.h"
#include "interface/effects/EffectManager.h"

namespace purrlark {
namespace {

constexpr float Arrived = 0.01f;
constexpr Seconds RestOnPiece{0.2f};

} // namespace

Routine Clew::InitializeBonusMode(SimpleMark* startMark, Combination combination, Vec2 startPos) {
    SwipeControl::InvokeOnPlayerAction();
    object().SetPosition(startPos);
    co_await Run(startMark, combination);
}

Routine Clew::InitializeSwap(SimpleMark* startMark, SimpleMark* swapMark, Combination combination) {
    startMark->spriteRenderer->SetEnabled(false);
    object().SetPosition(startMark->Position());
    co_await Run(swapMark, combination);
}

Routine Clew::Run(SimpleMark* first, Combination combination) {
    GetMarksSameType(combination, first);
    // The first piece is visited on its own below, so it must not come up again in the loop.
    std::erase(marksSameType, first);
    CalculateSpeed(combination.Length());

    co_await FlyTo(first->Position(), nullptr);
    // The clew already stands on this piece, so the flight inside ends at once; the call serves to
    // play the hit and leave a knot.
    co_await CreateRope(first->Position());
    for (SimpleMark* mark : marksSameType) {
        co_await CreateRope(mark->Position());
        if (NeedChangeType(first->extraType)) {
            mark->SetExtraType(first->extraType, true);
        }
    }
    DestroyEffectObjects();
}

void Clew::GetMarksSameType(const Combination& combination, const SimpleMark* mark) {
    marksSameType = combination.GetSimpleMarksList();
    std::erase_if(marksSameType, [mark](const SimpleMark* other) { return !other->TypeIsSame(mark); });
    Shuffle(marksSameType);
}

// With the default settings, 14 pieces are 4 beyond the limit and give 8 * 1.2 = 9.6; from 20
// pieces on the cap of 12 holds. The outer max keeps a speed that was set above the cap. The
// result overwrites forwardSpeed, so a second call would raise it further.
void Clew::CalculateSpeed(int marksInCombo) {
    if (const int beyond = marksInCombo - maxCombinationWithDefaultSpeed; beyond > 0) {
        const float raised = forwardSpeed * (1 + speedIncreaseAmount / 100 * static_cast<float>(beyond));
        forwardSpeed = std::max(forwardSpeed, std::min(raised, maxForwardSpeed));
    }
}

Routine Clew::FlyTo(Vec2 target, Ref<Rope> rope) {
    const Vec2 start = object().Position();
    while (Distance(object().Position(), target) > Arrived) {
        object().SetPosition(MoveTowards(object().Position(), target, forwardSpeed * Time::Delta()));
        if (rope) {
            rope->UpdateRope(start, object().Position());
        }
        co_await NextFrame();
    }
}

Routine Clew::CreateRope(Vec2 targetPosition) {
    const Ref<Rope> rope = Object::Instantiate(ropePrefab, "Rope").Get<Rope>();
    // The shift must come before the flight, because a rope applies it only to segments laid
    // afterwards. Counting the earlier ropes puts each new one an order higher.
    rope->SetSortingOrder(static_cast<int>(ropes.size()));
    rope->HangLastSegment = false;
    ropes.emplace_back(rope->object());

    const Vec2 start = object().Position();
    co_await FlyTo(targetPosition, rope);
    object().Get<Animator>()->Play("Jump");
    // The tail hangs loose while the rope grows. Only now is the end pinned, and it takes another
    // UpdateRope() for the flag to have effect.
    rope->HangLastSegment = true;
    rope->UpdateRope(start, targetPosition);
    EffectManager::instance->ShowMarkEffect(targetPosition, MarkEffectType::ClewHit);

    Object& knot = *knots.emplace_back(Object::Instantiate(knotSprite, "Knot"));
    knot.SetPosition(targetPosition);
    knot.SetRotation(static_cast<float>(Random::Decoration().Range(0, 360)));
    co_await RestOnPiece;
}

void Clew::DestroyEffectObjects() {
    for (Object* knot : knots | std::views::reverse) {
        EffectManager::instance->ShowMarkEffect(knot->Position(), MarkEffectType::PurrlarkBonus);
        knot->Destroy();
    }
    for (Object* rope : ropes) {
        rope->Destroy();
    }
    knots.clear();
    ropes.clear();
    // This destroys the clew whose routine is still running, so it comes last here and in Run().
    object().Destroy();
}

} // namespace purrlark
