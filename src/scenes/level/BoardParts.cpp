/*
 * Defines the templates that a board is stamped from: functions that take a bare object and give
 * it its colliders, layer and looks. MakeBoardTemplates hands them over without running any, so
 * objects take shape when a template is called. Box sizes are in rows and are scaled by rowSize,
 * so DataManager::instance must be set before a template with a box, or BuildTileSystem, runs.
 * Cells and sub-marks name a tile map layer, and BuildTileSystem makes the maps for those two
 * layers.
 */
#include "scenes/level/BoardParts.h"

#include "board/marks/SubMark.h"
#include "board/table/AutoSetTile.h"
#include "board/table/PlatformMark.h"
#include "board/table/Portal.h"
#include "board/table/Table.h"
#include "data/DataManager.h"
#include "data/LayerMasks.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace purrlark {
namespace {

// From back to front: floor -50, platform -45, spread tiles -40, a sub-mark's own sprite -39,
// rails -38, walls and portals 10.
constexpr int FloorOrder = -50;
constexpr int PlatformOrder = -45;
constexpr int SubMarkOrder = -40;
constexpr int RailsOrder = SubMarkOrder + 2;
constexpr int FenceOrder = 10;

/// Adds a collider measured in rows.
void AddBox(Object& object, int layer, Vec2 size, Vec2 offset = {}, Collider::Kind kind = Collider::Kind::Trigger) {
    const float rowSize = DataManager::instance->rowSize;
    // An object has one layer, so a part that needs two, like a cell and its mask, takes a child
    // for the second.
    object.layer = layer;
    object.Add<Collider>(size * rowSize, kind, offset * rowSize);
}

void AddRightEdgeBox(Object& object, int layer) {
    // Centred on the cell's right edge, the box spans 0.4 to 0.6 rows across, and so reaches 0.1
    // into the cells on both sides.
    AddBox(object, layer, {0.2f, 0.6f}, {0.5f, 0});
}

Vec2 CellPixels() {
    return Vec2{1, 1} * (DataManager::instance->rowSize * Camera::PixelsPerUnit);
}

void BuildCell(Object& object) {
    // Built once, with the first cell, and shared by the rest.
    static const RuleTile Floor = RuleTile::Joining("board/floor", Sprite("board/cell_shade"));
    AddBox(object, Layers::Cell, {1, 1});
    object.Add<AutoSetTile>(TilemapLayer::Cells, Floor);

    Object& mask = object.AddChild("CellMask");
    AddBox(mask, Layers::CellMasks, {0.5f, 0.5f});
    // Starts disabled. The mask covers one whole cell, although the collider beside it is half a
    // cell wide.
    mask.Add<SpriteMask>(CellPixels()).SetEnabled(false);
}

/// Only a ledge at the top of its square, since pieces may enter the board just below it.
void BuildGround(Object& object) {
    // Covers y 0.25 to 0.5, flush with the top of the square. It is solid, where the other boxes
    // here are triggers.
    AddBox(object, Layers::Ground, {0.9f, 0.25f}, {0, 0.375f}, Collider::Kind::Solid);
}

/// It is probed at its cell's centre and at 0.46 rows below. It reaches no higher, or a falling piece would meet it
/// while still too far from the target to slide.
void BuildSlidePoint(Object& object) {
    // Spans y -0.48 to 0.01, which just takes in both probes.
    AddBox(object, Layers::SlidePoint, {0.1f, 0.49f}, {0, -0.235f});
    Table::SetSlideDirection(object, Direction::None);
}

void BuildWall(Object& object) {
    AddRightEdgeBox(object, Layers::Wall);
    object.Add<SpriteRenderer>(Sprite("board/wall"), FenceOrder);
}

void BuildPortal(Object& object) {
    static const AnimatorController Shimmer{
        Clip("Shimmer", 1.6f).ScaleY({{0, 1}, {0.5f, 0.92f}, {1, 1}}).Fade({{0, 1}, {0.5f, 0.85f}, {1, 1}}).Loop()};
    AddRightEdgeBox(object, Layers::Portal);
    object.Add<SpriteRenderer>(Sprite("board/portal"), FenceOrder);
    object.Add<Animator>(Shimmer);
    object.Add<Portal>();
}

/// Waffles and spills lie on the belt but under its rails, so that a covered conveyor can still be seen.
Template PlatformShowing(const std::string& spriteName) {
    // Both sprites are captured by value, so the template may outlive spriteName. Each platform
    // sprite needs a partner of the same name ending in "_rails".
    return [belt = Sprite(spriteName), rails = Sprite(spriteName + "_rails")](Object& object) {
        AddBox(object, Layers::Platform, {0.9f, 0.9f});
        object.Add<SpriteRenderer>(belt, PlatformOrder);
        object.AddChild("Rails").Add<SpriteRenderer>(rails, RailsOrder);
        object.Add<PlatformMark>();
    };
}

void BuildPlaceHolder(Object& object) {
    object.tag = "PlaceHolder";
    AddBox(object, Layers::Marks, {0.5f, 0.5f});
}

} // namespace

BoardTemplates MakeBoardTemplates() {
    return {
        .cell = BuildCell,
        .ground = BuildGround,
        .spawnPoint =
            [](Object& object) {
                AddBox(object, Layers::SpawnPoint, {0.5f, 0.5f});
            },
        .slidePoint = BuildSlidePoint,
        .wall = BuildWall,
        .portal = BuildPortal,
        .platforms = {PlatformShowing("board/platform"), PlatformShowing("board/platform_corner"),
                      PlatformShowing("board/platform_icorner")},
        .mark = BuildMark,
        .subMark = BuildSubMark,
        .placeHolder = BuildPlaceHolder,
    };
}

void BuildTileSystem(Object& object) {
    auto& tileSystem = object.Add<TileSystem>();
    // Both maps go on this one object, and the layer stored beside each tells them apart.
    for (const auto& [layer, order] :
         {std::pair(TilemapLayer::Cells, FloorOrder), {TilemapLayer::Submarks, SubMarkOrder}}) {
        auto& tilemap = object.Add<Tilemap>();
        // The same rowSize as the colliders use, or the tiles would drift away from their cells.
        tilemap.cellSize = DataManager::instance->rowSize;
        tilemap.order = order;
        tileSystem.tilemaps.push_back({layer, tilemap});
    }
}

void BuildSubMark(Object& object) {
    static const RuleTile Yogurt = RuleTile::Joining("board/yogurt");
    static const RuleTile Honey = RuleTile::Joining("board/honey");
    static const AnimatorController Waffle{
        Clip("Idle"), Clip("Die", 0.2f).Scale(1, 1.3f, Ease::Out).Turn(0, 12).Fade(1, 0, Ease::In)};

    AddBox(object, Layers::SubMarks, {0.9f, 0.9f});
    // There is no sprite yet, and no controller for the Animator below: one template serves
    // yogurt, honey and waffles, and SubMark is given the looks of all three.
    object.AddChild("Sprite").Add<SpriteRenderer>(Sprite(), SubMarkOrder + 1);
    object.Add<Animator>();
    // Disabled because it has no tile yet, whereas BuildCell passes its tile at once.
    object.Add<AutoSetTile>(TilemapLayer::Submarks).SetEnabled(false);

    auto& subMark = object.Add<SubMark>();
    subMark.yogurtTile = Yogurt;
    subMark.honeyTile = Honey;
    subMark.waffleAnimator = Waffle;
}

} // namespace purrlark
