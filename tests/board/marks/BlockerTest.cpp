/*
 * Checks the pieces and layers that get in the way of a match: boxes, fodder, ice, chains,
 * bubbles, waffles, yogurt and honey. Each test sketches a small board, strikes chosen cells with
 * Hit or makes one match, and compares the food eaten, the score, the sprites or the tiles. Order
 * and LayUnder only edit the settings, so they have to be called before Open. The last test leaves
 * the blockers aside and samples the random choice of piece types.
 */
#include "board/level/Level.h"
#include "board/marks/MarkCollection.h"
#include "board/marks/SubMark.h"
#include "board/table/TileSystem.h"
#include "engine/core/Enum.h"
#include "engine/render/SpriteRenderer.h"
#include "support/SketchedLevelTest.h"

namespace purrlark {
namespace {

using enum SimpleMarkType;

class BlockerTest : public SketchedLevelTest {
protected:
    void Order(SimpleMarkType food) { settings.orderPairs = {{food, FishOrdered}}; }

    void LayUnder(SimpleMarkType type, int cell, int length = 1) {
        // A negative type puts the layer under the pieces instead of making a piece of it. Cells
        // are numbered row by row, nine to a row, so cell 0 with length 3 covers the first three
        // cells of the top row, and cell 9 is the first of the second row.
        settings.customTypeMarkIndexes.push_back({.Index = cell, .Type = -ToIndex(type), .Length = length});
    }

    void Hit(Place place) {
        // Lets the board come to rest first, so that the paw strikes the piece that stays at this
        // place and not one passing through.
        Run("until settled");
        Boost(BonusType::Paw, place);
    }

