/*
 * Runs a cat's stay at the bar, from its looks and counter through its meals to its farewell. Feed
 * settles the order at once, while the meals land later through OnFlyingFoodReachedAction, so the
 * number on screen is kept apart from the order's and matched to it when nothing is in flight.
 * ForceLeave starts the leave, which waits for the awaited meal before the farewell plays. The
 * cats already picked and the three table slots are static, shared by all visitors.
 */
#include "gameplay/bar/Visitor.h"

#include <algorithm>
#include <string>

#include "data/WaitInstructions.h"
#include "data/sprites/SpritesManager.h"
#include "data/utilities/ListExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "features/tasks/DailyTasksManager.h"
#include "gameplay/bar/Order.h"
#include "gameplay/bar/Plate.h"
#include "interface/effects/EffectManager.h"
#include "interface/sound/SoundSystem.h"
#include "services/achievements/AchievementsSystem.h"

namespace purrlark {

void Visitor::Inititalize(std::shared_ptr<Order> newOrder, Plate* newPlate,
                          std::optional<VisitorSpritesPackage> customSprites) {
    spriteRenderer = object().FindChild("VisitorSprite")->Get<SpriteRenderer>();
    pawsSpriteRenderer = object().FindChild("Paws")->Get<SpriteRenderer>();
    bubbleTypeSpriteRenderer = object().FindChild("MarkSprite")->Get<SpriteRenderer>();
    animator = object().Get<Animator>();
    // A pace between 0.8 and 1.2 keeps neighbouring cats from moving in step. Leave sets it back
    // to 1.
    animator->SetSpeed(Random::Decoration().Range(0.8f, 1.2f));

    order = std::move(newOrder);
    plate = newPlate;
    if (plate) {
        if (order->GetFirstType() == SimpleMarkType::Cake) {
            plate->ChangeViewToPlatter();
        }
        plate->object().SetActive(!order->isInvertOrder);
    }

    sprites = customSprites ? *customSprites : ChooseSprites();
    SetPleasantSprite();
    pawsSpriteRenderer->sprite = sprites.spritePaws;
    SetSortingOrder(GetSortingOrder());

    // The counter must exist before Appear enables it and before HideOrderBubble deactivates its
    // object.
    CreateOrderCounterText();
    StartRoutine(Appear());
    if (order->isBoss || order->isInvertOrder) {
        HideOrderBubble();
    } else {
        bubbleTypeSpriteRenderer->sprite = SpritesManager::OrderSpriteFromType(order->GetFirstType());
    }
}

VisitorSpritesPackage Visitor::ChooseSprites() const {
    if (order->isBusinessCat) {
        return SpritesManager::GetBusinessCatSpritesPackage();
    }
    if (order->isHoneyCat) {
        return SpritesManager::GetHoneyCatSpritesPackage();
    }
    if (order->isWaffleOrder) {
        return SpritesManager::GetWaffleCatSpritesPackage();
    }
    const auto boss = order->isBoss ? SpritesManager::GetCurrentCityBossSpritesPackage() : std::nullopt;
    // A boss without a package for the current city looks like a random cat.
    return boss ? *boss : TakeRandomCatSprites();
}

VisitorSpritesPackage Visitor::TakeRandomCatSprites() {
    const auto& packages = SpritesManager::GetVisitorSpritesPackages();
    int index = 0;
    do {
        index = RandomIndex(packages, Random::Decoration());
    } while (usedCats.size() < packages.size() && std::ranges::count(usedCats, index) > 0);
    usedCats.push_back(index);
    return packages.at(index);
}

int Visitor::GetSortingOrder() {
    const auto slot = std::ranges::find(visitorsOnTableMatrix, false);
    if (slot == visitorsOnTableMatrix.end()) {
        // The first free slot wins: with 0 and 2 taken, the next cat gets 1. With all three taken,
        // cats get -1, then -2, and so on, so a negative order means that no slot is held.
        return lastOutOfTableOrderIndex--;
    }
    *slot = true;
    return static_cast<int>(slot - visitorsOnTableMatrix.begin());
}

void Visitor::SetSortingOrder(int newOrder) {
    // The renderers keep their own base orders, so only the difference is added. Going from 0 to 2
    // adds 2, and from there to -1 takes off 3.
    const int shift = newOrder - std::exchange(sortingOrder, newOrder);
    spriteRenderer->order += shift;
    pawsSpriteRenderer->order += shift;
}

void Visitor::ShowFace(Sprite face) {
    if (spriteRenderer) {
        spriteRenderer->sprite = face;
    }
}

void Visitor::HideOrderBubble() {
    bubbleTypeSpriteRenderer->object().Parent()->SetActive(false);
    orderCounterText->object().SetActive(false);
}

void Visitor::HidePaws() {
    pawsSpriteRenderer->object().SetActive(false);
}

void Visitor::CreateOrderCounterText() {
    orderCounterText = Object::Instantiate(OrderCounterText, "OrderCounterText", Object::Find("BarCanvas")).Get<Text>();
    PlaceOrderCounterText();
    ShowOrderCount(order->GetFirstValue());
}

void Visitor::PlaceOrderCounterText() {
    orderCounterText->object().SetPosition(orderCounterTextPlace->Position());
    // Stays off until Appear turns it on after the entrance.
    orderCounterText->SetEnabled(false);
}

Routine Visitor::Appear() {
    co_await WaitInstructions::WaitInitAnimation;
    // A cat that began to leave during its entrance keeps its counter off.
    orderCounterText->SetEnabled(!isAwaiting);
}

void Visitor::ShowOrderCount(int count) {
    // More meals may land than the cat wanted, and the label then stays at 0.
    shownCount = std::max(count, 0);
    orderCounterText->text = std::to_string(shownCount);
}

void Visitor::DecrementOrderCounter() {
    SoundSystem::instance->PlaySound(Sound::Click);
    ShowOrderCount(shownCount - 1);
}

// The label counts the meals that land, but a pass may feed a cat with meals that flew to its neighbour.
void Visitor::CorrectOrderCounter() {
    // The order of the tests matters: while a meal is in flight the flag stays set, so the last
    // landing still makes the correction. A cat wanting 6 that is fed 4 while two meals are in
    // flight shows 5, then 4, and at once 2.
    if (mealsInFlight == 0 && std::exchange(wasFedSinceCorrection, false)) {
        ShowOrderCount(order->GetFirstValue());
    }
}

bool Visitor::isNeeds(SimpleMarkType type) const {
    return order->Contains(type);
}

bool Visitor::isFed() const {
    return !order || order->isCompleted();
}

bool Visitor::Feed(OrderPair& meal) {
    if (order) {
        const bool wasTaken = order->Fulfill(meal);
        // Has to come before wasFedAtLeastOne is updated: the achievement is for an order that is
        // complete although no earlier call fed this cat.
        if (!wasFedAtLeastOne && order->isCompleted() && !order->isCakeOrder) {
            AchievementsSystem::instance->OpenAchievement(AchievementType::FastFeed);
        }
        wasFedAtLeastOne = wasFedAtLeastOne || wasTaken;
        wasFedSinceCorrection = true;
        CorrectOrderCounter();
    }
    if (isFed()) {
        ForceLeave();
    }
    return isFed();
}

void Visitor::ForceLeave() {
    // Setting the flag first makes a repeated call do nothing, so a cat is not counted as fed
    // twice.
    if (!std::exchange(isAwaiting, true)) {
        leave = StartRoutine(Leave());
    }
}

Routine Visitor::Leave() {
    // A cat without a slot has none to free, and its negative order would make at() throw.
    if (sortingOrder >= 0) {
        visitorsOnTableMatrix.at(sortingOrder) = false;
    }
    const int fedCount = Preferences::Increment("VisitorsFedCount");
    DailyTasksManager::instance->RegisterFeedCats();
    if (fedCount == AchievementsSystem::instance->settings.CatFeedCount) {
        AchievementsSystem::instance->OpenAchievement(AchievementType::CatsFeed);
    }

    // The order can be complete while its food is still in the air, and the counter and plate have
    // yet to react to the landing.
    while (AwaitingFlyingMeal) {
        co_await NextFrame();
    }
    orderCounterText->SetEnabled(false);
    // The farewell must fill the wait exactly, whatever this cat's own pace.
    animator->SetSpeed(1);
    animator->SetTrigger("Joy");
    co_await WaitInstructions::WaitLeaveAnimation;

    if (plate && needToBeDeactivatedAfterLeave) {
        plate->object().SetActive(false);
    }
    OnVisitorLeft.Raise(*this);
}

Vec2 Visitor::GetPositionForFlyingFood() const {
    // Needs a plate, so a cat seated without one must not be asked.
    return plate->aimForFlyingFood->Position();
}

void Visitor::AwaitFlyingMeal(Object& meal) {
    AwaitingFlyingMeal = meal;
    ++mealsInFlight;
}

void Visitor::OnFlyingFoodReachedAction(Object& meal, SimpleMarkType type) {
    --mealsInFlight;
    // An earlier meal that lands leaves the pointer set, so the leave goes on waiting for the one
    // sent last.
    if (AwaitingFlyingMeal == &meal) {
        AwaitingFlyingMeal = nullptr;
    }
    DecrementOrderCounter();
    CorrectOrderCounter();
    if (plate) {
        // The first food to land stays in the picture; later ones only play the animation and the
        // effect.
        if (!plate->isCrowded) {
            plate->Crowd(type, order->isBoss);
        }
        plate->PlayAnim();
        EffectManager::instance->ShowPlateEffect(GetPositionForFlyingFood(), type);
    }
    FeedAnimate();
}

void Visitor::FeedAnimate() {
    // Meals that land while the cat is still chewing do not restart the animation, and a leaving
    // cat no longer starts it.
    if (!isAwaiting && Time::Now() >= feedAnimationEnd) {
        feedAnimationEnd = Time::Now() + WaitInstructions::WaitFeedAnimation.seconds;
        // A Sad still pending must not play after the cat has eaten.
        animator->ResetTrigger("Sad");
        animator->SetTrigger("Feed");
    }
}

void Visitor::SadAnimate() {
    animator->SetTrigger("Sad");
}

void Visitor::OnDisable() {
    // The counter lives under the bar's canvas, not under the cat, so it has to be hidden
    // separately. There is none before Inititalize.
    if (orderCounterText) {
        orderCounterText->object().SetActive(false);
    }
}

void Visitor::OnDestroy() {
    // Clears the state of all cats, so one must not be destroyed while others are still to be
    // seated or to leave.
    usedCats.clear();
    visitorsOnTableMatrix = {};
}

} // namespace purrlark
