/*
 * Works out where a conveyor cell sends its piece and carries it there on request. Initialize
 * settles the direction, the target and whether a portal is used, and Move only reads them. While
 * a piece is under way isMoving is set, which Table polls.
 */
#include "board/table/PlatformMark.h"

#include "board/marks/SimpleMark.h"
#include "board/table/Portal.h"
#include "data/DataManager.h"

namespace purrlark {

void PlatformMark::Initialize() {
    const Vec2 cell = object().Position();
    direction = DirectionMethods::Calculate({}, object().ToWorld().xAxis, 0);
    const Vec2 step = DirectionMethods::ToVector(direction) * DataManager::instance->rowSize;

    // With a rowSize of 0.5, a cell at x 0 facing right looks for a portal at 0.25 and otherwise
    // aims at 0.5. A portal without a partner counts as none.
    const Portal* portal = Portal::At(cell + step / 2, direction);
    isPortalHere = portal != nullptr && portal->partnerPortal;
    aimPosition =
        isPortalHere ? portal->partnerPortal->object().Position() : DirectionMethods::CenterOnCell(cell + step);
}

Routine PlatformMark::Move() {
    constexpr float ArrivedSquared = 0.002f;
    SimpleMark* mark = SimpleMark::At(object().Position());
    if (mark == nullptr) {
        co_return;
    }
    isMoving = true;
    const float speed = DataManager::instance->commonSettings.platformSpeed;
    if (isPortalHere) {
        co_await mark->PassThroughPortal(aimPosition, direction, 2 * speed);
    } else {
        mark->SetKinematic(true);
        mark->isFalling = true;
        co_await mark->TravelTo(aimPosition, speed, ArrivedSquared);
        mark->SetKinematic(false);
    }
    isMoving = false;
}

} // namespace purrlark
