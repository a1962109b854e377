#pragma once

#include <span>
#include <vector>

#include "gameplay/bar/OrderPair.h"

namespace purrlark {

/// What one visiting cat still wants.
class Order {
public:
    /// Any of a boss's foods counts against its first.
    bool isBoss = false;
    /// Its visitor shows no bubble, counter or plate.
    bool isInvertOrder = false;
    bool isBusinessCat = false;
    bool isHoneyCat = false;
    SimpleMarkType firstType = SimpleMarkType::None;
    int startFirstCount = 0;
    bool isCakeOrder = false;
    bool isWaffleOrder = false;

    /// Neither takes the lines' flags. There must be at least one line.
    explicit Order(const OrderPair& pair);
    explicit Order(std::span<const OrderPair> pairs);

    /// A food that is already wanted keeps its count.
    void Add(const OrderPair& pair);

    /// Takes what it needs out of the meal. False when it does not want that food.
    bool Fulfill(OrderPair& meal);

    /// The foods still wanted, in the order added.
    int Count() const { return static_cast<int>(data.size()); }
    OrderPair operator[](int index) const { return data.at(index); }
    std::vector<SimpleMarkType> GetTypes() const;
    bool Contains(SimpleMarkType type) const;
    bool isCompleted() const { return data.empty(); }

    SimpleMarkType GetFirstType() const { return firstType; }
    /// What is left of the first food; once that is done, of the next one still wanted. Zero when complete.
    int GetFirstValue() const { return data.empty() ? 0 : data.front().Count; }

private:
    std::vector<OrderPair> data;
};

} // namespace purrlark
