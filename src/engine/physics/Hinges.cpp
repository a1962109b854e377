/*
 * Runs hinged bodies in a Box2D world of their own and copies each result back onto its object. A
 * body enters the solver at its wake-up and leaves on destruction, while a joint is made only by
 * Connect, once the bodies it needs have woken. The count of live bodies lets a step without any
 * return at once.
 */
#include <box2d/box2d.h>

#include "engine/core/Time.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/HingeWorld.h"
#include "engine/physics/HingedBody.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

namespace purrlark {
namespace {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 4;

int bodyCount = 0;

b2Vec2 ToSolver(Vec2 vector) {
    return {vector.x, vector.y};
}

} // namespace

b2World& HingeWorld::Solver() {
    static b2World world({0, -Physics::Gravity});
    return world;
}

void HingeWorld::Step() {
    if (bodyCount == 0) {
        return;
    }
    Solver().Step(Time::Step, VelocityIterations, PositionIterations);
    for (b2Body* body = Solver().GetBodyList(); body != nullptr; body = body->GetNext()) {
        // The ground body is static and carries no HingedBody, so its user data must not be read.
        if (body->GetType() == b2_dynamicBody) {
            Object& object = reinterpret_cast<HingedBody*>(body->GetUserData().pointer)->object();
            object.SetPosition({body->GetPosition().x, body->GetPosition().y});
            object.SetRotation(ToDegrees(body->GetAngle()));
        }
    }
}

void HingedBody::Wake() {
    if (!HingeWorld::isEnabled) {
        return;
    }
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.position = ToSolver(object().Position());
    definition.angle = ToRadians(object().Rotation());
    definition.gravityScale = gravityScale;
    definition.linearDamping = damping;
    definition.angularDamping = damping;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body = HingeWorld::Solver().CreateBody(&definition);

    // The bodies have no shapes to take a mass from. A box of mass 1 resists turning by its
    // squared diagonal over 12: for 0.1 by 0.2 that is 0.05 / 12, about 0.0042.
    const b2MassData mass{1, {0, 0}, size.SquaredLength() / 12};
    body->SetMassData(&mass);
    ++bodyCount;
}

void HingedBody::OnDestroy() {
    if (body != nullptr) {
        HingeWorld::Solver().DestroyBody(std::exchange(body, nullptr));
        --bodyCount;
    }
}

void HingeJoint::Connect() {
    Disconnect();
    if (!HingeWorld::isEnabled) {
        return;
    }
    static const b2BodyDef GroundDefinition;
    static b2Body* const ground = HingeWorld::Solver().CreateBody(&GroundDefinition);

    first = object().Get<HingedBody>();
    // A joint to the world has just one body to outlive, so both checks in Disconnect then look at
    // it.
    second = connectedBody ? connectedBody : first;

    b2RevoluteJointDef definition;
    definition.bodyA = connectedBody ? connectedBody->body : ground;
    definition.bodyB = first->body;
    if (definition.bodyA == nullptr || definition.bodyB == nullptr) {
        return;
    }
    definition.localAnchorA = ToSolver(connectedAnchor);
    definition.localAnchorB = ToSolver(anchor);
    definition.referenceAngle = definition.bodyB->GetAngle() - definition.bodyA->GetAngle();
    if (limits) {
        definition.enableLimit = true;
        definition.lowerAngle = ToRadians(limits->min);
        definition.upperAngle = ToRadians(limits->max);
    }
    joint = HingeWorld::Solver().CreateJoint(&definition);
}

void HingeJoint::Disconnect() {
    // Box2D has already freed the joint if either body is gone, so then only the pointer is
    // cleared.
    if (joint != nullptr && first && second) {
        HingeWorld::Solver().DestroyJoint(joint);
    }
    joint = nullptr;
}

} // namespace purrlark
