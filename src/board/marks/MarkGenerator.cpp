/*
 * Puts one piece on each cell of the table and can deal those pieces anew. Generate() fills a pool
 * as large as the table, and the collection's constructor does the first deal. Regenerate() strips
 * and retypes the same pieces, then lays the level file's own over them and links neighbours last.
 */
#include "board/marks/MarkGenerator.h"

#include "board/ObjectsPool.h"
#include "board/level/LevelGenerator.h"
#include "board/table/Table.h"
#include "data/debug/Exceptions.h"
#include "data/level/LevelSettings.h"

namespace purrlark {

std::unique_ptr<MarkCollection> MarkGenerator::Generate(const Template& markTemplate,
                                                        const LevelSettings& levelSettings, Table& table,
                                                        ObjectsPool& subMarksPool, ObjectsPool& placeHoldersPool) {
    if (!markTemplate) {
        throw NotProperInputDataException("Не переданы префабы фишек или объект игрового поля!");
    }
    ObjectsPool pool(markTemplate, table.Count(), false, LevelGenerator::PoolsCatalog, "Mark_");
    // Piece n stands on cell n, the order on which ApplyCustomMarks() later relies.
    for (int index = 0; index < table.Count(); ++index) {
        pool[index].SetPosition(table[index].Position());
    }
    return std::make_unique<MarkCollection>(pool, subMarksPool, placeHoldersPool, levelSettings);
}

void MarkGenerator::Regenerate(MarkCollection& markCollection, std::span<const MarkTypePair> customTypeMarkIndexes,
                               const SimpleMark::TypeList& startFilteredSimpleTypeList) {
    for (SimpleMark* mark : markCollection) {
        // ChangeType() leaves a special as it is, so it has to go separately.
        mark->SetExtraType(ExtraMarkType::None, true);
        mark->isBreakable = false;
        mark->isStatic = false;
        mark->isChained = false;
        mark->isBubbled = false;
        mark->ChangeType(SimpleMarkType::None, false, true, &startFilteredSimpleTypeList);
        mark->Thaw();
    }
    // Comes after the loop, which would otherwise wipe the custom types and flags.
    markCollection.ApplyCustomMarks(customTypeMarkIndexes, false);
    markCollection.SetAllNeighbors();
}

} // namespace purrlark
