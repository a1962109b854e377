#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "gameplay/bar/Order.h"

namespace purrlark {

class BossBubble;
class Combination;
class FlyScript;
class Level;
class ObjectsPool;
class Plate;
class ScoreContainer;
class SimpleMark;
class Slider;
class Text;
class Visitor;

struct BarInitData {
    // From the scene.
    Template visitorPrefab;
    Template bossPrefab;
    Template birthdayPrefab;
    /// A lone visitor takes the seat at index 1.
    std::vector<Ref<Object>> visitorsPositions;
    std::vector<Ref<Plate>> plates;
    Ref<Slider> bossProgressBar;
    Ref<Text> bossProgressBarText;
    Ref<BossBubble> bossBubble;

    // From the level generator.
    int visitorsOnTableCount = 0;
    std::vector<Order> orders;
    Ref<Level> level;
    /// Of objects with a FlyScript. It must last as long as the bar.
    ObjectsPool* flyingMealPool = nullptr;
};

/// The table of visiting cats, one for each of the level's orders. The level is won when the last has eaten and left.
///
/// Flying meals are only pictures, sent as pieces die. The orders change when a whole pass is fed at its end.
class Bar : public Component {
public:
    void Initialize(BarInitData data);

    bool isCompleted() const { return hasEveryoneLeft; }
    /// A seated visitor has begun to leave; its leave waits for its last meal to land.
    bool isAwaitingFlyingMeals() const;
    /// Coffee on its way to the counter has not brought its moves yet.
    bool HasFlyingTimers() const { return flyingTimerCount > 0; }

    void FeedVisitors(const ScoreContainer& container);
    void FeedVisitors(std::vector<OrderPair> meal);
    void ForceFeedAllVisitors();

    /// Once for each removed group, before its pieces die.
    void CreateFlyingMeals(const Combination& combination, bool containsInvert);
    void CreateFlyingTimer(const SimpleMark& mark);

    void SadAllVisitors();
    void JoyAllVisitorsWithCrowdedPlates();

    /// Every order of the level: done, seated or waiting.
    const std::vector<std::shared_ptr<Order>>& Orders() const { return orders; }
    /// What the seated visitors still want, in table order, with repeats.
    std::vector<SimpleMarkType> GetOrderTypes() const;
    int GetOrderFoodLeftCount() const;
    /// The share eaten, to two decimals.
    float CalculateOrderCompletionValue() const;
    /// The first piece that someone wants, else a random one. The list must not be empty.
    SimpleMark& FindBestMarkForVisitors(const std::vector<SimpleMark*>& marks) const;

private:
    void Seat(const Object& place, Plate& plate);
    void SeatLoneVisitor();
    void OnVisitorLeft(Visitor& sender);
    void UpdateBossProgressBar();

    /// To the first seated visitor who wants more than this group has sent it yet.
    void SendMeal(Vec2 start, SimpleMarkType type, std::vector<int>& sentCounts);
    FlyScript& TakeFlyingObject(Vec2 start) const;
    void CreateOneFlyingMeal(Vec2 start, SimpleMarkType type, Visitor& aimVisitor, bool showSprite);
    void SadLongWaitedVisitors();

    BarInitData setup;
    std::vector<std::shared_ptr<Order>> orders;
    std::vector<Ref<Visitor>> visitors;
    /// In feeding order. A visitor stays here until its leave has ended.
    std::vector<Ref<Visitor>> visitorsOnTable;
    /// The next to be seated.
    std::size_t lastVisitorIndex = 0;
    int FoodOrderCountOnStart = 0;
    int flyingTimerCount = 0;
    bool hasEveryoneLeft = false;
};

} // namespace purrlark