    static RuleTile TileAt(Place place) {
        // The spread layer is read from the last tilemap. A cell without a tile there gives a
        // default RuleTile, which is what HasSpreadTile compares with.
        const Tilemap& map = *TileSystem::instance->tilemaps.back().tilemap;
        return map.GetTile(map.WorldToCell(PieceAt(place).Position()));
    }
    static bool HasSpreadTile(Place place) { return TileAt(place) != RuleTile(); }
};

TEST_F(BlockerTest, ABoxTakesTwoHitsAndALightBoxOne) {
    Order(Box);
    Open("B L", {8, 0});
    const SimpleMark& box = PieceAt({8, 0});
    Hit({8, 0});
    // The reference still names the same piece, because the first hit takes one life and does not
    // remove the box.
    EXPECT_EQ(box.lifes, 1);
    EXPECT_EQ(Score(), 0);
    Hit({8, 0});
    EXPECT_EQ(FoodEaten(), 1);
    Hit({8, 1});
    EXPECT_FALSE(level().markCollection->HasType(LightBox));
}

TEST_F(BlockerTest, FodderPaysAtEveryThirdFeedAndNeverMoves) {
    Order(Fodder);
    Open("F", {4, 0});
    // The third and the sixth hit each pay 3 at once, and the hits between them pay nothing.
    for (const int eaten : {0, 0, 3, 3, 3, 6}) {
        Hit({4, 0});
        EXPECT_EQ(FoodEaten(), eaten);
    }
    EXPECT_EQ(Score(), 60);
    // Empties the cell below the fodder, which any loose piece would then fall into.
    Hit({5, 0});
    Run("until settled");
    EXPECT_EQ(PieceAt({4, 0}).type, Fodder);
}

TEST_F(BlockerTest, OnlyAFallOfThreeCellsBreaksIce) {
    const struct {
        const char* name;
        const char* sketch;
        const char* move;
        bool breaks;
    } falls[] = {
        {"three cells onto it", ". / f / f / . f / u^", "swipe 7 1 7 0", true},
        {"three cells, itself", "u^ / f / f / . f", "swipe 7 1 7 0", true},
        {"two cells onto it", ". / . / f f / f . f / u^", "swipe 7 2 7 1", false},
    };
    // In the first two sketches the swipe completes a column of three fish, so what lies above
    // drops three cells. In the last one it completes a square of two by two, and the drop is only
    // two cells.
    for (const auto& fall : falls) {
        SCOPED_TRACE(fall.name);
        Open(fall.sketch, {4, 0});
        Run(fall.move);
        Run("until settled");
        EXPECT_EQ(level().markCollection->MarksWhich(&SimpleMark::isBreakable).empty(), fall.breaks);
    }
}

TEST_F(BlockerTest, ASpecialKeepsItsSignUnderIceAndInABubble) {
    // After the letter of the food comes the sign of the special: a bar for vertical, a minus for
    // horizontal, a plus for both and a star for a bomb. A caret adds ice and an o adds a bubble.
    Open("f|^ c*o m- y+^o", {4, 0});
    const struct {
        int col;
        const char* sprite;
    } pieces[] = {{0, "pieces/fish_vertical_ice"},
                  {1, "pieces/cheese_bomb_bubble"},
                  {2, "pieces/meat_horizontal"},
                  {3, "pieces/yogurt_both_bubble"}};
    for (const auto& piece : pieces) {
        const Sprite shown = PieceAt({4, piece.col}).spriteRenderer->sprite;
        // Without this check a sprite name could be put together as expected and still have no
        // picture behind it.
        EXPECT_TRUE(Sprite::Exists(piece.sprite)) << piece.sprite;
        EXPECT_EQ(shown.Name(), piece.sprite);
    }
}

// The chain is drawn over the whole piece, and would hide the heads of the arrows.
TEST_F(BlockerTest, AChainedLineSpecialShowsItsArrowsOverTheChainUntilItIsFree) {
    Open("f|# c-# m+# y*# b#", {4, 0});
    const auto renderer = [](int col, std::string_view name) {
        return PieceAt({4, col}).object().FindChild(name)->Get<SpriteRenderer>();
    };
    const struct {
        int col;
        const char* arrows;
    } pieces[] = {
        {0, "pieces/arrows_vertical"}, {1, "pieces/arrows_horizontal"}, {2, "pieces/arrows_both"}, {3, ""}, {4, ""}};
    for (const auto& piece : pieces) {
        SCOPED_TRACE(piece.col);
        const SpriteRenderer* chain = renderer(piece.col, "chainSprite");
        const SpriteRenderer* arrows = renderer(piece.col, "chainArrows");
        EXPECT_TRUE(chain->IsEnabled());
        // An empty string in the table means that the piece has no arrows, as with the bomb and
        // the plain piece, and its renderer then has to hold an empty sprite.
        EXPECT_EQ(arrows->sprite, *piece.arrows ? Sprite(piece.arrows) : Sprite());
        EXPECT_TRUE(!*piece.arrows || Sprite::Exists(piece.arrows)) << piece.arrows;
        EXPECT_GT(arrows->order, chain->order);
    }
    Hit({4, 0});
    EXPECT_FALSE(PieceAt({4, 0}).isChained);
    EXPECT_FALSE(renderer(0, "chainSprite")->IsEnabled());
    EXPECT_FALSE(renderer(0, "chainArrows")->sprite);
}

TEST_F(BlockerTest, ABubbleRisesThroughFreedCellsAndPopsAtTheTop) {
    Open("fo", {2, 0});
    const SimpleMark& bubble = PieceAt({2, 0});
    // Clearing the cell below must not let the bubble fall, while each cell cleared above lets it
    // rise by one. Comparing addresses proves that it is the same piece and not a new one.
    Hit({3, 0});
    EXPECT_EQ(&PieceAt({2, 0}), &bubble);
    Hit({1, 0});
    EXPECT_EQ(&PieceAt({1, 0}), &bubble);
    Hit({0, 0});
    Run("until settled");
    EXPECT_FALSE(level().markCollection->hasBubbledMarks());
    EXPECT_GE(FoodEaten(), 1);
    EXPECT_EQ(level().markCollection->Count(), 81);
}

TEST_F(BlockerTest, AWaffleGoesWithItsPieceButNotFromUnderAChainOrABox) {
    Order(Waffle);
    LayUnder(Waffle, 0, 3);
    LayUnder(Waffle, 9);
    Open("f# f . f / L");
    Move("swipe 0 3 0 2");
    // Four waffles are laid. The chained fish loses only its chain and the light box only itself,
    // so the waffles under those two stay and the other two cells of the match pay.
    EXPECT_EQ(FoodEaten(), 2);
}

TEST_F(BlockerTest, YogurtFeedsFromItsPuddleAndRenewsOneThatItDiesOn) {
    Order(Yogurt);
    LayUnder(Yogurt, 0);
    Open("y y . y");
    Move("swipe 0 3 0 2");
    // Three yogurts are matched, but only the puddle under cell 0 counts as eaten. That cell then
    // gets a new puddle, along with the two beside it.
    EXPECT_EQ(FoodEaten(), 1);
    Run("until settled");
    for (const int col : {0, 1, 2}) {
        EXPECT_EQ(PieceAt({0, col}).subType(), Yogurt);
        EXPECT_TRUE(HasSpreadTile({0, col}));
    }
    Hit({0, 1});
    EXPECT_EQ(FoodEaten(), 2);
}

// Honey under every cell leaves the pool of layers nothing spare for the yogurt.
TEST_F(BlockerTest, YogurtLaidOnHoneyCoversItUntilEaten) {
    Order(Yogurt);
    LayUnder(Honey, 0, 81);
    Open("y y . y");
    Move("swipe 0 3 0 2");
    Run("until settled");
    for (const int col : {0, 1, 2}) {
        EXPECT_EQ(PieceAt({0, col}).subType(), Yogurt);
        EXPECT_EQ(TileAt({0, col}), PieceAt({0, col}).GetSub()->yogurtTile);
    }
    Hit({0, 1});
    Run("wait 0.5");
    // The first yogurt eaten is the one just struck, so laying the three over the honey has
    // counted for nothing. The honey underneath comes back with its own tile.
    EXPECT_EQ(FoodEaten(), 1);
    EXPECT_EQ(PieceAt({0, 1}).subType(), Honey);
    EXPECT_EQ(TileAt({0, 1}), PieceAt({0, 1}).GetSub()->honeyTile);
}

TEST_F(BlockerTest, HoneySpreadsOverAMatchThatTouchesIt) {
    Order(Honey);
    LayUnder(Honey, 0);
    Open("f f . f / . L");
    Move("swipe 0 3 0 2");
    // The match covers three cells, and the first already has honey, so only the other two are
    // new.
    EXPECT_EQ(FoodEaten(), 2);
    EXPECT_EQ(Score(), 40);
}

TEST_F(BlockerTest, DrawsFollowTheModifiersAndAlwaysEnd) {
    settings.usingMarks = {{.type = Fish}, {.type = Meat, .probabilityModifier = 25}, {Milk, 0}};
    Open("");
    SimpleMark& piece = PieceAt({0, 0});
    std::array<int, SimpleMarkTypeCount> drawn{};
    for (int draw = 0; draw < 5000; ++draw) {
        piece.SetRandomType(true);
        ++drawn.at(ToIndex(piece.type));
    }
    // The weights are shared out as 25 / (100 + 25), a fifth of 5000 draws. The tolerance of 100
    // is about three and a half standard deviations, so a fair draw rarely falls outside it.
    EXPECT_NEAR(drawn[ToIndex(Meat)], 1000, 100);
    EXPECT_EQ(drawn[ToIndex(Milk)], 0);

    const SimpleMark::TypeList likeItsNeighbor{piece.neighbors.Right->type};
    const SimpleMark::TypeList noFood{Box};
    for (int draw = 0; draw < 20; ++draw) {
        // Nothing is asserted here: the point is that the call returns, even though the list holds
        // only the type of the neighbor on the right.
        piece.ChangeType(None, true, true, &likeItsNeighbor);
    }
    EXPECT_FALSE(piece.SetComboExtraType(true, &noFood));
}

} // namespace
} // namespace purrlark
