#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include "data/localization/LocalizationManager.h"
#include "data/progress/SerializeManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "lab/Process.h"
#include "lab/ScreenReader.h"
#include "lab/abuse/Abuse.h"
#include "lab/abuse/Monkey.h"

namespace purrlark {
namespace {

namespace fs = std::filesystem;

enum class Trouble { Full, ReadOnly, CannotBeMade };

/// Keeps this process from writing to a folder for as long as it lives. It needs no privileges.
class Blockade {
public:
    Blockade(fs::path blocked, Trouble trouble) : folder(std::move(blocked)) {
        getrlimit(RLIMIT_FSIZE, &room);
        if (trouble == Trouble::Full) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit none{0, room.rlim_max};
            setrlimit(RLIMIT_FSIZE, &none);
            return;
        }
        // Root heeds no permissions, so it acts as nobody, who must be let into the round's private folder. That holds
        // for every thread, the one that writes saves too.
        constexpr uid_t Nobody = 65534;
        constexpr auto Readable = fs::perms(0555);
        fs::permissions(folder.parent_path(), Readable, fs::perm_options::add);
        fs::permissions(folder, Readable);
        if (geteuid() == 0) {
            seteuid(Nobody);
        }
    }
    Blockade(const Blockade&) = delete;
    Blockade& operator=(const Blockade&) = delete;

    ~Blockade() {
        setrlimit(RLIMIT_FSIZE, &room);
        if (getuid() == 0) {
            seteuid(0);
        }
        std::error_code ignored;
        fs::permissions(folder, fs::perms::owner_all, ignored);
    }

private:
    fs::path folder;
    rlimit room{};
};

void Require(bool holds, const char* fault) {
    if (!holds) {
        throw CommandFailure(fault);
    }
}

} // namespace

int AbuseDisk(const AbuseRound& round) {
    const auto trouble = static_cast<Trouble>(round.game.seed % 3);
    const bool isNewPlayer = trouble == Trouble::CannotBeMade || round.game.seed % 2 == 0;
    AbuseRound blocked = round;
    if (trouble == Trouble::CannotBeMade) {
        blocked.game.dataDir /= "Saves";
    }
    if (!isNewPlayer) {
        Process::Run([&] { Monkey(round).Do("progress 4"); });
    }

    int failedWrites = 0;
    int won = 0;
    DataFolder::OnWriteFailed.Add(nullptr, [&](const std::string&) { ++failedWrites; });
    {
        std::optional<Blockade> blockade(std::in_place, round.game.dataDir, trouble);
        Monkey monkey(blocked);
        monkey.Do("shorten 30 1");
        monkey.Do("wait 0.1");
        // A disk that fills is told of as it fails; a folder that cannot be written from the start, on the map, where
        // it stays until tapped. A new player reaches the map only after a level, and the monkey's errands there may
        // tap it away before it is looked for.
        if (trouble == Trouble::Full || !isNewPlayer) {
            monkey.Do("until text {}", Localize(trouble == Trouble::Full ? "notice.not_saved" : "notice.not_kept"));
        }
        while (!SerializeManager::LevelIsOpen(isNewPlayer ? 2 : 5)) {
            monkey.WinALevel();
            won = SerializeManager::levelIndex();
            monkey.GoHome();
            Require(SerializeManager::LevelIsOpen(won + 1), "a victory that could not be saved opened nothing");
        }
        blockade.reset();
    }
    DataFolder::OnWriteFailed.Clear();

    const auto saved = FromJson<ProgressFile>(ReadFile(blocked.game.dataDir / ProgressFile::FileName), "the save");
    Require(saved.LevelIsOpen(won + 1), "the victory was not saved once there was room again");
    return failedWrites;
}

} // namespace purrlark
