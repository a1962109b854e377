/*
 * Holds the behaviour of particular kinds of pieces: packages that are fed, cakes that merge,
 * chains that come off, bubbles that rise and layers that lie on a cell. A layer is a SubMark of
 * its own, taken from a pool and found again by a physics query at the piece's position, so the
 * piece keeps no pointer to it. Scores go into the container that the caller hands in.
 */
#include "board/ObjectsPool.h"
#include "board/marks/SimpleMark.h"
#include "board/marks/SubMark.h"
#include "data/DataManager.h"
#include "data/LayerMasks.h"
#include "data/sprites/SpritesManager.h"
#include "data/types/MarkEffectType.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/score/ScoreContainer.h"

namespace purrlark {
namespace {

/// Feeds to each payout of a fodder after its first.
constexpr int FodderRefillCount = 3;

// The cast is unchecked, so pass only colliders held by a SubMark, such as those GetSub() finds on
// subMarkLayer.
SubMark& SubOf(const Collider& collider) {
    return static_cast<SubMark&>(*collider.holder);
}

} // namespace

void SimpleMark::FulfilPackage(ScoreContainer& scoreContainer) {
    if (packageFulnessCounter > 0) {
        ShowPlainSprite(--packageFulnessCounter);
        ResetAnimationToFodder(packageFulnessCounter);
    }
    // Tested again after the decrement, so the feed that reaches zero pays at once. From 3 the
    // feeds give 2, 1 and 0, and the last one pays and refills the counter. A package that starts
    // at 0 pays on its first feed.
    if (packageFulnessCounter == 0) {
        packageFulnessCounter = FodderRefillCount;
        const int count = DataManager::instance->commonSettings.countPerFodder;
        scoreContainer.Add(SimpleMarkType::Fodder, count, costInPoints * count);
        ShowEffect(MarkEffectType::FodderDestroy);
        ResetAnimationToFodder(0);
    }
}

bool SimpleMark::StartGrowing(SimpleMark& otherMark) {
    // Levels add up, so a cake of level 1 that takes in one of level 2 becomes level 3.
    growingLevel += otherMark.growingLevel;
    if (isCompleteCake()) {
        // The finished cake is drawn on the other piece; this one gets neither a new sprite nor a
        // pulse, and true tells the caller that growth is complete.
        otherMark.spriteRenderer->sprite = SpritesManager::CakeSprite(growingMaxLevel);
        return true;
    }
    StartRoutine(PingPongSizeAnimate(1));
    spriteRenderer->sprite = SpritesManager::CakeSprite(growingLevel);
    return false;
}

// The renderers do not follow the fields by themselves: call this after changing isChained or
// extraType.
void SimpleMark::CheckIsChained() {
    chainSpriteRenderer->SetEnabled(isChained);
    chainArrowsRenderer->sprite = isChained ? SpritesManager::ArrowsOverChain(extraType) : Sprite();
}

void SimpleMark::Unchain() {
    // Cleared first because both CheckIsChained() and ResetAnimationToExtraSize() read it; a
    // special that still counted as chained would not get its loop back.
    isChained = false;
    CheckIsChained();
    isReadyToBreak = false;
    ShowEffect(MarkEffectType::ChainDestroy);
    joltAnimator->SetTrigger("Hit");
    ResetAnimationToExtraSize();
    if (isStatic) {
        Unstatic();
    }
}

void SimpleMark::CheckIsBubbled(std::vector<SimpleMark*>& bubbleList) {
    if (isBubbled) {
        bubbleList.push_back(this);
        rgbody2d->SetGravityScale(0);
        ShowCoveredSprite(false);
    }
}

void SimpleMark::StartBubbleFly(Container<int> flyingBubblesCount) {
    StartRoutine(BubbleFlying(flyingBubblesCount));
}

// A bubble under a hole stays where it is: it would otherwise rise off the board.
Routine SimpleMark::BubbleFlying(Container<int> flyingBubblesCount) {
    constexpr float ArrivedSquared = 0.002f;
    constexpr float Tolerance = 0.01f;
    isBubbleFlying = true;
    ++flyingBubblesCount.Value();

    // The search starts one cell up, since the bubble's own cell is taken. A taken cell there
    // gives no result and the bubble stays; a start off the board comes back unchanged, which the
    // PointHasCell() test below rejects.
    const std::optional<Vec2> top = FindFreePlaceAbove(Position() + Vec2{0, rowSize}, true, true);
    if (top && DirectionMethods::PointHasCell(*top) && !DirectionMethods::PointHasSpawnPoint(*top)) {
        DisableSlidePoint();
        const float speed = DataManager::instance->commonSettings.bubbleFlyingSpeed;
        co_await TravelTo(DirectionMethods::CenterOnCell(*top), speed, ArrivedSquared);
    }
    // Also judged for a bubble that did not move. With rowSize 1 and SpawnPositionY 5, a bubble at
    // height 4 is ready to break, one at 3 is not.
    isReadyToBreak |= DataManager::instance->SpawnPositionY - Position().y <= rowSize + Tolerance;

    --flyingBubblesCount.Value();
    isBubbleFlying = false;
}

// A new layer lies over whatever is on the cell already: yogurt left on honey, or over a puddle that is still fading.
void SimpleMark::MakeSub(SimpleMarkType subMarkType, std::optional<Vec2> specifiedPosition) {
    Object& sub = *subMarksPool->GetObject(false);
    sub.SetPosition(specifiedPosition.value_or(DirectionMethods::CenterOnCell(Position())));
    sub.SetActive(true);
    sub.Get<SubMark>()->ChangeType(subMarkType);
}

void SimpleMark::MakeInvertSub(ScoreContainer& scoreContainer, SimpleMarkType autoSubMarkType) {
    if (!isBlockType() && isAbleToMakeInvertSub && !HasSub()) {
        MakeSub(autoSubMarkType);
        // Passing the layer's type as autoType records one unit of it and no points.
        WriteScoreInContainer(&scoreContainer, autoSubMarkType);
    }
}

void SimpleMark::UseSub(ScoreContainer& scoreContainer, SimpleMarkType& foundAutoComboFilled, bool& isWaffle) {
    const SubMark* sub = isChained || !subDeletableMark ? nullptr : GetSub();
    if (sub == nullptr) {
        return;
    }
    isWaffle |= sub->type == SimpleMarkType::Waffle;
    // The first inverted layer that is met decides the type; later calls with the same variable
    // leave it alone.
    if (foundAutoComboFilled == SimpleMarkType::None && sub->isInvert) {
        foundAutoComboFilled = sub->type;
    }
    UseSub(scoreContainer);
}

void SimpleMark::UseSub(ScoreContainer& scoreContainer) {
    SubMark* sub = subDeletableMark ? GetSub() : nullptr;
    // A dying layer is passed over, so two matches in quick succession cannot score it twice.
    // Inverted layers are not used up here.
    if (sub != nullptr && !sub->isInvert && !sub->isDying) {
        scoreContainer.Add(sub->type, 1, sub->costInPoints);
        sub->StartRoutine(sub->Die());
    }
}

/// Of the layers on the cell, a match reaches first one that is there to be eaten, then honey, which stays under
/// whatever lies on it, and last one that is only still fading.
SubMark* SimpleMark::GetSub() const {
    if (!levelContainsSubMarks) {
        return nullptr;
    }
    const auto rank = [](const SubMark& sub) { return sub.isDying ? 2 : sub.isInvert ? 1 : 0; };
    SubMark* top = nullptr;
    for (const Collider* collider : Physics::OverlapPointAll(Position(), LayerMasks::subMarkLayer)) {
        SubMark& sub = SubOf(*collider);
        // The strict comparison keeps the first layer found among those of equal rank.
        if (top == nullptr || rank(sub) < rank(*top)) {
            top = &sub;
        }
    }
    return top;
}

// Tells whether the inverted layer is the one a match would reach: with an ordinary live layer on
// the same cell the answer is false.
bool SimpleMark::HasInvertSub() const {
    const SubMark* sub = GetSub();
    return sub != nullptr && sub->isInvert;
}

// A layer that is still fading is reported as well when nothing else lies on the cell.
SimpleMarkType SimpleMark::subType() const {
    const SubMark* sub = GetSub();
    return sub != nullptr ? sub->type : SimpleMarkType::None;
}

} // namespace purrlark
