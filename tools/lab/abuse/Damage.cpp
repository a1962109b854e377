/*
 * Damages one save file or the remote configuration, then plays the game on it. LiveWellAlong
 * first has a separate process play as a player well along, so that there are real saves;
 * AbuseDamage then picks a file, wrecks its form or mutates its values, and starts the game in the
 * present process. The files must be listed and damaged after the first game has ended and before
 * the second begins. The choices follow from the seed, so that a round can be replayed.
 */
#include <fmt/core.h>

#include <array>
#include <optional>

#include "data/Configurations.h"
#include "data/progress/RateGameHistory.h"
#include "engine/storage/Content.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Settings.h"
#include "features/fridges/FridgeSystem.h"
#include "lab/Process.h"
#include "lab/ScreenReader.h"
#include "lab/abuse/Abuse.h"
#include "lab/abuse/Monkey.h"
#include "lab/abuse/Mutation.h"

namespace purrlark {
namespace {

namespace fs = std::filesystem;

constexpr int MostActions = 60;

/// The shipped values and an offer, so that every value is read.
std::string RemoteConfigWithOffer() {
    Json values = ParseJson(Content::Read(SettingsPath("RemoteConfig")), "RemoteConfig");
    values.update({{"current_promo_type", "InGamePromo"},
                   {"current_promo_name", "Spring"},
                   {"current_promo_start_dateTime", "01/01/2030 00:00:00"},
                   {"current_promo_expire_dateTime", "01/01/2040 00:00:00"},
                   {"promo_kit_content", "gf100+bp2"},
                   {"current_inGamePromo_cost", 50},
                   {"current_promo_weight", 1000}});
    return DumpJson(values);
}

/// Each day has another task, with a file of its own.
int DaysLived(const AbuseRound& round) {
    // The inverted seed gives other random numbers than the seed itself, from which AbuseDamage
    // draws, so the days are not tied to the choice of file. The upper bound is left out: 0 to 7
    // days.
    return RandomSource(~round.game.seed).Range(0, 8);
}

/// Leaves the files of someone who has played for some days, has a save in the cloud and has not taken a fridge.
void LiveALittle(const AbuseRound& round, int days) {
    Monkey monkey(round);
    monkey.Do("progress 45");
    monkey.Do("own Emma");
    monkey.Do("set CoinsCount 900");
    monkey.Do("shorten 12 1");
    monkey.Do("until scene MainMap");
    // A day is 24 * 60 * 60 = 86400 seconds, passed while the game is minimised, so that it meets
    // the new day on its return.
    for (int day = days; day > 0; --day) {
        monkey.Do("minimise");
        monkey.Do("clock 86400");
        monkey.Do("restore");
        monkey.Do("wait 0.2");
    }
    monkey.PlayALevel();
    monkey.GoHome();
    monkey.Do("wait 2");
    monkey.GoHome();
    // Puts a save in the Cloud folder, without which AbuseDamage would find none there and throw.
    monkey.PressInTurn({"Settings", "SocialTab", "CloudSave", "SaveToCloud"});
    monkey.Do("wait 1");
    Configurations::GetRateGameHistory().SaveToJSON();
    FridgeSystem::instance->FridgeAnimationAndRewardPanel(FridgeSystem::instance->GetFridge().GetRewards(), {});
}

/// A leaf of the document, picked at random, or the document itself when it has none.
Json::json_pointer AnyLeaf(const Json& document, RandomSource& random) {
    Json::json_pointer place;
    // Goes down a level at a time to a plain value or an empty list or object: {"a": [1, 2]} gives
    // /a/0 or /a/1. Children are equally likely at each level, so a value in a small branch comes
    // up more often than one in a large branch.
    for (const Json* node = &document; node->is_structured() && !node->empty(); node = &document.at(place)) {
        const int index = random.Range(0, static_cast<int>(node->size()));
        place /= node->is_array() ? std::to_string(index) : std::next(node->begin(), index).key();
    }
    return place;
}

/// The text with one leaf replaced by bytes that no JSON library would write.
std::string WithLeaf(const std::string& text, RandomSource& random, std::string_view bytes) {
    Json document = Json::parse(text);
    // A path and not an address, so it still holds after the document is moved on the next line.
    const Json::json_pointer leaf = AnyLeaf(document, random);
    return WithRaw(std::move(document), leaf, bytes, 4);
}

/// Damage that a mutation of the values does not do: to the form of the file, its bytes and its size. Empty for a
/// folder in place of the file.
struct Wreck {
    std::string_view name;
    std::optional<std::string> (*text)(const std::string& text, RandomSource& random);
};

const std::array Wrecks{
    Wreck{"empty", [](const std::string&, RandomSource&) -> std::optional<std::string> { return ""; }},
    Wreck{"null", [](const std::string&, RandomSource&) -> std::optional<std::string> { return "null"; }},
    Wreck{"a list", [](const std::string&, RandomSource&) -> std::optional<std::string> { return "[]"; }},
    Wreck{"a folder", [](const std::string&, RandomSource&) -> std::optional<std::string> { return std::nullopt; }},
    Wreck{"a number beyond a double",
          [](const std::string& text, RandomSource& random) -> std::optional<std::string> {
              return WithLeaf(text, random, "1e400");
          }},
    Wreck{"control bytes in a text",
          [](const std::string& text, RandomSource& random) -> std::optional<std::string> {
              // The length is given because the text holds a zero byte, where a plain C string
              // would end: quote, a, bell, b, zero, c and quote make 7.
              return WithLeaf(text, random, std::string("\"a\ab\0c\"", 7));
          }},
    Wreck{"nested 65 deep",
          [](const std::string& text, RandomSource& random) -> std::optional<std::string> {
              // These lists come on top of the leaf's own depth, so a leaf two levels down ends up
              // 67 deep.
              return WithLeaf(text, random, std::string(65, '[') + "1" + std::string(65, ']'));
          }},
    Wreck{"bytes that are not UTF-8",
          [](const std::string& text, RandomSource& random) -> std::optional<std::string> {
              // E9 opens a sequence of three bytes that the space breaks off, and FF and FE never
              // occur in UTF-8.
              return WithLeaf(text, random, "\"Caf\xe9 \xff\xfe\"");
          }},
    Wreck{"a text of 50 MB",
          [](const std::string& text, RandomSource& random) -> std::optional<std::string> {
              return WithLeaf(text, random, '"' + std::string(50'000'000, 'W') + '"');
          }},
    Wreck{"3000 bad keys",
          [](const std::string& text, RandomSource&) -> std::optional<std::string> {
              Json document = Json::parse(text);
              if (!document.is_object()) {
                  return text;
              }
              for (int key = 0; key < 3000; ++key) {
                  document[fmt::format("bad{}", key)] = Json::array({Json::object({{"x", key}})});
              }
              return document.dump();
          }},
};

} // namespace

std::vector<fs::path> JsonFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator(); ++entry) {
        if (entry->is_directory() && entry->path().filename().string().starts_with('.')) {
            entry.disable_recursion_pending();
        } else if (entry->path().extension() == ".json") {
            files.push_back(entry->path());
        }
    }
    // Folders are walked in no set order, and a seed must pick the same file each time.
    std::ranges::sort(files);
    return files;
}

