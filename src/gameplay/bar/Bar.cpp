/*
 * Runs the table of visitors: it creates a cat for each order, seats as many as there is room for,
 * and hands out food. Each order is shared between the bar and its visitor, so the totals here
 * follow what the cats eat. Initialize must run first. After that, each visitor's OnVisitorLeft
 * event frees a seat for the next in line, and the bar is complete when an event leaves the table
 * empty.
 */
#include "gameplay/bar/Bar.h"

#include <algorithm>
#include <cmath>

#include "board/level/Level.h"
#include "board/marks/SimpleMark.h"
#include "data/utilities/ListExtensions.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "gameplay/bar/Plate.h"
#include "gameplay/bar/Visitor.h"
#include "gameplay/score/ScoreManager.h"
#include "interface/level/BossBubble.h"
#include "interface/sound/SoundSystem.h"
#include "services/achievements/AchievementsSystem.h"

namespace purrlark {
namespace {

constexpr int FeedingsForAchievement = 3;

bool HasProgressBar(const Order& order) {
    return order.isBoss || order.isHoneyCat;
}

} // namespace

void Bar::Initialize(BarInitData data) {
    setup = std::move(data);
    // Static, so it would otherwise carry over from the level before.
    Visitor::lastOutOfTableOrderIndex = -1;

    // The first order picks the prefab for the whole level, with boss going before cake. There
    // must be at least one order.
    const Order& first = setup.orders.at(0);
    const Template& prefab = first.isBoss        ? setup.bossPrefab
                             : first.isCakeOrder ? setup.birthdayPrefab
                                                 : setup.visitorPrefab;
    for (const Order& order : setup.orders) {
        // The visitors work on these copies, and those in setup keep their starting values.
        orders.push_back(std::make_shared<Order>(order));
        FoodOrderCountOnStart += order.startFirstCount;

        Object& cat = Object::Instantiate(prefab, fmt::format("Visitor_{}", visitors.size()));
        cat.SetActive(false);
        visitors.emplace_back(cat.Get<Visitor>())->OnVisitorLeft.Add(this, &Bar::OnVisitorLeft);
    }

    // With 5 orders and a table for 3, three are seated and two wait.
    const auto seatCount = std::min(visitors.size(), static_cast<std::size_t>(setup.visitorsOnTableCount));
    for (std::size_t seat = 0; seat < seatCount; ++seat) {
        Seat(*setup.visitorsPositions.at(seat), *setup.plates.at(seat));
    }
    if (seatCount == 1) {
        SeatLoneVisitor();
    }
}

void Bar::Seat(const Object& place, Plate& plate) {
    // One index serves both lists, so visitors and orders must stay parallel.
    Visitor& visitor = *visitorsOnTable.emplace_back(visitors[lastVisitorIndex]);
    visitor.object().SetParent(place.Parent());
    visitor.object().SetPosition(place.Position());
    visitor.object().SetActive(true);
    visitor.Inititalize(orders[lastVisitorIndex], &plate, std::nullopt);
    ++lastVisitorIndex;
    // Counts those still waiting, without the one just seated: of 5, two remain after the third.
    setup.level->scoreManager->UpdateVisitors(static_cast<int>(visitors.size() - lastVisitorIndex));
}

void Bar::SeatLoneVisitor() {
    if (Object* waitingSign = Object::Find("VisitorsTable")) {
        waitingSign->SetActive(false);
    }
    Visitor& visitor = *visitorsOnTable.front();
    if (HasProgressBar(*visitor.order)) {
        setup.bossProgressBar->object().SetActive(true);
        UpdateBossProgressBar();
        setup.bossBubble->Activate(*visitor.order);
    }
    visitor.object().SetPosition(setup.visitorsPositions.at(1)->Position());
    visitor.PlaceOrderCounterText();
    Object& plate = visitor.plate->object();
    plate.SetPosition({0, plate.Position().y});
}

// The next visitor takes the leaver's place and plate but joins the end of visitorsOnTable, so it
// is fed after those already seated. Someone new is seated before the table is checked, so an
// empty table means that nobody is waiting either.
void Bar::OnVisitorLeft(Visitor& sender) {
    std::erase(visitorsOnTable, &sender);
    if (lastVisitorIndex < visitors.size()) {
        Seat(sender.object(), *sender.plate);
    }
    hasEveryoneLeft = visitorsOnTable.empty();
    if (hasEveryoneLeft) {
        setup.bossBubble->object().SetActive(false);
    }
    // Comes last, since the seating above still reads the sender's place and plate.
    if (sender.needToBeDeactivatedAfterLeave) {
        sender.object().SetActive(false);
    }
}

bool Bar::isAwaitingFlyingMeals() const {
    return std::ranges::any_of(visitorsOnTable, &Visitor::isAwaiting);
}

void Bar::UpdateBossProgressBar() {
    // Only a lone visitor has the bar, so index 0 is the right one. With 10 left of 40 it fills to
    // 0.75 and reads "30/40".
    const Order& order = *visitorsOnTable.at(0)->order;
    const int left = order.GetFirstValue();
    const int total = order.startFirstCount;
    setup.bossProgressBar->SetValue(1 - static_cast<float>(left) / static_cast<float>(total));
    setup.bossProgressBarText->text = fmt::format("{}/{}", total - left, total);
}

void Bar::FeedVisitors(const ScoreContainer& container) {
    FeedVisitors(container.ToOrderPairs());
}

// Taken by value, because the visitors use up the counts. Each food goes along the table in order
// until none of it is left.
void Bar::FeedVisitors(std::vector<OrderPair> meal) {
    int feedings = 0;
    bool hasAnyFinished = false;
    for (OrderPair& food : meal) {
        for (const auto& visitor : visitorsOnTable) {
            if (food.Count <= 0 || !visitor->isNeeds(food.Type)) {
                continue;
            }
            // Counts pairs of food and visitor, so a cat that takes two foods counts twice.
            // Testing for equality opens the achievement at most once per call.
            if (++feedings == FeedingsForAchievement && !visitor->order->isBoss) {
                AchievementsSystem::instance->OpenAchievement(AchievementType::ThreeCatsSimult);
            }
            hasAnyFinished |= visitor->Feed(food);
            if (HasProgressBar(*visitor->order)) {
                UpdateBossProgressBar();
            }
        }
    }
    if (feedings > 0) {
        SoundSystem::instance->PlaySound(hasAnyFinished ? Sound::CatJoy : Sound::CatPleasant);
    }
}

void Bar::ForceFeedAllVisitors() {
    // Drops those still waiting, and with the index at the end OnVisitorLeft seats nobody new. The
    // walk below goes over this copy because a leave that ends erases from visitorsOnTable.
    visitors = visitorsOnTable;
    lastVisitorIndex = visitors.size();
    setup.level->scoreManager->UpdateVisitors(0);
    std::ranges::for_each(visitors, &Visitor::ForceLeave);
}

void Bar::SadAllVisitors() {
    std::ranges::for_each(visitorsOnTable, &Visitor::SadAnimate);
    SoundSystem::instance->PlaySoundUnscaled(Sound::CatSad);
}

void Bar::JoyAllVisitorsWithCrowdedPlates() {
    for (const auto& visitor : visitorsOnTable) {
        if (visitor->order->isInvertOrder || visitor->plate->isCrowded) {
            visitor->FeedAnimate();
        }
    }
}

std::vector<SimpleMarkType> Bar::GetOrderTypes() const {
    std::vector<SimpleMarkType> types;
    for (const auto& visitor : visitorsOnTable) {
        std::ranges::copy(visitor->order->GetTypes(), std::back_inserter(types));
    }
    return types;
}

// Counts waiting orders too, unlike GetOrderTypes, which asks only the seated visitors.
int Bar::GetOrderFoodLeftCount() const {
    int left = 0;
    for (const auto& order : orders) {
        left += order->GetFirstValue();
    }
    return left;
}

float Bar::CalculateOrderCompletionValue() const {
    // With 30 at the start and 10 left, the share eaten is 0.6667 and becomes 0.67. The starting
    // count must not be zero.
    const double shareLeft = static_cast<double>(GetOrderFoodLeftCount()) / FoodOrderCountOnStart;
    return static_cast<float>(std::nearbyint((1 - shareLeft) * 100) / 100);
}

SimpleMark& Bar::FindBestMarkForVisitors(const std::vector<SimpleMark*>& marks) const {
    const auto wanted = GetOrderTypes();
    // The order of marks decides, not that of the table.
    const auto best = std::ranges::find_first_of(marks, wanted, {}, &SimpleMark::type);
    return best != marks.end() ? **best : *RandomElement(marks);
}

} // namespace purrlark
