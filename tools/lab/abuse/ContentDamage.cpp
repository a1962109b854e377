#include <fmt/core.h>

#include "data/Configurations.h"
#include "data/progress/ProgressFile.h"
#include "engine/core/Enum.h"
#include "engine/storage/Content.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "interface/map/CityLayout.h"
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

/// The newest level of a player who meets the file: its own level, or one in its city. Others are read everywhere.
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

} // namespace

int AbuseContent(const AbuseRound& round) {
    const std::vector<std::string> files = ReadFiles();
    const std::string& victim = files.at(round.game.seed % files.size());
    RandomSource random(round.game.seed);
    const Mutation mutation(Content::Read(victim), random);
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
