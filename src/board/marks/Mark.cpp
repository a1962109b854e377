/*
 * Connects a piece to its body, collider and picture, and judges from its height and speed whether
 * it is moving or has landed. Initialize has to come first, since the tracking reads the body and
 * the thresholds it sets. CheckMoving then passes each change of height to TrackHeight, which
 * calls the hooks OnMovingStart and OnDropEnd for derived pieces.
 */
#include "board/marks/Mark.h"

#include "data/DataManager.h"
#include "data/LayerMasks.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "interface/effects/MaterialManager.h"

namespace purrlark {

void Mark::Initialize(MarkCollection& collection, ObjectsPool& subMarks, ObjectsPool& placeHolders) {
    markCollection = &collection;
    subMarksPool = &subMarks;
    placeHoldersPool = &placeHolders;

    selfCollider = object().Get<Collider>();
    selfCollider->holder = this;
    rgbody2d = object().Get<Body>();
    animator = object().Get<Animator>();
    spriteRenderer = object().FindChild("Sprite")->Get<SpriteRenderer>();
    lastPositionY = Position().y;

    const CommonSettings& settings = DataManager::instance->commonSettings;
    defaultGravityScale = settings.gravityScale;
    rgbody2d->SetGravityScale(defaultGravityScale);
    // The three thresholds are static: every piece shares them, and each Initialize writes them
    // again.
    isMovingThreshold = settings.isMovingThreshold;
    isNoMovingThreshold = settings.isNoMovingThreshold;
    LengthNoMovingRegistration = settings.LengthNoMovingRegistration;
}

void Mark::TrackHeight(float drop) {
    // A drop is positive downwards, so a piece that is lifted does not count as starting to move.
    if (!isMoving && drop >= isMovingThreshold) {
        isMoving = true;
        // Called before lastPositionY is renewed, so the hook gets the height from which the fall
        // began.
        OnMovingStart(lastPositionY);
    } else if (isMoving && std::abs(drop) < isNoMovingThreshold && ++frameCounter >= LengthNoMovingRegistration) {
        frameCounter = 0;
        isMoving = false;
    }
    lastPositionY = Position().y;

    // The exchange stores the new state and returns the old, so OnDropEnd comes once, at the first
    // check after the downward speed is gone.
    if (std::exchange(isDropping, rgbody2d->velocity < 0) && !isDropping) {
        OnDropEnd();
    }
}

bool Mark::IsSpeedGreaterThreshold() const {
    // Compared with the square of the speed, so the limit is about 3.16, upwards or downwards.
    constexpr float SquaredThreshold = 10;
    return rgbody2d->velocity * rgbody2d->velocity > SquaredThreshold;
}

// A fixed piece can be swapped or carried, and must be fixed again where it arrives.
void Mark::SetKinematic(bool value) {
    if (rgbody2d) {
        rgbody2d->SetType(value ? BodyType::Kinematic : isStatic ? BodyType::Static : BodyType::Dynamic);
        selfCollider->SetTrigger(value);
        // A fall cut short by hand must not be reported as a landing at the next check.
        isDropping = false;
    }
}

void Mark::SetFullMaterial() {
    spriteRenderer->clip = MaterialManager::GetFullMaterial();
}

void Mark::SetHorizontalHidingMaterial(float xPos, bool hideFromRight) {
    spriteRenderer->clip = MaterialManager::GetHorizontalMaterial(xPos, hideFromRight);
}

void Mark::SetMaskActive(bool value) {
    // The cell is looked up under the piece's present position, so the piece should be at rest in
    // it. Where no cell lies, nothing happens.
    if (const Collider* cellMask = Physics::OverlapPoint(Position(), LayerMasks::cellMaskLayer)) {
        cellMask->object().Get<SpriteMask>()->SetEnabled(value);
    }
}

} // namespace purrlark
