/*
 * Turns a level's settings into placed scene objects. GenerateTable checks the settings, works out
 * the heights, then walks the rows from the top, placing a pooled cell at each position that is
 * not a hole and having Furnish add what belongs to it. Two counters run along: holes are named by
 * position, everything else by the index of the cell. Spawn points go straight into the list
 * shared through Table, while platforms gather in the builder and are moved into the table at the
 * end, so a builder serves for one board.
 */
#include "board/table/TableBuilder.h"

#include <numeric>
#include <set>

#include "board/ObjectsPool.h"
#include "board/level/LevelGenerator.h"
#include "board/table/PlatformMark.h"
#include "board/table/Portal.h"
#include "board/table/Table.h"
#include "board/table/TileSystem.h"
#include "data/DataManager.h"
#include "data/debug/Exceptions.h"
#include "data/level/LevelSettings.h"
#include "data/utilities/ListExtensions.h"
#include "interface/effects/MaterialManager.h"

namespace purrlark {
namespace {

// The most rows a board may have, and the size against which smaller boards are centred.
constexpr int FullSide = 9;
/// The board hangs this far below the heights in a level file, so that at their default it just clears the bar.
constexpr float BoardDrop = 0.39f;
/// Of the platform lists, which come in fours: right, left, up and down.
constexpr std::array<float, 4> PlatformAngles{0, 180, 90, -90};

Object& Place(const Template& source, std::string name, Object& folder, Vec2 position, float angle = 0) {
    Object& object = Object::Instantiate(source, std::move(name), &folder);
    object.SetPosition(position);
    object.SetRotation(angle);
    return object;
}

} // namespace

void TableBuilder::GenerateTable(Table& table) {
    CheckInputParametres();
    DataManager& data = *DataManager::instance;
    const float rowSize = data.rowSize;
    const int rowCount = static_cast<int>(settings.rowsCount.size());
    // Each missing row lowers the top by half a row, which keeps a short board centred: with 7
    // rows of 0.575 it starts 0.575 lower than with 9.
    const float topY = settings.firstRowY - BoardDrop - rowSize * static_cast<float>(FullSide - rowCount) / 2;
    const auto heightOf = [&](int row) { return topY - rowSize * static_cast<float>(row); };

    // Row -1 is the one just above the board, a full row size over the top cells.
    data.SpawnPositionY = heightOf(-1);
    data.tableCenterPosition = {0, heightOf(rowCount / 2 + 1)};
    MaterialManager::CalculateMaterialHeights();

    ObjectsPool cellPool(templates.cell, settings.GetMarksCount(), false, LevelGenerator::PoolsCatalog, "Cell_");
    // The list is static and still holds the handles of the board before; Furnish only appends.
    Table::spawnPoints.clear();
    spawnPointsFolder = Object::Create("SpawnPoints", LevelGenerator::InGameObjectsCatalog);
    wallsFolder = Object::Create("Walls", LevelGenerator::InGameObjectsCatalog);
    portalsFolder = Object::Create("Portals", LevelGenerator::InGameObjectsCatalog);
    platformsFolder = Object::Create("Platforms", LevelGenerator::InGameObjectsCatalog);

    int positionIndex = 0;
    int cellIndex = 0;
    for (int row = 0; row < rowCount; ++row) {
        const int columnCount = settings.rowsCount[row];
        // A shorter row is narrower by the cells it lacks, so it starts further right: 7 columns
        // of 0.575 begin 0.575 to the right of where 9 would.
        const float width = settings.areaWidth - rowSize * static_cast<float>(FullSide - columnCount);
        for (int column = 0; column < columnCount; ++column) {
            // The position advances for holes too, the cell index only for real cells. With
            // position 1 a hole, position 2 becomes cell 1, and that is the number the spawn,
            // portal, platform and wall lists must use.
            if (!Contains(settings.exceptCellIndexes, positionIndex++)) {
                const Vec2 cell{rowSize * static_cast<float>(column) - width / 2, heightOf(row)};
                cellPool[cellIndex].SetPosition(cell);
                Furnish(cellIndex++, cell, row == 0);
            }
        }
    }

    // This also catches a board made up of holes alone, so cell 0 is known to exist and to be
    // placed when it is used below.
    if (Table::spawnPoints.empty()) {
        throw NotProperInputDataException("spawnPointCellIndexes: the board has no place for pieces to enter");
    }
    if (TileSystem::instance) {
        TileSystem::instance->AlignWith(cellPool[0].Position());
    }
    table.Initialize(cellPool, templates.ground, templates.slidePoint, std::move(platforms));
}

void TableBuilder::CheckInputParametres() const {
    const auto require = [](bool condition, const char* message) {
        if (!condition) {
            throw NotProperInputDataException(message);
        }
    };
    const auto& rows = settings.rowsCount;
    // The order matters: the smallest row may be asked for only once the list is known not to be
    // empty. A row of zero cells is allowed.
    require(templates.cell && !rows.empty() && rows.size() <= FullSide && std::ranges::min(rows) >= 0,
            "Отсутствуют префабы ячеек, или передан неверный массив рядов!");
    require(templates.ground != nullptr, "Не передан префаб \"земли\"!");
    require(templates.spawnPoint != nullptr, "Не передан префаб точки респауна!");
    require(templates.slidePoint != nullptr, "Не передан префаб точки скольжения!");

    const std::set holes(settings.exceptCellIndexes.begin(), settings.exceptCellIndexes.end());
    // A set drops duplicates, so equal sizes mean that no hole is named twice. It is also sorted,
    // so checking its first and last covers the rest: rows of 3 and 3 allow 0 to 5.
    require(holes.size() == settings.exceptCellIndexes.size() &&
                (holes.empty() || (*holes.begin() >= 0 && *holes.rbegin() < std::reduce(rows.begin(), rows.end()))),
            "exceptCellIndexes: every hole must be a position of the board, named once");
}

void TableBuilder::Furnish(int cellIndex, Vec2 cell, bool isInTopRow) {
    // Top cells get a spawn point whether listed or not, and a listed one still gets just one. It
    // sits a row above its cell.
    if (isInTopRow || Contains(settings.spawnPointCellIndexes, cellIndex)) {
        const Vec2 above = cell + Vec2{0, DataManager::instance->rowSize};
        Table::spawnPoints.emplace_back(Place(templates.spawnPoint, "SpawnPoint", *spawnPointsFolder, above));
    }
    CreatePortals(cellIndex, cell);
    CreatePlatforms(cellIndex, cell);
    CreateWalls(cellIndex, cell);
}

void TableBuilder::CreatePortals(int cellIndex, Vec2 cell) const {
    const auto create = [&](Direction facing, float angle) {
        Portal& portal = *Place(templates.portal, "Portal", *portalsFolder, cell, angle).Get<Portal>();
        portal.portalDirection = facing;
        // The direction is set before this call, which is given the length of the longest row.
        portal.Initialize(std::ranges::max(settings.rowsCount));
    };
    if (Contains(settings.portalRightIndexes, cellIndex)) {
        create(Direction::Right, 0);
    }
    if (Contains(settings.portalLeftIndexes, cellIndex)) {
        create(Direction::Left, 180);
    }
}

void TableBuilder::CreatePlatforms(int cellIndex, Vec2 cell) {
    const auto lists = settings.GetPlatformIndexes();
    for (std::size_t list = 0; list < lists.size(); ++list) {
        if (Contains(lists[list], cellIndex)) {
            // The quotient picks the template and the remainder the side: list 6 is template 1
            // turned by 90, which is up. A list without a template makes at() throw.
            const Template& source = templates.platforms.at(list / PlatformAngles.size());
            const float angle = PlatformAngles[list % PlatformAngles.size()];
            platforms.emplace_back(Place(source, "Platform", *platformsFolder, cell, angle).Get<PlatformMark>());
            // One platform per cell: the first list that names it wins.
            return;
        }
    }
}

void TableBuilder::CreateWalls(int cellIndex, Vec2 cell) const {
    if (Contains(settings.wallRightIndexes, cellIndex)) {
        Place(templates.wall, "Wall", *wallsFolder, cell);
    }
    if (Contains(settings.wallDownIndexes, cellIndex)) {
        // The same template as for the right side, turned a quarter clockwise.
        Place(templates.wall, "Wall", *wallsFolder, cell, -90);
    }
}

} // namespace purrlark
