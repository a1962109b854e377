/*
 * Checks small helpers: order statistics against an already sorted copy, the breaking of ties, the
 * splitting of names into words, and CSV columns found by header name.
 */
#include <gmock/gmock.h>

#include "data/utilities/CSVParser.h"
#include "data/utilities/ExtensionsString.h"
#include "data/utilities/ListExtensions.h"
#include "data/utilities/MyMath.h"
#include "engine/storage/DataError.h"

namespace purrlark {
namespace {

TEST(Utilities, OrderStatisticsAgreeWithSorting) {
    const std::vector<int> sorted{1, 2, 2, 3, 5, 8, 8, 9};
    std::vector<int> list = sorted;
    for (int n = 0; n < std::ssize(sorted); ++n) {
        Shuffle(list);
        EXPECT_EQ(NthOrderStatistic(list, n), sorted[n]);
    }
    // With eight values the middle pair is 3 and 5, and the lower one is expected, not their mean
    // of 4.
    EXPECT_EQ(Median(list), 3);
    list.clear();
    EXPECT_THROW(Median(list), std::out_of_range);
}

TEST(Utilities, BreakTiesAsDocumented) {
    // Ties go to the even multiple: 2.5 steps become 2, and 7.5 / 5 = 1.5 steps become 2, giving
    // 10.
    EXPECT_EQ(Snap(2.5f, 1), 2);
    EXPECT_EQ(Snap(7.5f, 5), 10);
    EXPECT_EQ(NotInRange(5, 10, 0), 10);
    EXPECT_EQ(NotInRange(4.9f, 0.0f, 10.0f), 0);
    EXPECT_EQ(ToCamelCase("HTMLParserTest"), "HTML Parser Test");
}

TEST(Utilities, ReadsColumnsByName) {
    EXPECT_EQ(CSVParser::ReadFloatDictionary("level", "share", "share,level\r\n0.5,1\r\n\r\n2,7\r\n"),
              (std::map<int, float>{{1, 0.5f}, {7, 2.0f}}));
    // The key 1 stands in two rows, which must throw and not let one value replace the other.
    EXPECT_THROW(CSVParser::ReadIntDictionary("a", "b", "a,b\n1,2\n1,3"), DataError);
    EXPECT_THROW(CSVParser::ReadIntList("a", "a\n1x"), DataError);
}

} // namespace
} // namespace purrlark
