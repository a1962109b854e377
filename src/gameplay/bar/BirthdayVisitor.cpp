/*
 * Makes a group of cats act as one visitor by passing each call on to all its members. Inititalize
 * fills the member list that the other methods walk, so it must run first. The group has its own
 * leave, which ends only after the members' leaves.
 */
#include "gameplay/bar/BirthdayVisitor.h"

#include <algorithm>

#include "data/sprites/SpritesManager.h"
#include "gameplay/bar/Plate.h"

namespace purrlark {

void BirthdayVisitor::Inititalize(std::shared_ptr<Order> newOrder, Plate* newPlate,
                                  std::optional<VisitorSpritesPackage>) {
    order = std::move(newOrder);
    plate = newPlate;

    visitorMain->Inititalize(order, plate, SpritesManager::GetBirthdayCatSpritesPackage());
    visitorMain->SetSortingOrder(2);
    members = {visitorMain};
    for (const auto& companion : otherVisitors) {
        // Companions share the order but get no plate; the main cat alone holds it.
        companion->Inititalize(order, nullptr, std::nullopt);
        companion->HideOrderBubble();
        companion->HidePaws();
        members.push_back(companion);
    }
}

bool BirthdayVisitor::Feed(OrderPair& meal) {
    for (const auto& member : members) {
        member->Feed(meal);
    }
    if (isFed()) {
        ForceLeave();
    }
    return isFed();
}

// Every member awaits the same meal, so its landing must be reported to each of them too.
void BirthdayVisitor::AwaitFlyingMeal(Object& meal) {
    for (const auto& member : members) {
        member->AwaitFlyingMeal(meal);
    }
}

void BirthdayVisitor::OnFlyingFoodReachedAction(Object& meal, SimpleMarkType type) {
    for (const auto& member : members) {
        member->OnFlyingFoodReachedAction(meal, type);
    }
}

void BirthdayVisitor::FeedAnimate() {
    std::ranges::for_each(members, &Visitor::FeedAnimate);
}

void BirthdayVisitor::SadAnimate() {
    std::ranges::for_each(members, &Visitor::SadAnimate);
}

Routine BirthdayVisitor::Leave() {
    std::ranges::for_each(members, &Visitor::ForceLeave);
    // Members finish at different times, so the group checks each frame and raises its event once,
    // after the last.
    while (std::ranges::any_of(members, &Visitor::isLeaving)) {
        co_await NextFrame();
    }
    OnVisitorLeft.Raise(*this);
}

} // namespace purrlark
