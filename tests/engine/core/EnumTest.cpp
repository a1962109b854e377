#include "engine/core/Enum.h"

#include <gtest/gtest.h>

namespace purrlark {
namespace {

enum class Pet { None = -1, Cat, Cat2 = 60 };

// The names are read from the compiler's own spelling, which a new compiler may change.
TEST(EnumTest, KnowsMembersByName) {
    EXPECT_EQ(EnumValues<Pet>(), (std::vector{Pet::None, Pet::Cat, Pet::Cat2}));
    EXPECT_EQ(EnumName(Pet::Cat2), "Cat2");
    EXPECT_EQ(EnumName(static_cast<Pet>(5)), "");
    EXPECT_EQ(EnumName(static_cast<Pet>(5000)), "");
    EXPECT_EQ(ParseEnum<Pet>("None"), Pet::None);
    EXPECT_EQ(ParseEnum<Pet>(""), std::nullopt);
}

} // namespace
} // namespace purrlark
