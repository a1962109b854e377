#pragma once

#include <algorithm>

#include "data/types/SimpleMarkType.h"
#include "engine/storage/Record.h"

namespace purrlark {

/// So much of one food: an order line in a level file, or a meal handed to a visitor.
struct OrderPair {
    SimpleMarkType Type = SimpleMarkType::Brocolli;
    int Count = 0;
    /// On an order's first line, the number of lines that it spans. The flags too are read only from a first line.
    int Length = 1;
    bool isBoss = false;
    bool isInvert = false;
    bool isBusinessCat = false;

    OrderPair() = default;
    OrderPair(SimpleMarkType type, int count, bool boss = false, bool invert = false, bool businessCat = false)
        : Type(type), Count(count), isBoss(boss), isInvert(invert), isBusinessCat(businessCat) {}

    bool operator==(const OrderPair&) const = default;

    bool isHoneyCat() const { return Type == SimpleMarkType::Honey; }
    bool isCakeOrder() const { return Type == SimpleMarkType::Cake; }
    bool isWafflesOrder() const { return Type == SimpleMarkType::Waffle; }

    /// Takes up to `count` out of it, and returns how many that was.
    int Take(int count) {
        const int taken = std::min(count, Count);
        Count -= taken;
        return taken;
    }

    void Fields(Archive& archive) {
        archive.Field("Type", Type);
        // Far above any order of ours, and far below where the bar's sums would overflow.
        PURRLARK_BOUNDED(archive, Count, 1, 9999);
        // No order has more lines than there are foods. Only a first line's counts, and 0 spans one, as 1 does.
        PURRLARK_BOUNDED(archive, Length, 0, SimpleMarkTypeCount);
        PURRLARK_FIELDS(archive, isBoss, isInvert, isBusinessCat);
    }
};

} // namespace purrlark
