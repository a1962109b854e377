#pragma once

#include "gameplay/bar/Visitor.h"

namespace purrlark {

/// A main cat and its companions, who share one cake order and act together. The bar sees only the group, which shows
/// nothing of its own and leaves once, when all its members have.
class BirthdayVisitor : public Visitor {
public:
    Ref<Visitor> visitorMain;
    std::vector<Ref<Visitor>> otherVisitors;

    void Inititalize(std::shared_ptr<Order> newOrder, Plate* newPlate,
                     std::optional<VisitorSpritesPackage> customSprites) override;
    void PlaceOrderCounterText() override { visitorMain->PlaceOrderCounterText(); }
    bool Feed(OrderPair& meal) override;
    void AwaitFlyingMeal(Object& meal) override;
    void OnFlyingFoodReachedAction(Object& meal, SimpleMarkType type) override;
    void FeedAnimate() override;
    void SadAnimate() override;

private:
    Routine Leave() override;

    /// The main cat first.
    std::vector<Ref<Visitor>> members;
};

} // namespace purrlark
