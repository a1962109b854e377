/*
 * Lets a second process save one victory after another, kills it at a random moment and checks
 * that the files it leaves are a state those saves pass through. The child first copies the data
 * folder to the round's scratch folder as a reference, then reports its progress through the
 * shared `won`. After the kill the copied files are compared with the present ones, allowing for
 * one victory in flight. Only then is the game started again on the same folder, since a running
 * game may write there. The result is 1 if the kill left a temporary file behind, otherwise 0.
 */
#include <fmt/core.h>

#include <chrono>
#include <map>
#include <thread>

#include "data/progress/FullProgress.h"
#include "data/progress/SerializeManager.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "lab/Process.h"
#include "lab/abuse/Abuse.h"
#include "lab/abuse/Monkey.h"
#include "services/economy/CoinsManager.h"

namespace purrlark {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

constexpr int FirstLevel = 40;
constexpr const char* PreferencesFile = "Preferences.json";

void Require(bool holds, std::string_view fault) {
    if (!holds) {
        throw CommandFailure(fmt::format("after the kill, {}", fault));
    }
}

// Keyed by name without the folder, so that the scratch copy and the data folder can be compared
// entry by entry.
Files FilesIn(const fs::path& folder, std::string_view extension) {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) {
            files[entry.path().filename()] = ReadFile(entry.path());
        }
    }
    return files;
}

LevelHistory VictoryAt(int level) {
    return {.index = level, .score = 100 * level, .stars = 2};
}

/// Saves victories as fast as it can, and every other file between them. `won` is the last level that is safe; the
/// goldfish count the levels too.
void SaveUntilKilled(const AbuseRound& round, Shared<int>& won) {
    Monkey monkey(round);
    monkey.Do("progress {}", FirstLevel);
    // One goldfish fewer than the first level, so that one more per victory keeps the count equal
    // to the last level won.
    monkey.Do("set CoinsCount {}", FirstLevel - 1);
    monkey.Do("until scene MainMap");
    monkey.Do("wait 1");
    FullProgress::Capture(0).SaveToLocal();
    fs::copy(round.game.dataDir, round.scratch);

    for (int level = FirstLevel;; ++level) {
        // Set before the level's own saves begin: it is 39 while level 40 is being saved, and 40
        // only when the calls for 40 have returned. The first change from zero also tells
        // AbuseKills that the setup and the reference copy are done.
        won.Value() = level - 1;
        SerializeManager::SetLevelIndex(level, {level + 1}, false, false);
        SerializeManager::UnlockNextLevels();
        SerializeManager::AddAndSaveNewLevelHistory(VictoryAt(level));
        CoinsManager::Add(1);
        Preferences::Flush();
        FullProgress others = FullProgress::Capture(0);
        others.playerPrefs.reset();
        others.SaveToLocal();
    }
}

/// A victory is two writes, so there are three versions that the file may be.
void CheckProgress(const std::string& before, const std::string& after, int won) {
    auto expected = FromJson<ProgressFile>(before, ProgressFile::FileName);
    for (int level = FirstLevel; level <= won; ++level) {
        expected.AddOpened({level + 1});
        expected.AddHistory(VictoryAt(level));
    }
    const auto found = FromJson<ProgressFile>(after, ProgressFile::FileName);
    // The kill may fall between the two writes of level `won + 1`. With `won` at 41, level 42
    // first opens 43, then adds its history, so each is added only if the state before it does not
    // match.
    if (found != expected) {
        expected.AddOpened({won + 2});
    }
    if (found != expected) {
        expected.AddHistory(VictoryAt(won + 1));
    }
    Require(found == expected, "the progress is neither the old nor the new");
}

void CheckPreferences(const std::string& before, const std::string& after, int won) {
    const Json old = ParseJson(before, PreferencesFile);
    const Json found = ParseJson(after, PreferencesFile);
    const int goldfish = found.value("CoinsCount", 0);
    Require(found.size() >= old.size() && (goldfish == won || goldfish == won + 1),
            "the preferences are neither the old nor the new");
}

// `after` is a copy because looking up a missing name inserts an empty text, which then fails the
// comparison with a file that had content.
void CheckFiles(const Files& before, Files after, int won) {
    for (const auto& [name, bytes] : before) {
        if (name == ProgressFile::FileName) {
            CheckProgress(bytes, after[name], won);
        } else if (name == PreferencesFile) {
            CheckPreferences(bytes, after[name], won);
        } else {
            Require(after[name] == bytes, name + " is damaged");
        }
    }
}

} // namespace

int AbuseKills(const AbuseRound& round) {
    using std::chrono::microseconds;
    constexpr int LongestLife = 30'000;

    Shared<int> won;
    Process game([&] { SaveUntilKilled(round, won); });
    while (won.Value() == 0 && !game.HasEnded()) {
        std::this_thread::sleep_for(microseconds(500));
    }
    // Up to 30 milliseconds, drawn from the seed, so that different rounds hit different points of
    // the saving loop.
    std::this_thread::sleep_for(microseconds(RandomSource(round.game.seed).Range(0, LongestLife)));
    if (game.HasEnded()) {
        throw CommandFailure("the game ended before it was killed");
    }
    game.Kill();

    const bool wasWriting = !FilesIn(round.game.dataDir, ".tmp").empty();
    CheckFiles(FilesIn(round.scratch, ".json"), FilesIn(round.game.dataDir, ".json"), won.Value());

    Monkey(round).Do("until scene MainMap");
    Require(SerializeManager::LevelIsOpen(won.Value() + 1), "an opened level is lost");
    Require(FilesIn(round.game.dataDir, ".bad").empty(), "the next start found a damaged file");
    return wasWriting ? 1 : 0;
}

} // namespace purrlark
