/*
 * Finds portals by their colliders on cell edges and joins the two ends of a row. Only a portal
 * facing right searches, and it sets the link on both sides.
 */
#include "board/table/Portal.h"

#include "board/marks/SimpleMark.h"
#include "data/DataManager.h"
#include "data/LayerMasks.h"
#include "engine/physics/Physics.h"

namespace purrlark {

Portal* Portal::At(Vec2 edge, Direction facing) {
    for (const Collider* collider : Physics::OverlapPointAll(edge, LayerMasks::portalLayer)) {
        if (auto* portal = collider->object().Get<Portal>(); portal->portalDirection == facing) {
            return portal;
        }
    }
    return nullptr;
}

void Portal::Initialize(int widestRow) {
    if (portalDirection != Direction::Right) {
        return;
    }
    // Probes the left edges of the cells further left. With a rowSize of 0.5 and a portal at x
    // 2.0, edge starts at 1.75, and the probes fall at 1.25, 0.75 and so on, at most widestRow of
    // them.
    const Vec2 step{-DataManager::instance->rowSize, 0};
    Vec2 edge = object().Position() + step / 2;
    for (int cell = 0; cell < widestRow && !partnerPortal; ++cell) {
        edge += step;
        partnerPortal = At(edge, Direction::Left);
    }
    if (partnerPortal) {
        partnerPortal->partnerPortal = this;
    }
}

SimpleMark* Portal::GetMarkFromOtherside() const {
    return partnerPortal ? SimpleMark::At(partnerPortal->object().Position()) : nullptr;
}

} // namespace purrlark
