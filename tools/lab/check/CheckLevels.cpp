/*
 * Loads each content record under levels/ and passes it to CheckLevel, whose problems are reported
 * as faults of that file; a level that does not load is skipped.
 */
#include "lab/check/ContentCheck.h"

#include "data/level/LevelCheck.h"
#include "data/level/LevelSettings.h"

namespace purrlark {

void CheckLevels(ContentCheck& check) {
    for (const ContentRecord& record : ContentRecords()) {
        if (!record.path.starts_with("levels/")) {
            continue;
        }
        if (const auto level = check.Load(record)) {
            CheckLevel(RecordIn<LevelSettings>(*level), [&](std::string_view field, std::string_view problem) {
                check.Fault(record.path, field, problem);
            });
        }
    }
}

} // namespace purrlark
