/*
 * Prepares a piece for its level, finds pieces by position and decides which ones a reshuffle may
 * retype. The lookups query the physics on the pieces' layer and go from collider to holder. A
 * collider without a holder, such as a placeholder's, is skipped by them but still counts for
 * IsTaken().
 */
#include "board/marks/SimpleMark.h"

#include "board/marks/MarkCollection.h"
#include "data/DataManager.h"
#include "data/LayerMasks.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"

namespace purrlark {
namespace {

/// On the pieces' layer only pieces have a holder.
SimpleMark* MarkOf(const Collider* collider) {
    // The cast is unchecked, so pass only colliders found on the pieces' layer.
    return collider != nullptr ? static_cast<SimpleMark*>(collider->holder.Get()) : nullptr;
}

} // namespace

void SimpleMark::Initialize(MarkCollection& collection, ObjectsPool& subMarks, ObjectsPool& placeHolders) {
    Mark::Initialize(collection, subMarks, placeHolders);
    rgbody2d->listener = this;
    rgbody2d->sensedLayers = LayerMasks::slidePointLayer;

    countRenderer = object().FindChild("numberSprite")->Get<SpriteRenderer>();
    chainSpriteRenderer = object().FindChild("chainSprite")->Get<SpriteRenderer>();
    chainArrowsRenderer = object().FindChild("chainArrows")->Get<SpriteRenderer>();
    joltAnimator = spriteRenderer->object().Get<Animator>();

    const CommonSettings& settings = DataManager::instance->commonSettings;
    costInPoints = settings.DefaultSimpleMarkCost;
    packageFulnessCounter = settings.FodderLifesCount;
    // Shared by all pieces and 0 until the first is initialized; the reserve measures its doorway
    // and its watch with it.
    rowSize = DataManager::instance->rowSize;
}

// Judges by a single collider: if that is a placeholder's, the answer is null.
SimpleMark* SimpleMark::At(Vec2 point) {
    return MarkOf(Physics::OverlapPoint(point, LayerMasks::markLayer));
}

bool SimpleMark::IsFixedAt(Vec2 point) {
    return std::ranges::any_of(Physics::OverlapPointAll(point, LayerMasks::markLayer), [](const Collider* collider) {
        const SimpleMark* mark = MarkOf(collider);
        return mark != nullptr && mark->isStatic;
    });
}

std::vector<SimpleMark*> SimpleMark::AllIn(const Rect& area) {
    std::vector<SimpleMark*> found;
    for (const Collider* collider : Physics::OverlapAreaAll(area, LayerMasks::markLayer)) {
        if (SimpleMark* mark = MarkOf(collider)) {
            found.push_back(mark);
        }
    }
    return found;
}

// For a reserved cell this is true although At() gives null there.
bool SimpleMark::IsTaken(Vec2 point) {
    return Physics::OverlapPoint(point, LayerMasks::markLayer) != nullptr;
}

// Ice does not prevent a change, but a chain or a bubble without ice does. A plain food in ice
// counts as a block, yet passes through isBreakable; the same food chained and not iced fails. A
// box passes that test too, but still needs its type in the level's list, as does every other
// piece.
bool SimpleMark::isChangeAble() const {
    return extraType == ExtraMarkType::None && (!isBlockType() || isBreakable || isBox()) &&
           std::ranges::count(markCollection->filteredSimpleTypeList, type) > 0;
}

} // namespace purrlark
