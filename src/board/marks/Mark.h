#pragma once

#include <memory>
#include <vector>

#include "data/types/SimpleMarkType.h"
#include "engine/scene/Object.h"

namespace purrlark {

class Animator;
class Body;
class Collider;
class MarkCollection;
class ObjectsPool;
class SpriteRenderer;

/// What every piece has, whatever it shows: a body, a picture, and a sense of whether it is moving.
class Mark : public Component {
public:
    /// Of the child "Sprite". Whatever only pretends to move a piece moves that child.
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Animator> animator;

    /// It has dropped and has not yet come to rest.
    bool isMoving = false;
    bool isAbleToMakeInvertSub = false;
    /// Fixed in its cell: it does not fall, and pieces slide around it.
    bool isStatic = false;
    /// It cannot be swapped, and a removal only takes the chain off.
    bool isChained = false;
    /// Its type was given, not drawn.
    bool isCustomized = false;

    /// At rest, the centre of its cell.
    Vec2 Position() const { return object().Position(); }
    void SetPosition(Vec2 position) { object().SetPosition(position); }

    /// The pools and the collection must last as long as the level.
    virtual void Initialize(MarkCollection& collection, ObjectsPool& subMarks, ObjectsPool& placeHolders);

    /// The collection calls it after every physics step.
    void CheckMoving();
    bool IsSpeedGreaterThreshold() const;

    /// While kinematic a piece neither falls nor carries others, so it can be moved by hand.
    void SetKinematic(bool value);

    void SetFullMaterial();
    /// Hides whatever of it leaves, by that side, the cell whose centre is at `xPos`.
    void SetHorizontalHidingMaterial(float xPos, bool hideFromRight);
    /// Opens or closes the hole over its cell in the tutorial's overlay.
    void SetMaskActive(bool value);

protected:
    Mark() = default;

    virtual void OnMovingStart(float /*lastPosY*/) {}
    virtual void OnDropEnd() {}

    MarkCollection* markCollection = nullptr;
    ObjectsPool* subMarksPool = nullptr;
    ObjectsPool* placeHoldersPool = nullptr;
    Ref<Collider> selfCollider;
    Ref<Body> rgbody2d;
    float defaultGravityScale = 1;
    float lastPositionY = 0;

private:
    void TrackHeight(float drop);

    static inline float isMovingThreshold = 0;
    static inline float isNoMovingThreshold = 0;
    static inline int LengthNoMovingRegistration = 0;

    /// Still checks since it began to move, in a row or not.
    int frameCounter = 0;
    bool isDropping = false;
};

inline void Mark::CheckMoving() {
    const float drop = lastPositionY - Position().y;
    if (isMoving || drop != 0) {
        TrackHeight(drop);
    }
}

} // namespace purrlark
