#include <fmt/core.h>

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
    monkey.PressInTurn({"Settings", "SocialTab", "CloudSave", "SaveToCloud"});
    monkey.Do("wait 1");
    Configurations::GetRateGameHistory().SaveToJSON();
    FridgeSystem::instance->FridgeAnimationAndRewardPanel(FridgeSystem::instance->GetFridge().GetRewards(), {});
}

std::vector<fs::path> JsonFilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

} // namespace

AbuseRound LiveWellAlong(const AbuseRound& round, int days) {
    AbuseRound configured = round;
    configured.game.content = round.scratch;
    configured.printsScript = false;
    WriteFileAtomically(round.scratch / SettingsPath("RemoteConfig"), RemoteConfigWithOffer());
    Process::Run([&] { LiveALittle(configured, days); });
    configured.printsScript = round.printsScript;
    configured.game.now = round.game.now + TimeSpan::FromHours(24.0 * days + 1);
    return configured;
}

int AbuseDamage(const AbuseRound& round) {
    AbuseRound configured = LiveWellAlong(round, DaysLived(round));
    const fs::path remoteConfig = round.scratch / SettingsPath("RemoteConfig");

    // The four with the most in them get a seed in eight each, and the rest share the others.
    RandomSource random(round.game.seed);
    const std::vector<fs::path> saves = JsonFilesIn(round.game.dataDir);
    const std::array rich{remoteConfig, round.game.dataDir / "Preferences.json",
                          round.game.dataDir / "ProgressFile.json", JsonFilesIn(round.game.dataDir / "Cloud").at(0)};
    const std::size_t turn = round.game.seed % (2 * rich.size());
    const fs::path& victim = turn < rich.size() ? rich[turn] : saves[random.Next() % saves.size()];

    const Mutation mutation(ReadFile(victim), random);
    WriteFileAtomically(victim, mutation.text);
    if (round.printsScript) {
        fmt::print("# {}\n{}", victim.filename().string(), mutation.description);
    }

    Monkey monkey(configured);
    monkey.Do("shorten 12 1");
    monkey.GoHome();
    if (victim == rich.back()) {
        monkey.Do("wait 2");
        monkey.GoHome();
        monkey.PressInTurn({"Settings", "SocialTab", "CloudSave", "LoadFromCloud"});
        monkey.Do("wait 1");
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
    return mutation.faults;
}

} // namespace purrlark
