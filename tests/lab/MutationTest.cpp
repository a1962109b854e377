/*
 * Spoils a small document with one extreme value at a time and counts where that value has landed.
 * The declared document supplies the fields and the shape of list elements, and a callback decides
 * whether a spoilt text can still be read.
 */
#include <gmock/gmock.h>

#include "engine/storage/Json.h"
#include "lab/abuse/Mutation.h"

namespace purrlark {
namespace {

// A field that the file leaves out is spoilt too, and one whose value reading refuses is left as it was.
TEST(Mutation, SetsEveryDeclaredNumberThatReadingTakes) {
    const Json declared = ParseJson(R"({"speed": 1.0, "name": "", "orders": [{"count": 1, "cells": []}]})", "declared");
    // Refuses any speed that is not above zero, so -5 is turned down for that field and 1e9 is
    // taken.
    const auto takesNoSlowness = [](const std::string& text) {
        return ParseJson(text, "spoilt").value("speed", 1.0) > 0;
    };
    for (const Json& value : {Json(-5), Json(1e9)}) {
        RandomSource random(7);
        const Mutation mutation = Mutation::EveryNumberAt(R"({"name": "Tom", "orders": [{"count": 3}, {"count": 4}]})",
                                                          declared, value, random, takesNoSlowness);
        const Json spoilt = ParseJson(mutation.text, "spoilt");
        const Json& orders = spoilt.at("orders");
        ASSERT_EQ(orders.size(), 2);
        // Of the two orders just one has its count replaced, and just one gains cells, which the
        // input lacks.
        EXPECT_EQ(std::ranges::count_if(orders, [&](const Json& order) { return order.at("count") == value; }), 1);
        EXPECT_EQ(std::ranges::count_if(
                      orders, [&](const Json& order) { return order.value("cells", Json()) == Json::array({value}); }),
                  1);
        EXPECT_EQ(spoilt.at("name"), "Tom");
        EXPECT_EQ(spoilt.contains("speed"), value > 0);
        // With 1e9 the faults are speed, one count and one cells, which makes 3. With -5 the speed
        // is refused, which leaves 2.
        EXPECT_EQ(mutation.faults, value > 0 ? 3 : 2);
    }
}

} // namespace
} // namespace purrlark
