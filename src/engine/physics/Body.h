#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace purrlark {

enum class BodyType {
    Dynamic,   ///< Falls, and rests on solid colliders.
    Kinematic, ///< Moved by hand; notices the triggers that it enters.
    Static     ///< Stays where it is put, and notices nothing.
};

/// Hears what a physics step did to a body, after the whole step. Moving things by hand raises nothing by itself.
class ContactListener {
public:
    /// The body now stands on a collider that it did not stand on in the step before.
    virtual void OnContact(Collider& support) = 0;
    /// The body has begun to overlap a trigger on one of its `sensedLayers`.
    virtual void OnTriggerEnter(Collider& trigger) = 0;

protected:
    ~ContactListener() = default;
};

/// Lets the collider of its object fall straight down. Add it after the collider; it does nothing while that is off.
class Body final : public Component {
public:
    /// Upwards, in world units per second.
    float velocity = 0;
    /// The layers whose triggers the listener hears of.
    LayerMask sensedLayers = 0;
    /// Must live as long as the body: in practice, a component of the same object.
    ContactListener* listener = nullptr;

    BodyType Type() const { return type; }
    /// Also stops it.
    void SetType(BodyType newType);

    void SetGravityScale(float scale);

    /// It stands on something that is itself at rest, and costs nothing until a solid collider changes.
    bool IsAsleep() const { return isAsleep; }

private:
    friend class Physics;

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override;

    BodyType type = BodyType::Dynamic;
    float gravityScale = 1;
    Ref<Collider> collider;

    bool isAsleep = false;
    Ref<Collider> support;
    std::vector<Ref<Collider>> touchedTriggers;
};

} // namespace purrlark