AbuseRound LiveWellAlong(const AbuseRound& round, int days) {
    AbuseRound configured = round;
    configured.game.content = round.scratch;
    configured.printsScript = false;
    WriteFileAtomically(round.scratch / SettingsPath("RemoteConfig"), RemoteConfigWithOffer());
    // In a process of its own, so that the game has not yet run in this one when the damaged files
    // are played.
    Process::Run([&] { LiveALittle(configured, days); });
    configured.printsScript = round.printsScript;
    // For 3 days this is 73 hours on, an hour past the last day lived.
    configured.game.now = round.game.now + TimeSpan::FromHours(24.0 * days + 1);
    return configured;
}

int AbuseDamage(const AbuseRound& round) {
    AbuseRound configured = LiveWellAlong(round, DaysLived(round));
    const fs::path remoteConfig = round.scratch / SettingsPath("RemoteConfig");

    // The four with the most in them get a seed in eight each, and the rest share the others.
    RandomSource random(round.game.seed);
    const std::vector<fs::path> saves = JsonFilesIn(round.game.dataDir);
    // The cloud save must stay last, as rich.back() stands for it below.
    const std::array rich{remoteConfig, round.game.dataDir / "Preferences.json",
                          round.game.dataDir / "ProgressFile.json", JsonFilesIn(round.game.dataDir / "Cloud").at(0)};
    // With four files the turn is 0 to 7: seed 10 gives 2 and so ProgressFile.json, while seed 13
    // gives 5 and a random pick from all the saves, the rich ones among them.
    const std::size_t turn = round.game.seed % (2 * rich.size());
    const fs::path& victim = turn < rich.size() ? rich[turn] : saves[random.Next() % saves.size()];

    // One round in four wrecks the file rather than spoiling its values.
    const std::string text = ReadFile(victim);
    int faults = 1;
    std::string description;
    if (random.Range(0, 4) == 0) {
        const Wreck& wreck = Wrecks.at(random.Range(0, static_cast<int>(Wrecks.size())));
        const std::optional<std::string> wrecked = wreck.text(text, random);
        // The old file must be gone before a folder can take its name.
        fs::remove(victim);
        if (wrecked) {
            WriteFileAtomically(victim, *wrecked);
        } else {
            fs::create_directory(victim);
        }
        description = fmt::format("# {}\n", wreck.name);
    } else {
        const Mutation mutation(text, random);
        WriteFileAtomically(victim, mutation.text);
        faults = mutation.faults;
        description = mutation.description;
    }
    if (round.printsScript) {
        fmt::print("# {}\n{}", victim.filename().string(), description);
    }

    Monkey monkey(configured);
    monkey.Do("shorten 12 1");
    monkey.GoHome();
    // Loads the cloud save, so that its damage is read. Paths are compared, so a cloud save picked
    // from among all the saves counts as well.
    if (victim == rich.back()) {
        monkey.Do("wait 2");
        monkey.GoHome();
        monkey.PressInTurn({"Settings", "SocialTab", "CloudSave", "LoadFromCloud"});
        monkey.Do("wait 1");
        // The question need not come up, so it is answered only when its button can be pressed.
        if (PressableButton("YesSyncWarning") != nullptr) {
            monkey.Do("press YesSyncWarning");
        }
        monkey.Do("wait 3");
    }
    for (int left = std::min(round.actions, MostActions); left > 0 && !monkey.HasQuit(); --left) {
        monkey.Act();
    }
    monkey.PlayALevel();
    monkey.GoHome();
    return faults;
}

} // namespace purrlark
