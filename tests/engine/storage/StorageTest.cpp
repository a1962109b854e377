/*
 * Runs the storage on a temporary folder and damages, blocks or cuts short what it writes, then
 * checks what is left on disk and what is read back. DataFolder, BackgroundSaves, Preferences and
 * Content are called as static functions that work on the Storage the fixture holds open, so a
 * restart means closing that and opening another on the same folder. Stored reads the disk
 * directly, past anything DataFolder may hold in memory. Loads that meet damage keep the old bytes
 * beside the file as .bad, then .bad2, and many tests count those copies to tell whether a file
 * was mended once or again and again.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <csignal>

#include "engine/core/Log.h"
#include "engine/storage/BackgroundSaves.h"
#include "engine/storage/Content.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Storage.h"
#include "engine/storage/TemporaryFolder.h"

namespace purrlark {
namespace {

class StorageTest : public testing::Test {
protected:
    void Restart() {
        // The old storage must close first: a second one on the same folder is turned away.
        storage.reset();
        storage.emplace(folder.Path());
    }

    std::string Stored(std::string_view name) const { return ReadFile(folder.Path() / name); }

    // Declared before the storage, which uses its path, and so removed after the storage has
    // closed.
    TemporaryFolder folder;
    std::optional<Storage> storage{std::in_place, folder.Path()};
};

/// Writing more than this raises SIGXFSZ, or fails where that is ignored.
void LimitFileSize(rlim_t bytes) {
    rlimit limit{};
    // Only the soft limit is changed, and never above the hard one, so a later call can raise it
    // again. RLIM_INFINITY therefore means as much as the hard limit allows.
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(StorageTest, AFailedWriteKeepsTheOldFileAndIsReported) {
    std::vector<std::string> failures;
    DataFolder::OnWriteFailed.Add(nullptr, [&](const std::string& name) { failures.push_back(name); });
    ASSERT_TRUE(DataFolder::Write("Save.json", "old"));

    // Ignored, the signal no longer ends the process and the write fails with an error instead.
    // The 31 bytes do not fit in the 8 allowed.
    std::signal(SIGXFSZ, SIG_IGN);
    LimitFileSize(8);
    const bool isWritten = DataFolder::Write("Save.json", "far more than there is room for");
    // The limit holds for the whole process, so it is lifted before anything else may need to
    // write.
    LimitFileSize(RLIM_INFINITY);
    // The listener refers to a local variable and must be gone before the test returns.
    DataFolder::OnWriteFailed.Clear();

    EXPECT_FALSE(isWritten);
    EXPECT_THAT(failures, testing::ElementsAre("Save.json"));
    EXPECT_EQ(Stored("Save.json"), "old");
    // Nothing half-written is left beside the old file.
    EXPECT_THAT(DataFolder::List(""), testing::ElementsAre("Save.json"));
}

TEST_F(StorageTest, BackgroundWritesKeepTheirOrderReportFailuresAndFinishBeforeClosing) {
    std::vector<std::string> failures;
    DataFolder::OnWriteFailed.Add(nullptr, [&](const std::string& name) { failures.push_back(name); });
    BackgroundSaves::Start();
    for (int count = 1; count <= 20; ++count) {
        BackgroundSaves::Write("Count.json", std::to_string(count));
    }
    // A load sees the newest bytes handed over, whether or not they have reached the disk.
    EXPECT_EQ(DataFolder::Load<int>("Count.json"), 20);

    // This has to fail, because Count.json is a file and cannot hold another.
    BackgroundSaves::Write("Count.json/Blocked.json", "0");
    BackgroundSaves::Write("Count.json", "21");
    // A direct save must win over the 21 queued before it, not be overwritten by it later.
    DataFolder::Save("Count.json", 22);
    EXPECT_EQ(DataFolder::Load<int>("Count.json"), 22);
    BackgroundSaves::ReportFailures();
    DataFolder::OnWriteFailed.Clear();
    EXPECT_THAT(failures, testing::ElementsAre("Count.json/Blocked.json"));

    BackgroundSaves::Write("Count.json", "23");
    BackgroundSaves::Write("Other.json", "24");
    // Closing has to write out what is still queued; Other.json comes last in the queue.
    Restart();
    EXPECT_EQ(Stored("Other.json"), "24");
}

// The bytes stand in for the file until there is room, as those of a failed DataFolder::Write do.
TEST_F(StorageTest, AFailedBackgroundWriteIsKeptAndTriedAgain) {
    const std::string bytes = "far more than there is room for";
    std::vector<std::string> failures;
    DataFolder::OnWriteFailed.Add(nullptr, [&](const std::string& name) { failures.push_back(name); });
    BackgroundSaves::Start();
    std::signal(SIGXFSZ, SIG_IGN);
    LimitFileSize(8);
    BackgroundSaves::Write("Lost.json", "\"" + bytes + "\"");
    BackgroundSaves::Write("Mended.json", "\"" + bytes + "\"");
    // One byte fits within the limit, so this newer write settles Mended.json and only Lost.json
    // is reported.
    BackgroundSaves::Write("Mended.json", "1");
    EXPECT_EQ(DataFolder::Load<std::string>("Lost.json"), bytes);
    BackgroundSaves::ReportFailures();
    LimitFileSize(RLIM_INFINITY);
    DataFolder::OnWriteFailed.Clear();
    EXPECT_THAT(failures, testing::ElementsAre("Lost.json"));
    EXPECT_EQ(DataFolder::Load<int>("Mended.json"), 1);

    // Writing another file once there is room is enough to bring Lost.json to the disk as well.
    BackgroundSaves::Write("Other.json", "2");
    EXPECT_EQ(Stored("Lost.json"), "\"" + bytes + "\"");
}

TEST_F(StorageTest, DyingInTheMiddleOfAWriteKeepsTheOldFile) {
    DataFolder::Write("Save.json", "old");
    const auto dieWriting = [] {
        // _Exit ends the process on the spot, with no destructors and no flushing, much as a crash
        // would.
        std::signal(SIGXFSZ, [](int) { std::_Exit(9); });
        LimitFileSize(8);
        DataFolder::Write("Save.json", "far more than there is room for");
    };
    // The write runs in a child process, so neither the handler nor the limit reaches this one.
    EXPECT_EXIT(dieWriting(), testing::ExitedWithCode(9), "");

    EXPECT_EQ(Stored("Save.json"), "old");
    // Whatever the dead process left behind must not get in the way of the next write.
    DataFolder::Write("Save.json", "new");
    EXPECT_EQ(Stored("Save.json"), "new");
}

TEST_F(StorageTest, EveryDamagedVersionOfAFileIsKept) {
    for (const char* damaged : {"first", "second"}) {
        DataFolder::Write("Save.json", damaged);
        EXPECT_FALSE(DataFolder::Load<int>("Save.json"));
    }
    EXPECT_EQ(Stored("Save.json.bad"), "first");
    EXPECT_EQ(Stored("Save.json.bad2"), "second");
    // A name that leads out of the data folder is refused.
    EXPECT_THROW(DataFolder::Write("../Outside.json", ""), DataError);
}

struct Purse {
    int coins = 0;
    std::vector<int> cats;
    std::string name;

    bool operator==(const Purse&) const = default;

    void Fields(Archive& archive) {
        archive.Field("coins", coins);
        // A list read with Salvage drops the elements it cannot read and closes up: [1, "x", 2]
        // becomes {1, 2}.
        archive.Salvage("cats", cats);
        archive.Field("name", name);
    }
};

TEST_F(StorageTest, AValueOfASavedRecordThatCannotBeReadCostsOnlyItself) {
    const std::string damaged = "{\"coins\": 1e23, \"cats\": [1, \"x\", 2], \"name\": \"Mur\xff\"}";
    DataFolder::Write("Purse.json", damaged);
    // 1e23 is beyond an int, so coins falls back to 0, and the stray byte in the name becomes
    // U+FFFD.
    const Purse mended{0, {1, 2}, "Mur\uFFFD"};
    EXPECT_EQ(DataFolder::Load<Purse>("Purse.json"), mended);
    EXPECT_EQ(Stored("Purse.json.bad"), damaged);
    EXPECT_EQ(DataFolder::Load<Purse>("Purse.json"), mended);
    EXPECT_FALSE(DataFolder::Exists("Purse.json.bad2")) << "it was mended in place";

    // A list where a record is expected leaves no field to keep, so the whole load fails.
    DataFolder::Write("Purse.json", "[1]");
    EXPECT_FALSE(DataFolder::Load<Purse>("Purse.json"));
    EXPECT_EQ(Stored("Purse.json.bad2"), "[1]");
}

TEST_F(StorageTest, AListThatIsMostlyDamagedIsToldOfInAFewLines) {
    DataFolder::Write("Purse.json", R"({"cats": [1, "a", "b", "c", "d", "e", "f", "g", 2]})");
    std::vector<std::string> warnings;
    Log::SetListener([&](Log::Severity, std::string_view line) { warnings.emplace_back(line); });
    const std::optional<Purse> purse = DataFolder::Load<Purse>("Purse.json");
    // Put back before the assertions, which may leave the test while the listener still refers to
    // its locals.
    Log::SetListener({});

    ASSERT_TRUE(purse);
    EXPECT_EQ(purse->cats, (std::vector<int>{1, 2}));
    // Seven elements are bad: five are named, one line counts the other two and one tells of the
    // .bad copy, which makes seven lines.
    ASSERT_EQ(warnings.size(), 7u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("Purse.json: cats[1]"));
    EXPECT_THAT(warnings[4], testing::HasSubstr("Purse.json: cats[5]"));
    EXPECT_EQ(warnings[5], "… and 2 more like these");
    EXPECT_THAT(warnings[6], testing::HasSubstr("Purse.json.bad"));
}

/// As the world may leave a save, behind the game's back.
void Spoil(const std::filesystem::path& path, const std::optional<std::string>& bytes) {
    // The path has to be free before a folder can take it. No bytes at all means such a folder in
    // place of the file.
    std::filesystem::remove(path);
    if (bytes) {
        WriteFileAtomically(path, *bytes);
    } else {
        std::filesystem::create_directory(path);
    }
}

TEST_F(StorageTest, ASaveThatCannotBeReadIsTakenFromItsLastWholeCopy) {
    const Purse purse{5, {1, 2}, "Mur"};
    const std::optional<std::string> damages[] = {"", R"({"coins": 5, "cats": [1,)", "null", "[]", std::nullopt};
    BackgroundSaves::Start();
    for (std::size_t i = 0; i < std::size(damages); ++i) {
        const std::string name = fmt::format("Purse{}.json", i);
        // Written by the game in the background, or by an earlier version and then read whole.
        if (i % 2 == 0) {
            BackgroundSaves::Write(name, ToJson(purse));
            // Waits until the save is on the disk; otherwise it could land on top of the damage
            // done below.
            BackgroundSaves::Finish();
        } else {
            WriteFileAtomically(folder.Path() / name, ToJson(purse));
            ASSERT_EQ(DataFolder::Load<Purse>(name), purse);
        }
        Spoil(folder.Path() / name, damages[i]);
        // Empties the list of repaired files, so that the check after the load sees this file
        // alone.
        DataFolder::TakeRepaired();

        EXPECT_EQ(DataFolder::Load<Purse>(name), purse) << name;
        EXPECT_THAT(DataFolder::TakeRepaired(), testing::ElementsAre(name));
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / (name + ".bad"))) << name;
        EXPECT_EQ(Stored(name), ToJson(purse)) << "the copy stands in for the file";
    }
    EXPECT_THAT(DataFolder::List(""), testing::Each(testing::StartsWith("Purse")));

    // Without a copy that is whole, the save starts anew.
    DataFolder::Remove("Purse0.json");
    // Remove has taken the kept copy along with the file; with it, this load would give the purse
    // back as in the loop.
    WriteFileAtomically(folder.Path() / "Purse0.json", "{");
    EXPECT_FALSE(DataFolder::Load<Purse>("Purse0.json"));
    EXPECT_THAT(DataFolder::TakeRepaired(), testing::ElementsAre("Purse0.json"));
}

TEST_F(StorageTest, ASecondCopyOfTheGameIsTurnedAway) {
    const auto startAgain = [this] {
        try {
            Storage second(folder.Path());
        } catch (const DataError& error) {
            // EXPECT_EXIT compares the error stream of its child process with the expected text,
            // so the message is printed before the exit. Were the folder free, the lambda would
            // return and the check fail.
            std::cerr << error.what();
            std::_Exit(1);
        }
    };
    EXPECT_EXIT(startAgain(), testing::ExitedWithCode(1), "already running");
}

TEST_F(StorageTest, PreferencesKeepTheirTypesAndAreWrittenOnlyWhenChanged) {
    Preferences::SetInt("count", 3);
    Preferences::SetFloat("scale", 0.1f);
    Preferences::SetString("name", "Мурка");
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("scale"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "Мурка");

    DataFolder::Remove("Preferences.json");
    // The same value again is no change, so Flush leaves the deleted file missing. Deleting a key
    // is one.
    Preferences::SetInt("count", 3);
    Preferences::Flush();
    EXPECT_FALSE(DataFolder::Exists("Preferences.json"));
    Preferences::DeleteKey("count");
    Preferences::Flush();
    EXPECT_TRUE(DataFolder::Exists("Preferences.json"));
}

TEST_F(StorageTest, OneBadPreferenceDoesNotCostTheOthers) {
    const std::string damaged = R"({"a": [], "coins": 40, "z": 99999999999})";
    DataFolder::Write("Preferences.json", damaged);
    Restart();
    // The first restart reads the damaged file and mends it; the second shows that the mended one
    // reads well.
    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 40);
    EXPECT_FALSE(Preferences::HasKey("z"));
    EXPECT_EQ(Stored("Preferences.json.bad"), damaged);
}

TEST_F(StorageTest, APreferenceOfAnotherTypeReadsAsTheFallbackAndCostsOnlyItself) {
    const std::string damaged = R"({"coins": "877", "stage": 1e23, "time": 1e300, "scale": "big", "name": 5,
                                    "whole": 7.0, "kept": 3, "city": "Caf)"
                                "\xe9\"}";
    DataFolder::Write("Preferences.json", damaged);
    Restart();
    // Text is not turned into a number, even when it looks like one. 1e23 is beyond an int, and
    // 1e300 beyond a float too, so time is dropped on loading. The whole 7.0 can be read as either
    // kind.
    EXPECT_EQ(Preferences::GetInt("coins", -1), -1);
    EXPECT_EQ(Preferences::GetInt("stage", -1), -1);
    EXPECT_FALSE(Preferences::HasKey("time"));
    EXPECT_EQ(Preferences::GetFloat("scale", -1), -1);
    EXPECT_EQ(Preferences::GetString("name", "none"), "none");
    EXPECT_EQ(Preferences::GetInt("whole"), 7);
    EXPECT_EQ(Preferences::GetString("city"), "Caf\uFFFD");
    EXPECT_EQ(Stored("Preferences.json.bad"), damaged);

    Restart();
    EXPECT_EQ(Preferences::GetInt("kept"), 3);
    EXPECT_EQ(Preferences::GetFloat("whole"), 7);
    // Having been asked for as another type, these are gone from the file for good.
    for (const char* key : {"coins", "stage", "scale", "name"}) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    }
    EXPECT_FALSE(DataFolder::Exists("Preferences.json.bad2"));
}

TEST_F(StorageTest, ABoundedPreferenceIsMendedToTheNearestBound) {
    DataFolder::Write("Preferences.json", R"({"lives": 1000, "gold": -5, "scale": -3.5, "kept": 3, "name": "x"})");
    Restart();
    // Clears what loading may have reported, so that the check below sees only the repairs made by
    // the bounds.
    DataFolder::TakeRepaired();
    EXPECT_EQ(Preferences::GetInt("lives", 5, {0, 5}), 5);
    EXPECT_EQ(Preferences::GetInt("gold", 0, {0, 1e9}), 0);
    EXPECT_EQ(Preferences::GetFloat("scale", 1, {0.5, 2}), 0.5f);
    EXPECT_EQ(Preferences::GetInt("kept", 0, {0, 5}), 3);
    // A value of the wrong type gives the fallback, not a bound. The fallback itself is not held
    // to the bounds: the absent key below gives -1.
    EXPECT_EQ(Preferences::GetInt("name", 2, {0, 5}), 2);
    EXPECT_EQ(Preferences::GetInt("absent", -1, {0, 5}), -1);
    EXPECT_THAT(DataFolder::TakeRepaired(), testing::ElementsAre("Preferences.json"));
    EXPECT_TRUE(DataFolder::Exists("Preferences.json.bad"));

    Restart();
    // Read without bounds now, so these are the mended values as stored.
    EXPECT_EQ(Preferences::GetInt("lives"), 5);
    EXPECT_EQ(Preferences::GetInt("gold"), 0);
    EXPECT_EQ(Preferences::GetFloat("scale"), 0.5f);
    EXPECT_FALSE(DataFolder::Exists("Preferences.json.bad2")) << "a copy is kept once";
}

TEST_F(StorageTest, ThousandsOfBadPreferencesAreToldInAFewLines) {
    Json damaged = {{"coins", 40}};
    for (int i = 0; i < 3000; ++i) {
        damaged[fmt::format("key{}", i)] = Json::array({1, 2});
    }
    // A long list of texts that are not UTF-8.
    std::string list = "[\"\xff\"";
    for (int i = 0; i < 100'000; ++i) {
        list += ",\"\xff\"";
    }
    // The list is put together by hand to carry its stray bytes. substr(1) drops the opening brace
    // of the dumped object, so that its keys follow the list within one object.
    DataFolder::Write("Preferences.json", R"({"list": )" + list + "]," + DumpJson(damaged).substr(1));
    std::vector<std::string> warnings;
    Log::SetListener([&](Log::Severity, std::string_view line) { warnings.emplace_back(line); });
    Restart();
    Log::SetListener({});

    EXPECT_EQ(Preferences::GetInt("coins"), 40);
    // Five entries, a count of the rest and the copy again make seven lines, however many
    // thousands are bad.
    EXPECT_EQ(warnings.size(), 7u);
    EXPECT_LT(std::ranges::max(warnings, {}, &std::string::size).size(), 200u);
    EXPECT_THAT(DataFolder::TakeRepaired(), testing::ElementsAre("Preferences.json"));
    EXPECT_LT(Stored("Preferences.json").size(), 100u) << "the file was mended at once";
}

TEST_F(StorageTest, AnOverridingFolderReplacesAndAddsToTheContent) {
    // Counted before the override is set. CommonSettings.json then replaces a shipped file and
    // adds nothing to the count, while Extra.json adds one.
    const std::size_t shipped = Content::List("settings", ".json").size();
    DataFolder::Write("mod/settings/CommonSettings.json", "replaced");
    DataFolder::Write("mod/settings/Extra.json", "added");
    Content::SetOverrideFolder(DataFolder::Path("mod"));

    EXPECT_EQ(Content::Read("settings/CommonSettings.json"), "replaced");
    EXPECT_EQ(Content::List("settings", ".json").size(), shipped + 1);
    EXPECT_THROW(Content::Read("settings/Absent.json"), DataError);
}

TEST_F(StorageTest, AFolderInPlaceOfAContentFileIsWarnedOfOnceAndTheShippedFileIsUsed) {
    const std::string shipped = Content::Read("settings/CommonSettings.json");
    std::filesystem::create_directories(DataFolder::Path("mod/settings/CommonSettings.json"));
    Content::SetOverrideFolder(DataFolder::Path("mod"));
    std::vector<std::string> warnings;
    Log::SetListener([&](Log::Severity, std::string_view line) { warnings.emplace_back(line); });
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(Content::Read("settings/CommonSettings.json"), shipped);
        // The empty check accepts any text. Two rounds of two reads meet the folder four times,
        // yet a single warning is expected.
        EXPECT_TRUE(Content::ReadOrShipped("settings/CommonSettings.json", [](const std::string&) {}));
    }
    Log::SetListener({});
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("mod/settings/CommonSettings.json: is no file"));
}

} // namespace
} // namespace purrlark
