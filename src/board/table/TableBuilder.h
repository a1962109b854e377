#pragma once

#include <vector>

#include "board/Direction.h"
#include "board/table/BoardTemplates.h"

namespace purrlark {

class PlatformMark;
class Table;
struct LevelSettings;

/// Lays out the board of a level file: cells, spawn points, portals, platforms and walls. Used once.
class TableBuilder {
public:
    /// Both must outlive the builder.
    TableBuilder(const BoardTemplates& boardTemplates, const LevelSettings& levelSettings)
        : templates(boardTemplates), settings(levelSettings) {}

    /// Throws for a missing template and for rows or holes that make no board.
    void GenerateTable(Table& table);

private:
    void CheckInputParametres() const;
    void Furnish(int cellIndex, Vec2 cell, bool isInTopRow);
    void CreatePortals(int cellIndex, Vec2 cell) const;
    void CreatePlatforms(int cellIndex, Vec2 cell);
    void CreateWalls(int cellIndex, Vec2 cell) const;

    const BoardTemplates& templates;
    const LevelSettings& settings;

    Ref<Object> spawnPointsFolder;
    Ref<Object> wallsFolder;
    Ref<Object> portalsFolder;
    Ref<Object> platformsFolder;
    std::vector<Ref<PlatformMark>> platforms;
};

} // namespace purrlark
