#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "data/sprites/VisitorSpritesPackage.h"
#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

namespace purrlark {

class Animator;
class Order;
class Plate;
class SpriteRenderer;
class Text;
struct OrderPair;
enum class SimpleMarkType;

/// One cat at the bar. It is set up when it is seated, eats until its order is done, and then leaves, once.
///
/// Its object has an Animator with the triggers "Feed", "Sad" and "Joy", and the descendants "VisitorSprite", "Paws"
/// and "MarkSprite", the last inside the order bubble.
class Visitor : public Component {
public:
    /// The drawing order for the next cat that finds all three slots taken.
    static inline int lastOutOfTableOrderIndex = -1;

    /// Of the count in the bubble, which is made under the scene's "BarCanvas".
    Template OrderCounterText;
    Ref<Object> orderCounterTextPlace;
    /// The bar deactivates it after its leave, and its plate goes with it.
    bool needToBeDeactivatedAfterLeave = true;

    /// Raised when its leave has ended.
    Event<Visitor&> OnVisitorLeft;

    VisitorSpritesPackage sprites;
    Ref<Plate> plate;
    /// Shared by the members of a birthday group.
    std::shared_ptr<Order> order;
    /// Removed groups since it was last sent a meal or turned sad.
    int waitStepNumber = 0;
    /// It has begun to leave.
    bool isAwaiting = false;

    /// Only a birthday companion has no plate.
    virtual void Inititalize(std::shared_ptr<Order> newOrder, Plate* newPlate,
                             std::optional<VisitorSpritesPackage> customSprites);
    virtual void PlaceOrderCounterText();

    bool isNeeds(SimpleMarkType type) const;
    bool isFed() const;
    /// Takes what it wants from the meal; true when that makes it leave.
    virtual bool Feed(OrderPair& meal);
    bool isLeaving() const { return leave.IsRunning(); }
    void ForceLeave();

    /// Its leave waits until the last meal sent has landed.
    virtual void AwaitFlyingMeal(Object& meal);
    Vec2 GetPositionForFlyingFood() const;
    virtual void OnFlyingFoodReachedAction(Object& meal, SimpleMarkType type);

    virtual void FeedAnimate();
    virtual void SadAnimate();
    void ResetWaitStepNumber() { waitStepNumber = 0; }

    void SetSadSprite() { ShowFace(sprites.spriteSad); }
    void SetJoySprite() { ShowFace(sprites.spriteJoy); }
    void SetPleasantSprite() { ShowFace(sprites.spritePleasant); }
    void ShowFace(Sprite face);
    void HideOrderBubble();
    void HidePaws();
    /// Relative to the orders that its template gave the cat and its paws.
    void SetSortingOrder(int newOrder);

protected:
    virtual Routine Leave();

private:
    void OnDisable() override;
    void OnDestroy() override;

    static int GetSortingOrder();
    static VisitorSpritesPackage TakeRandomCatSprites();
    VisitorSpritesPackage ChooseSprites() const;

    Routine Appear();
    void CreateOrderCounterText();
    void ShowOrderCount(int count);
    void DecrementOrderCounter();
    void CorrectOrderCounter();

    /// Both start afresh with each level scene.
    static inline std::vector<int> usedCats;
    static inline std::array<bool, 3> visitorsOnTableMatrix{};

    Ref<SpriteRenderer> spriteRenderer;
    Ref<SpriteRenderer> pawsSpriteRenderer;
    Ref<SpriteRenderer> bubbleTypeSpriteRenderer;
    Ref<Animator> animator;
    Ref<Text> orderCounterText;
    int sortingOrder = 0;

    int shownCount = 0;
    bool wasFedSinceCorrection = false;
    /// The meal sent last, which is the awaited one, need not be the last to land.
    int mealsInFlight = 0;
    bool wasFedAtLeastOne = false;
    Ref<Object> AwaitingFlyingMeal;
    double feedAnimationEnd = 0;
    RoutineHandle leave;
};

} // namespace purrlark
