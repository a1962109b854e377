/*
 * Turns a piece's state into what is seen: its sprite, drawing order and animator triggers. These
 * methods read type, extraType and the flags at the moment of the call, so a caller changes the
 * fields first and then asks for the look. ShowExtraType() is the broad refresh, which brings
 * sprite, animation, order and chain into line. Long-running motion goes through animator, while
 * short reactions such as "Pop" go through joltAnimator.
 */
#include <fmt/core.h>

#include "board/marks/SimpleMark.h"
#include "data/WaitInstructions.h"
#include "data/sprites/SpritesManager.h"
#include "data/utilities/ListExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace purrlark {
namespace {

using Variants = std::array<std::string_view, 3>;

constexpr int SpecialOrder = 2;

// The returned view outlives the temporary array because it points into string literals; do not
// pass variants built from local strings.
std::string_view AnyOf(const Variants& variants) {
    return variants[RandomIndex(variants, Random::Decoration())];
}

// An empty result means that this kind has no loop, and ResetAnimationToExtraSize() then fires no
// trigger for it.
std::string_view IdleLoopOf(ExtraMarkType extraType) {
    switch (extraType) {
    case ExtraMarkType::VerticalExploder: return "Loop_V_PingPongSize";
    case ExtraMarkType::HorizontalExploder: return "Loop_H_PingPongSize";
    case ExtraMarkType::BothExploder: return "Loop_VH_PingPongSize";
    case ExtraMarkType::Bomb: return "LoopPingPongSize";
    default: return {};
    }
}

} // namespace

// Leaves out the sign of a special. Die() passes the remaining lives as the variation,
// FulfilPackage() the feeds still needed.
void SimpleMark::ShowPlainSprite(int variation) {
    spriteRenderer->sprite = SpritesManager::SpriteFromType(type, ExtraMarkType::None, false, variation);
}

// A special keeps its sign under ice and in a bubble.
void SimpleMark::ShowCoveredSprite(bool isIce) {
    spriteRenderer->sprite = SpritesManager::SpriteFromType(type, extraType, false, 0, isIce, !isIce);
}

void SimpleMark::CheckIsBreakable() {
    if (isBreakable) {
        ShowCoveredSprite(true);
    }
}

void SimpleMark::Thaw() {
    isBreakable = false;
    if (extraType == ExtraMarkType::None) {
        ShowPlainSprite();
    } else {
        spriteRenderer->sprite = SpritesManager::SpriteFromType(type, extraType);
    }
}

void SimpleMark::ShowExtraType(bool changeSprite) {
    if (changeSprite && isCovered()) {
        // A bubble takes precedence over ice: a covered piece is drawn as frozen only if it is not
        // bubbled.
        ShowCoveredSprite(!isBubbled);
    } else if (changeSprite) {
        spriteRenderer->sprite = SpritesManager::SpriteFromType(type, extraType);
    }
    if (extraType == ExtraMarkType::None) {
        ResetAnimationToIdle();
    } else if (changeSprite) {
        ResetAnimationToExtraSize();
        joltAnimator->SetTrigger("Pop");
    }
    ResetSortingOrder();
    CheckIsChained();
}

void SimpleMark::ResetSortingOrder() {
    // The chain and its arrows have to stay above their piece: the three orders are 0, 1, 2 for a
    // plain piece and 2, 3, 4 for a special.
    spriteRenderer->order = extraType == ExtraMarkType::None ? 0 : SpecialOrder;
    chainSpriteRenderer->order = spriteRenderer->order + 1;
    chainArrowsRenderer->order = spriteRenderer->order + 2;
}

void SimpleMark::SetExtraLivesCount(int value) {
    ExtraLivesCount = value;
    if (countRenderer) {
        // One life or fewer shows no number; a value of 3 loads "pieces/count3". The value is
        // stored even for a piece without a countRenderer.
        countRenderer->sprite = value < 2 ? Sprite() : Sprite(fmt::format("pieces/count{}", value));
    }
}

void SimpleMark::ResetSpritePosition() {
    spriteRenderer->object().SetLocalPosition({});
}

void SimpleMark::ResetSpriteProperties() {
    spriteRenderer->order = 0;
    spriteRenderer->SetEnabled(true);
    ResetSpritePosition();
}

void SimpleMark::ResetAnimationToIdle() {
    animator->SetTrigger("Idle");
}

void SimpleMark::ResetAnimationToExtraSize() {
    // A bomb gets two triggers, its size and then its loop. While chained it gets the size alone.
    if (extraType == ExtraMarkType::Bomb) {
        animator->SetTrigger("ExtraSize");
    }
    if (const std::string_view loop = IdleLoopOf(extraType); !loop.empty() && !isChained) {
        animator->SetTrigger(loop);
    }
}

void SimpleMark::ResetAnimationToFodder(int value) {
    static constexpr Variants BySpaceLeft{"FodderSize3", "FodderSize2", "FodderSize1"};
    // The index is the number of feeds still needed, so 0 picks "FodderSize3" and 2 picks
    // "FodderSize1". Other values leave the animation as it is.
    if (value >= 0 && value < std::ssize(BySpaceLeft)) {
        animator->SetTrigger(BySpaceLeft[value]);
    }
}

void SimpleMark::PlayDieAnim() {
    animator->SetTrigger(AnyOf({"Die_1", "Die_2", "Die_3"}));
}

void SimpleMark::PlayBombGeomEffectAnim() {
    animator->SetTrigger(AnyOf({"Bomb-Geom_1", "Bomb-Geom_2", "Bomb-Geom_3"}));
}

void SimpleMark::PlayCatWilliamAnim() {
    animator->SetTrigger("Zip");
}

void SimpleMark::PlayShuffleAnim() {
    animator->SetTrigger("Reshuffle");
}

// A piece that has begun to die meanwhile keeps its death's animation.
Routine SimpleMark::PingPongSizeAnimate(int count) {
    // Lifts the pulsing piece above others of its order. The end recomputes the order instead of
    // subtracting one, so it also comes out right if extraType changed or two pulses overlapped.
    ++spriteRenderer->order;
    for (int pulse = 0; pulse < count && !isDying; ++pulse) {
        animator->SetTrigger(extraType == ExtraMarkType::Bomb ? "PingPongSize" : "PingPongSizeForSimple");
        co_await WaitInstructions::WaitPingPongAnimate;
    }
    // Death may have begun during the last wait, hence the second look at isDying before the
    // bomb's loop is restarted.
    if (extraType == ExtraMarkType::Bomb && !isDying) {
        animator->SetTrigger("LoopPingPongSize");
    }
    ResetSortingOrder();
}

} // namespace purrlark
