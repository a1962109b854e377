/*
 * Keeps what a visitor still wants as one line per food, in the order added. Both constructors go
 * through Add, which skips a repeated food, and Fulfill shrinks the lines until none is left,
 * which is what completes the order.
 */
#include "gameplay/bar/Order.h"

#include <algorithm>
#include <stdexcept>

namespace purrlark {

Order::Order(const OrderPair& pair) : Order(std::span(&pair, 1)) {}

Order::Order(std::span<const OrderPair> pairs) {
    if (pairs.empty()) {
        throw std::invalid_argument("An order needs at least one line");
    }
    firstType = pairs.front().Type;
    startFirstCount = pairs.front().Count;
    for (const OrderPair& pair : pairs) {
        Add(pair);
    }
}

void Order::Add(const OrderPair& pair) {
    if (!Contains(pair.Type)) {
        data.emplace_back(pair.Type, pair.Count);
    }
}

bool Order::Fulfill(OrderPair& meal) {
    if (!Contains(meal.Type)) {
        return false;
    }
    const auto entry = isBoss ? data.begin() : std::ranges::find(data, meal.Type, &OrderPair::Type);
    // Take gives no more than the line asks, so the surplus stays in the meal: a line of 3 fed
    // from a meal of 5 leaves 2 in it.
    entry->Count -= meal.Take(entry->Count);
    if (entry->Count <= 0) {
        // A boss is done when its first line is, so the other lines go with it.
        data.erase(entry, isBoss ? data.end() : entry + 1);
    }
    return true;
}

std::vector<SimpleMarkType> Order::GetTypes() const {
    std::vector<SimpleMarkType> types;
    std::ranges::transform(data, std::back_inserter(types), &OrderPair::Type);
    return types;
}

bool Order::Contains(SimpleMarkType type) const {
    return std::ranges::find(data, type, &OrderPair::Type) != data.end();
}

} // namespace purrlark
