/*
 * Registers a body with the physics step while it is enabled, linked both ways with its collider;
 * changes to how it falls disturb the sleepers.
 */
#include "engine/physics/Body.h"

#include <stdexcept>

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace purrlark {

void Body::SetType(BodyType newType) {
    type = newType;
    velocity = 0;
    Physics::Disturb();
}

void Body::SetGravityScale(float scale) {
    gravityScale = scale;
    Physics::Disturb();
}

void Body::Wake() {
    collider = object().Get<Collider>();
    if (!collider) {
        throw std::logic_error("the body of \"" + object().name + "\" has no collider");
    }
}

void Body::OnEnable() {
    collider->body = this;
    Physics::Insert(*this);
}

void Body::OnDisable() {
    // The collider can be gone before its body is disabled.
    if (collider) {
        collider->body = nullptr;
    }
    Physics::Remove(*this);
}

} // namespace purrlark
