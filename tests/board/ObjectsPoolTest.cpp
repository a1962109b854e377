/*
 * Checks the pool's order of reuse and its growth, using a pool of two that starts out fixed in
 * size.
 */
#include "board/ObjectsPool.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace purrlark {
namespace {

TEST(ObjectsPoolTest, HandsOutTheFirstFreeCopyAndGrowsOnlyIfAllowed) {
    World world;
    ObjectsPool pool([](Object&) {}, 2, false, nullptr, "Cell_");
    Object* first = pool.GetObject(true);
    EXPECT_EQ(pool.GetObject(true)->name, "Cell_1");
    EXPECT_EQ(pool.GetObject(true), nullptr);

    // Deactivating a copy is what frees it; there is no separate call to return it.
    first->SetActive(false);
    EXPECT_EQ(pool.GetObject(true), first);

    pool.Expandable = true;
    EXPECT_FALSE(pool.GetObject(false)->IsActive());
    EXPECT_EQ(pool.GetObject(true), &pool[2]);
    EXPECT_EQ(pool.Count(), 3);
}

} // namespace
} // namespace purrlark
