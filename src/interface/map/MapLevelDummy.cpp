/*
 * Turns a placeholder in a city into a real level button, and can fill the placeholder from its
 * name and its level's file. Autofill takes the number from the name, then ReadLevelFile derives
 * the mode and the mechanics. Wake reads no file: it copies whatever info the placeholder holds by
 * then.
 */
#include "interface/map/MapLevelDummy.h"

#include "data/Configurations.h"
#include "data/debug/DebugControlled.h"
#include "data/level/LevelSettings.h"
#include "data/utilities/ListExtensions.h"
#include "interface/map/MapLevel.h"

namespace purrlark {
namespace {

// The first match in the table wins, so a boss level that also has timeMode set is a Boss.
LevelModeType ModeOf(const LevelSettings& level) {
    const std::pair<bool, LevelModeType> byPrecedence[]{
        {level.IsBoss(), LevelModeType::Boss},      {level.IsBirthday(), LevelModeType::Birthday},
        {level.IsHoneyCat(), LevelModeType::Honey}, {level.IsBusinessCat(), LevelModeType::BusinessCat},
        {level.timeMode, LevelModeType::Time},      {level.IsWaffles(), LevelModeType::Waffles},
    };
    for (const auto& [holds, mode] : byPrecedence) {
        if (holds) {
            return mode;
        }
    }
    return LevelModeType::Classic;
}

} // namespace

void MapLevelDummy::Wake() {
    const DebugSettings& debug = DebugControlled::settings;
    // While test levels are off, a level on the test list gets no button, though its placeholder
    // is still destroyed.
    if (debug.testLevelOn || !Contains(debug.testLevelIndexes, levelIndex)) {
        Object& button = Object::Instantiate(MapLevelPrefab, "Level_" + std::to_string(levelIndex), object().Parent());
        button.SetPosition(object().Position());
        // The cast limits the copy to the MapLevelInfo part and leaves the button's own members
        // alone. The button's Start reads levelIndex, so the copy must come first.
        static_cast<MapLevelInfo&>(*button.Get<MapLevel>()) = *this;
    }
    object().DestroyNow();
}

void MapLevelDummy::ReadLevelFile() {
    const LevelSettings level = Configurations::GetLevelSettings(levelIndex);
    mode = ModeOf(level);
    ScanMechanics(level);
}

void MapLevelDummy::ScanMechanics(const LevelSettings& levelSettings) {
    // Emptied first, or a second scan would keep mechanics that the level no longer has.
    usingMechanics = {};
    for (const LevelMechanicType mechanic : FlagValues<LevelMechanicType>()) {
        if (levelSettings.ScanForMechanic(mechanic)) {
            usingMechanics |= mechanic;
        }
    }
}

void MapLevelDummy::Autofill() {
    const std::string& name = object().name;
    const std::string_view prefix = IsBonusCityLevel ? "BC_" : "_";
    const std::size_t found = IsBonusCityLevel ? name.rfind(prefix) : name.find(prefix);
    if (found == std::string::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" has no level number after \"{}\"", name, prefix));
    }
    // In "Level_7" the prefix is at 5, so the number starts at 6; in "Level_BC_1007" it is at 6
    // and the number starts at 9. stoi throws when no number follows.
    levelIndex = std::stoi(name.substr(found + prefix.size()));
    nextLevels = {levelIndex + 1};
    ReadLevelFile();
}

} // namespace purrlark
