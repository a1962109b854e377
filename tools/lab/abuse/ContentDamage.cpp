#include <fmt/core.h>

#include <climits>

#include "data/Configurations.h"
#include "data/level/LevelCheck.h"
#include "data/level/LevelSettings.h"
#include "data/progress/ProgressFile.h"
#include "engine/core/Enum.h"
#include "engine/storage/Content.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "interface/map/CityLayout.h"
#include "lab/ContentRecords.h"
#include "lab/abuse/Abuse.h"
#include "lab/abuse/Monkey.h"
#include "lab/abuse/Mutation.h"

namespace purrlark {
namespace {

constexpr int MostActions = 40;
constexpr int LevelsPerCity = ProgressFile::MainLevelCount / RegularCityCount;
/// Where the shops, the tasks, the super cats and the offers are all open.
constexpr int WellAlong = 45;

/// Every file that the game reads from its content folder, in a fixed order.
std::vector<std::string> ReadFiles() {
    std::vector<std::string> files;
    for (const char* folder : {"settings", "text", "levels"}) {
        std::ranges::move(Content::List(folder, ".json"), std::back_inserter(files));
    }
    return files;
}

/// Whether the game takes the text for that file, as far as reading it goes.
bool IsTaken(const ContentRecord& record, const std::string& text) {
    try {
        const std::any read = record.read(text);
        if (record.path.starts_with("levels/")) {
            CheckLevel(RecordIn<LevelSettings>(read),
                       [](std::string_view, std::string_view problem) { throw DataError(std::string(problem)); });
        }
        return true;
    } catch (const DataError&) {
        return false;
    }
}

/// Each time round, a file is first spoilt at random, and then twice with every number that its record declares set
/// to one value that reading takes: what is refused never reaches play, and one value refused would hide the others.
Mutation Spoil(const std::string& victim, std::uint64_t time, RandomSource& random) {
    static const Json Values{-5, 0, 1e9, INT_MIN};
    const ContentRecord* record = FindContentRecord(victim);
    if (record == nullptr || time % 3 == 0) {
        return Mutation(Content::Read(victim), random, record != nullptr ? record->declared : nullptr);
    }
    const Json& value = Values.at((time + random.Range(0, 2)) % Values.size());
    return Mutation::EveryNumberAt(Content::Read(victim), *record->declared, value, random,
                                   [record](const std::string& text) { return IsTaken(*record, text); });
}

} // namespace

int NewestLevelFor(const std::string& path) {
    for (const City city : EnumValues<City>()) {
        if (city != City::BonusCity && path == SettingsPath("maps/" + CityFileName(city))) {
            return ToIndex(city) * LevelsPerCity + LevelsPerCity / 2;
        }
    }
    for (int level = 1; level <= ProgressFile::MainLevelCount; ++level) {
        if (path == Configurations::LevelPath(level)) {
            return level;
        }
    }
    return WellAlong;
}

int AbuseContent(const AbuseRound& round) {
    const std::vector<std::string> files = ReadFiles();
    const std::string& victim = files.at(round.game.seed % files.size());
    RandomSource random(round.game.seed);
    const Mutation mutation = Spoil(victim, round.game.seed / files.size(), random);
    WriteFileAtomically(round.scratch / victim, mutation.text);
    if (round.printsScript) {
        fmt::print("# {}\n{}", victim, mutation.description);
    }

    AbuseRound damaged = round;
    damaged.game.content = round.scratch;
    Monkey monkey(damaged);
    monkey.Do("progress {}", NewestLevelFor(victim));
    if (victim.starts_with("text/RUS/")) {
        monkey.Do("set ChoosenLanguageIndex 1");
    }
    monkey.Do("set CoinsCount 900");
    // A level that is played as it was read is the file's to answer for.
    if (!victim.starts_with("levels/")) {
        monkey.Do("shorten 12 1");
    }
    if (monkey.EnterALevel()) {
        for (int left = std::min(round.actions, MostActions); left > 0 && !monkey.HasQuit(); --left) {
            monkey.Act();
        }
    }
    monkey.GoHome();
    return mutation.faults;
}

} // namespace purrlark
