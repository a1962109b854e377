/*
 * Synchronises a local save with a cloud save, by hand through the panel and automatically, and
 * tells the outcome as a short story such as "warning_load none, loaded down". Arrange sets both
 * sides, Operate or Automatically runs the exchange, and Transfer finds out which way a save went.
 * The cloud is a loopback server or a folder, and derived fixtures swap it by overriding
 * PutInCloud and Cloud. Arrange has to run again before each operation, since a successful one
 * makes both sides alike. Played seconds decide which save is the longer one.
 */
#include <cstdlib>
#include <limits>

#include "data/localization/LocalizationManager.h"
#include "data/progress/SerializeManager.h"
#include "data/types/BonusType.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "gameplay/boosters/BonusManager.h"
#include "interface/online/SyncNoticePanel.h"
#include "interface/online/SyncPanel.h"
#include "interface/online/SyncWarningPanel.h"
#include "interface/panels/PanelControler.h"
#include "lab/ScreenReader.h"
#include "platform/Platform.h"
#include "scenes/online/OnlineScreens.h"
#include "services/backend/FirebaseSystem.h"
#include "services/backend/ProgressSystem.h"
#include "services/economy/CoinsManager.h"
#include "services/economy/LifeController.h"
#include "services/sync/AutoSynchronization.h"
#include "support/EnvironmentVariable.h"
#include "support/LoopbackServer.h"
#include "support/OnlineTest.h"

namespace purrlark {
namespace {

using namespace testing;
using Fault = LoopbackServer::Fault;

constexpr const char* ProgressPointer = "/users/tom/fullProgress";
constexpr int CloudGoldfish = 777;
constexpr int LocalGoldfish = 55;

class CloudSaveTest : public OnlineTest {
protected:
    // The address has to be in the deployment before Boot reads it.
    CloudSaveTest() { deployment["databaseUrl"] = server.Url(); }

    void BootWithPanel() {
        syncPanel = AddSyncPanel(Boot());
        OpenPanel(*syncPanel);
        // Switched on for every test, as a fresh profile need not have it on.
        AutoSynchronization::instance->AutoSyncSettings.IsActive = true;
    }

    // Both are virtual so that the same stories can be told with a folder in place of the server.
    virtual void PutInCloud(const std::string& json) { server.Set(ProgressPointer, json); }
    virtual Json Cloud() const { return Json::parse(server.Get(ProgressPointer)); }

    /// The two saves are told apart by their goldfish. Without seconds the cloud holds no save. Played time stops.
    void Arrange(std::optional<int> cloudSeconds, int localSeconds) {
        const Json save{{"playerPrefs", {{"CoinsCount", CloudGoldfish}}},
                        {"timePlayedInSeconds", cloudSeconds.value_or(0)}};
        // The literal null is what the database answers for a node that holds nothing.
        PutInCloud(cloudSeconds ? save.dump() : "null");
        // The routines that count played time would otherwise add to the seconds and tip a
        // comparison between two equal saves.
        ProgressSystem::instance->StopAllRoutines();
        ProgressSystem::SetTimePlayedInSeconds(localSeconds);
        Preferences::SetInt("CoinsCount", LocalGoldfish);
    }

    /// "up", "down" or "none".
    std::string Transfer() const {
        // The local count is looked at first. If it is no longer 55, the cloud's save has been
        // loaded, whatever the cloud holds now.
        if (Preferences::GetInt("CoinsCount") != LocalGoldfish) {
            return "down";
        }
        // An empty or unreadable cloud is no object and counts as "none". After an upload it holds
        // the local 55, and before one it holds 777.
        return Cloud().is_object() && Cloud()["playerPrefs"]["CoinsCount"] == LocalGoldfish ? "up" : "none";
    }

    /// The message on screen. A save to a folder says where it went.
    static std::string Message() {
        // The three messages for a successful save are folded into "saved", so a story reads the
        // same whichever cloud is in use.
        for (const char* message : {"no_connection", "no_save", "damaged", "saved", "loaded", "warning_save",
                                    "warning_load", "warning_damaged", "saved_folder", "saved_local"}) {
            if (Shows(std::string("sync.") + message)) {
                return std::string(message).starts_with("saved") ? "saved" : message;
            }
        }
        return "no message";
    }

    /// Presses the button and returns the message that ends the operation.
    std::string Operate(const std::string& button) {
        Run("click " + button);
        // The sync panel itself is one open panel, so a second one means that a notice or a
        // warning has come up.
        game().Until([] { return OpenPanels().size() > 1 && !Shows("sync.busy"); }, "an answer");
        game().Wait(0.5);
        return Message();
    }

    /// Says yes to a warning, and tells all that happened.
    std::string ByHand(const std::string& button) {
        std::string story = Operate(button);
        // The transfer noted between the two operations shows that the warning alone has moved
        // nothing. A load of the shorter save gives "warning_load none, loaded down".
        if (story.starts_with("warning")) {
            story += " " + Transfer() + ", ";
            story += Operate("YesSyncWarning");
        }
        // Not by its button, which after a load leaves for the map.
        Object::Find("SyncNoticePanel")->SetActive(false);
        return story + " " + Transfer();
    }

    void SendOwedProgress() {
        ProgressSystem::instance->SendOwedProgress();
        game().Wait(1);
    }

    std::string Automatically() {
        Await(AutoSynchronization::instance->AutoSync());
        // Automatic sync may leave an upload owed instead of sending it at once. That upload is
        // then sent here, and the story tells both moments, as in "none, on the map up".
        if (!ProgressSystem::instance->needSaveAndSend) {
            return Transfer();
        }
        const std::string before = Transfer();
        SendOwedProgress();
        return before + ", on the map " + Transfer();
    }

    LoopbackServer server;
    Ref<Object> syncPanel;
};

// The values become the names of the test instances, so renaming one renames its tests.
enum class Store { Folder, Server };

class EitherCloudTest : public CloudSaveTest, public WithParamInterface<Store> {
protected:
    // The base constructor has already set the server's address, which has to go for the folder to
    // be used.
    EitherCloudTest() {
        if (GetParam() == Store::Folder) {
            deployment.erase("databaseUrl");
            deployment["cloudFolder"] = folder.Path().string();
        }
    }

    void PutInCloud(const std::string& json) override {
        GetParam() == Store::Folder ? WriteFileAtomically(file, json) : CloudSaveTest::PutInCloud(json);
    }

    Json Cloud() const override {
        return GetParam() == Store::Folder ? Json::parse(ReadFile(file)) : CloudSaveTest::Cloud();
    }

    TemporaryFolder folder;
    // Built from the folder, so it must be declared after it: members are initialised in the order
    // of declaration.
    std::filesystem::path file = folder.Path() / "users/tom/fullProgress.json";
};

INSTANTIATE_TEST_SUITE_P(, EitherCloudTest, Values(Store::Folder, Store::Server),
                         [](const auto& test) { return std::string(EnumName(test.param)); });

TEST_P(EitherCloudTest, TheLongerPlayedSaveWinsUnlessThePlayerInsists) {
    // Each row gives the played seconds on both sides and the three stories expected of them. A
    // save by hand warns only if the cloud's save is longer, and a load warns unless the cloud's
    // is longer. Automatic sync uploads the longer local save and in no row loads one.
    const struct {
        std::optional<int> cloud;
        int local;
        const char* automatic;
        const char* save;
        const char* load;
    } rows[] = {
        {std::nullopt, 90, "none, on the map up", "saved up", "no_save none"},
        {std::nullopt, 0, "none", "saved up", "no_save none"},
        {60, 90, "up", "saved up", "warning_load none, loaded down"},
        {90, 90, "none", "saved up", "warning_load none, loaded down"},
        {120, 90, "none", "warning_save none, saved up", "loaded down"},
        // Saved in the first half minute of a new profile. Last, as loading a save without the switch turns automatic
        // sync off.
        {0, 0, "none", "saved up", "warning_load none, loaded down"},
    };
    BootWithPanel();
    for (const auto& row : rows) {
        SCOPED_TRACE(fmt::format("cloud {} s, local {} s", row.cloud.value_or(-1), row.local));
        // All three ways start from the same two saves, so none of them sees what the one before
        // has left.
        Arrange(row.cloud, row.local);
        EXPECT_EQ(Automatically(), row.automatic);
        Arrange(row.cloud, row.local);
        EXPECT_EQ(ByHand("SaveToCloud"), row.save);
        Arrange(row.cloud, row.local);
        EXPECT_EQ(ByHand("LoadFromCloud"), row.load);
    }
    // Only the row with 120 seconds in the cloud and 90 here saves over a warning.
    EXPECT_THAT(Events("D2D", "OverwriteFullProgress"), SizeIs(1));
    // The loads over a warning are those of the rows 60 and 90, 90 and 90, and 0 and 0.
    EXPECT_THAT(Events("D2D", "OverloadFullProgress"), SizeIs(3));
}

TEST_P(EitherCloudTest, TheSecondHalfOfADoubleTapPressesNothing) {
    // In the first two cases the tapped button is the yes of a warning. In the third the load
    // starts without one, as the cloud's 120 seconds exceed the local 90.
    const struct {
        const char* warnedBy;
        const char* button;
        int cloudSeconds;
        const char* answer;
        const char* transfer;
    } taps[] = {{"SaveToCloud", "YesSyncWarning", 120, "saved", "up"},
                {"LoadFromCloud", "YesSyncWarning", 60, "loaded", "down"},
                {nullptr, "LoadFromCloud", 120, "loaded", "down"}};
    BootWithPanel();
    for (const auto& tap : taps) {
        // The second touch falls in the same moment, while the operation runs, or when the answer
        // may already be on screen.
        for (const double gap : {0.0, 0.1, 0.25}) {
            SCOPED_TRACE(
                fmt::format("{} after {}, {} s apart", tap.button, tap.warnedBy ? tap.warnedBy : "nothing", gap));
            Arrange(tap.cloudSeconds, 90);
            if (tap.warnedBy != nullptr) {
                ASSERT_THAT(Operate(tap.warnedBy), StartsWith("warning"));
            }
            // Taken before the first touch, because the button may be gone or covered by the
            // second, which must still land on the same spot.
            const Vec2 point = Driver::ToScreen(CentreOf(*PressableButton(tap.button)));
            game().Touch(point);
            game().Wait(gap);
            game().Touch(point);
            game().Until([] { return !Shows("sync.busy"); }, "the operation to end");
            // The answer waits to be read, and its button, which after a load leaves for the map, was not pressed.
            game().Wait(1);
            ASSERT_EQ(Message(), tap.answer);
            EXPECT_EQ(Transfer(), tap.transfer);
            Object::Find("SyncNoticePanel")->SetActive(false);
        }
    }
    // Each yes is carried out once.
    EXPECT_THAT(Events("D2D", "OverwriteFullProgress"), SizeIs(3));
    EXPECT_THAT(Events("D2D", "OverloadFullProgress"), SizeIs(3));
}

TEST_P(EitherCloudTest, ASecondComputerLoadsTheSaveAndKeepsIt) {
    BootWithPanel();
    PrepareSave(ProgressFile::MainLevelCount);
    Preferences::SetInt("CoinsCount", 321);
    Preferences::SetInt("PawBonusCount", 7);
    Preferences::SetInt("LifesCount", 2);
    // Differs from the 5 lives of a full set, so that a load that left the lives alone would be
    // noticed.
    Preferences::SetInt("IsAutoSynchActive", 1);
    // Played time grows in steps of 30 seconds, so 65 seconds are stored as the 60 expected below.
    game().Wait(65);
    EXPECT_EQ(Operate("SaveToCloud"), "saved");
    Quit();

    // A new data folder under the same user id plays the part of another computer.
    options.dataDir /= "Second";
    BootWithPanel();
    // Switched off to show that the loaded save turns it on again.
    AutoSynchronization::instance->AutoSyncSettings.IsActive = false;
    // Puts the old count of this profile into memory. The load has to replace it there too, or the
    // next addition would write the old count plus one over the loaded save.
    CoinsManager::LoadDataFromPlayerPrefs();
    EXPECT_EQ(Operate("LoadFromCloud"), "loaded");

    // Before any scene has reloaded, what is in memory is already the loaded save.
    CoinsManager::Add(1);
    BonusManager::Add(BonusType::Paw, 1);
    // These are the loaded 321 and 7 with one added to each.
    EXPECT_EQ(Preferences::GetInt("CoinsCount"), 322);
    EXPECT_EQ(Preferences::GetInt("PawBonusCount"), 8);
    EXPECT_EQ(LifeController::LifesCount(), 2);
    EXPECT_EQ(SerializeManager::GetLastOpenedIndex(), ProgressFile::MainLevelCount);
    EXPECT_EQ(ProgressSystem::TimePlayedInSeconds(), 60);
    EXPECT_TRUE(AutoSynchronization::instance->AutoSyncSettings.IsActive);
    Run("click OkSyncNotice\nuntil scene MainMap");
}

/// As shipped: the cloud folder lies in the data folder.
class LocalCloudTest : public CloudSaveTest {
protected:
    // With no server and no folder named, the shipped default for the cloud folder applies.
    LocalCloudTest() { deployment.erase("databaseUrl"); }
};

TEST_F(LocalCloudTest, EveryMessageSaysWhereTheSaveWentAndFitsInBothLanguages) {
    Object& canvas = Boot();
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        LocalizationManager::instance->ChangeLanguage(language);
        // Made anew for each language and closed at the end of the round, so no text of the other
        // language stays on screen.
        const SyncPanel& sync = *AddSyncPanel(canvas).Get<SyncPanel>();
        OpenPanel(sync.object());
        // The wait lets the panel settle before its texts are measured. An absent message is a
        // failure of its own, since a text that is not shown cannot be clipped.
        const auto expectFits = [this](const char* shown) {
            game().Wait(1);
            EXPECT_TRUE(Shows(shown));
            EXPECT_THAT(ClippedTexts(), IsEmpty()) << shown;
        };
        expectFits("sync.explanation_local");
        // The notice and the warning are called up directly, which spares an exchange for each
        // message.
        sync.syncNoticePanel->ShowSuccess(SyncSuccessType::SuccessSaving);
        expectFits("sync.saved_local");
        sync.syncNoticePanel->ShowError(SyncErrorType::Damaged);
        expectFits("sync.damaged");
        ClosePanel(sync.syncNoticePanel->object());
        sync.syncWarningPanel->ShowWarning(SyncWarningType::DamagedSaving);
        expectFits("sync.warning_damaged");
        ClosePanel(sync.syncWarningPanel->object());
        ClosePanel(sync.object());
    }
}

TEST_F(CloudSaveTest, TheStatusClaimsNoAccountForALocalProfile) {
    BootWithPanel();
    game().Wait(1);
    EXPECT_THAT(VisibleTexts(), Contains("Signed in with a local profile\n ID:tom"));
}

TEST_F(CloudSaveTest, NoUploadRestsOnAnEarlierRead) {
    BootWithPanel();
    Arrange(60, 90);
    ASSERT_EQ(Automatically(), "up");
    // By the first reading the local save was the longer one, and 120 would still beat the 60 seen
    // then. Only a new read shows the 600.
    Arrange(600, 120);
    EXPECT_EQ(Automatically(), "none") << "another device has saved since";

    Arrange(60, 90);
    ASSERT_EQ(Automatically(), "up");
    Arrange(600, 120);
    // Only reading fails, so an upload that trusted the earlier read would get through and be
    // seen.
    server.SetFault(Fault::ServerError, "GET");
    EXPECT_EQ(Automatically(), "none") << "the read failed";

    // In the first round the read fails, and in the second it finds the 600 seconds. The owed
    // upload must hold back in both.
    for (const Fault fault : {Fault::ServerError, Fault::None}) {
        server.SetFault(fault, "GET");
        ProgressSystem::instance->needSaveAndSend = true;
        SendOwedProgress();
        EXPECT_EQ(Transfer(), "none") << "an owed upload";
    }
}

TEST_F(CloudSaveTest, AutomaticSyncTriesThreeReadsARun) {
    BootWithPanel();
    Arrange(60, 90);
    server.SetFault(Fault::ServerError);
    EXPECT_EQ(Automatically(), "none");
    server.SetFault(Fault::None);
    // The server is well again, but the three tries of this run are spent.
    EXPECT_EQ(Automatically(), "none");
    // The count covers both calls, so the second sent nothing.
    EXPECT_THAT(server.Requests(), SizeIs(3));
}

TEST_F(CloudSaveTest, AFaultyServerEndsInANoticeAndCostsNothing) {
    // Keeps the cases where the server never answers short.
    deployment["requestTimeoutInSec"] = 0.4;
    BootWithPanel();
    const auto expectFailure = [this](const char* button, const char* message = "no_connection") {
        // The side that the operation takes from is the longer one, 150 against 120 for a save and
        // 120 against 90 for a load. No warning comes between the button and the failure.
        Arrange(120, button == std::string("SaveToCloud") ? 150 : 90);
        EXPECT_EQ(ByHand(button), message + std::string(" none")) << button;
    };
    // Goes through the whole enumeration, so a fault added to the server later is tried here as
    // well.
    for (const Fault fault : EnumValues<Fault>()) {
        // Everything; the played seconds; the document itself. A document cut short or larger than any save came whole
        // from the connection.
        for (const char* pattern : {"GET", "timePlayedInSeconds", "fullProgress.json"}) {
            if (fault != Fault::None) {
                SCOPED_TRACE(fmt::format("{} at {}", EnumName(fault), pattern));
                server.SetFault(fault, pattern);
                // In these two cases an answer did arrive but is no usable save, which the player
                // is told in other words than a lost connection.
                const bool isDamaged = fault == Fault::HalfDocument || fault == Fault::Huge;
                expectFailure("LoadFromCloud", isDamaged ? "damaged" : "no_connection");
            }
        }
    }
    for (const Fault fault : {Fault::Hang, Fault::ServerError, Fault::Forbidden, Fault::Garbage}) {
        // Reading still works, so the operation gets as far as the upload and fails there.
        server.SetFault(fault, "PUT");
        expectFailure("SaveToCloud");
    }
    server.Stop();
    expectFailure("SaveToCloud");
    expectFailure("LoadFromCloud");
    // No attempt got through, so nothing may be reported as a success.
    EXPECT_THAT(Events("D2D", "LoadFullProgress"), IsEmpty());
    EXPECT_THAT(Events("D2D", "SaveFullProgress"), IsEmpty());
}

TEST_F(CloudSaveTest, ADocumentLosesOnlyTheValuesThatCannotBeReadAndIsMended) {
    BootWithPanel();
    // Each row spoils one field and lists what the player has after the load. A value that cannot
    // be used falls back to a usable one: -500 goldfish become 0. The seconds of 2^32 + 5 become
    // the largest int, where cutting them to 32 bits would have given 5.
    const struct {
        const char* field;
        Json value;
        int goldfish;
        int lives;
        int seconds;
    } damage[] = {
        {"/playerPrefs/LifesCount", "x", CloudGoldfish, 5, 120},
        {"/playerPrefs/CityIndex", -1, CloudGoldfish, 5, 120},
        {"/bonusHistory", "text", CloudGoldfish, 5, 120},
        {"/progressFile", "text", CloudGoldfish, 5, 120},
        {"/timePlayedInSeconds", (1LL << 32) + 5, CloudGoldfish, 5, std::numeric_limits<int>::max()},
        {"/playerPrefs/CoinsCount", -500, 0, 5, 120},
        {"/playerPrefs/LifesCount", 1'000, CloudGoldfish, 5, 120},
    };
    for (const auto& [field, value, goldfish, lives, seconds] : damage) {
        SCOPED_TRACE(fmt::format("{} {}", field, value.dump()));
        // Taken before each load, as the section is absent in most rows and is plain text in one.
        const auto before = SerializeManager::progressFile;
        Arrange(120, 90);
        // Gives every row the same 5 lives to start from. It has to come before the damage,
        // because two rows spoil this very field.
        server.Set(ProgressPointer + std::string("/playerPrefs/LifesCount"), "5");
        server.Set(ProgressPointer + std::string(field), value.dump());
        EXPECT_EQ(Operate("LoadFromCloud"), "loaded");
        Object::Find("SyncNoticePanel")->SetActive(false);
        EXPECT_EQ(CoinsManager::CoinsCount(), goldfish);
        EXPECT_EQ(LifeController::LifesCount(), lives);
        EXPECT_EQ(ProgressSystem::TimePlayedInSeconds(), seconds);
        // Holds in every row, also in the one that sends -1.
        EXPECT_EQ(Preferences::GetInt("CityIndex"), 0);
        EXPECT_EQ(SerializeManager::progressFile, before) << "an absent or unreadable section leaves its file alone";
    }
}

// Keeps the cloud in a folder, where the file can be replaced by any bytes, including text that is
// no JSON.
class DamagedCloudTest : public CloudSaveTest {
protected:
    DamagedCloudTest() {
        deployment.erase("databaseUrl");
        deployment["cloudFolder"] = folder.Path().string();
    }

    void PutInCloud(const std::string& json) override { WriteFileAtomically(file, json); }
    /// What is damaged reads as no JSON at all.
    Json Cloud() const override { return Json::parse(ReadFile(file), nullptr, false); }

    TemporaryFolder folder;
    std::filesystem::path file = folder.Path() / "users/tom/fullProgress.json";
};

TEST_F(DamagedCloudTest, ASaveThatCannotBeReadIsToldAsDamagedChangesNothingAndCanBeReplaced) {
    BootWithPanel();
    Arrange(120, 90);
    // A save that is known to be readable, of which the first case keeps the front half.
    const std::string whole = ReadFile(file);
    const Json tooMany{{"timePlayedInSeconds", 120}, {"progressFile", {{"openLevelIndexes", std::vector(50'000, 1)}}}};
    // The oversized document carries 3 MiB of filling. In the last case the goldfish are sound,
    // but without a valid played time the save cannot be compared with another, so it counts as
    // damaged.
    const std::pair<const char*, std::string> damage[] = {
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"empty", ""},
        {"larger than any save", R"({"timePlayedInSeconds": 120, "x": ")" + std::string(3 << 20, 'x') + "\"}"},
        {"too many values", tooMany.dump()},
        {"no seconds played", R"({"timePlayedInSeconds": -5, "playerPrefs": {"CoinsCount": 777}})"},
    };
    for (const auto& [name, text] : damage) {
        SCOPED_TRACE(name);
        // Needed in each round, since the round before ended by replacing the damaged file with
        // the local save.
        Arrange(120, 90);
        WriteFileAtomically(file, text);
        EXPECT_EQ(ByHand("LoadFromCloud"), "damaged none");
        // Automatic sync must not overwrite what it cannot read. Only the player may do so, after
        // the warning below.
        EXPECT_EQ(Automatically(), "none");
        EXPECT_EQ(ProgressSystem::TimePlayedInSeconds(), 90);
        EXPECT_EQ(ByHand("SaveToCloud"), "warning_damaged none, saved up");
    }
}

TEST_F(CloudSaveTest, ADownloadedProgressIsMendedAsALocalOneIsAndOneWithNothingToLoadIsNoSave) {
    BootWithPanel();
    Arrange(120, 90);
    // A thousand useless entries stand before the single sound one, which has to survive them.
    Json history(std::vector(1'000, Json{{"index", 1}, {"score", -1}, {"stars", 99}}));
    history.push_back({{"index", 2}, {"score", 50}, {"stars", 1}});
    const Json damaged{{"openLevelIndexes", {1, "x", 2}}, {"openCitiesIndexes", {0, 99}}, {"levelsHistory", history}};
    server.Set(ProgressPointer + std::string("/progressFile"), damaged.dump());
    EXPECT_EQ(ByHand("LoadFromCloud"), "loaded down");

    // The unreadable level "x" and the city 99 are gone. Level 3 is open as well, though the
    // document does not list it.
    ProgressFile mended({0}, {1, 2, 3});
    mended.levelsHistory = {{2, 50, 1}};
    EXPECT_EQ(SerializeManager::progressFile, mended);
    // Memory and disk must agree, or the next start would bring back another progress.
    EXPECT_EQ(DataFolder::Load<ProgressFile>(ProgressFile::FileName), mended);
    EXPECT_FALSE(DataFolder::Exists("ProgressFile.json.bad")) << "what was written needed no mending";

    // Played seconds alone, or with an empty section, are nothing that could be loaded, so the
    // local time must stay at 90 and not become 150.
    for (const char* nothing :
         {R"({"timePlayedInSeconds": 150})", R"({"timePlayedInSeconds": 150, "bonusHistory": {}})"}) {
        Arrange(120, 90);
        PutInCloud(nothing);
        EXPECT_EQ(ByHand("LoadFromCloud"), "no_save none") << nothing;
        EXPECT_EQ(ProgressSystem::TimePlayedInSeconds(), 90);
    }
}

TEST_F(CloudSaveTest, AForcedLoadFromACloudThatHasEmptiedLoadsAndReportsNothing) {
    BootWithPanel();
    Arrange(60, 90);
    ASSERT_EQ(Operate("LoadFromCloud"), "warning_load");
    // The cloud changes between the warning and the yes, so the operation has to read it again and
    // cannot rely on what the warning was based on.
    PutInCloud("null");
    EXPECT_EQ(Operate("YesSyncWarning"), "no_save");
    EXPECT_THAT(Events("D2D", "OverloadFullProgress"), IsEmpty());
}

TEST_F(CloudSaveTest, ALoadThatCannotBeWrittenIsNoSuccessAndIsNeverUploaded) {
    BootWithPanel();
    Arrange(120, 90);
    // Adds a section whose file is about to be blocked, so that the load has something it cannot
    // write.
    server.Set(ProgressPointer + std::string("/dailyRewardHistory"), R"({"unknown": 1})");
    DataFolder::Remove("DailyRewardHistory.json");
    // A folder with something in it takes the place of the file, so the file can be neither
    // written nor moved there. A file of that name had to be removed first, or no folder could be
    // made.
    std::filesystem::create_directories(DataFolder::Path("DailyRewardHistory.json/InTheWay"));
    EXPECT_EQ(Operate("LoadFromCloud"), "no_connection");
    EXPECT_TRUE(Shows("notice.not_saved"));
    // Had the cloud's 120 seconds been taken over, the incomplete save would soon count as the
    // longer one and automatic sync would upload it.
    EXPECT_LT(ProgressSystem::TimePlayedInSeconds(), 120);
}

TEST_F(CloudSaveTest, ClosingABusyPanelLeavesItUsable) {
    BootWithPanel();
    Arrange(60, 90);
    // The server keeps the request waiting, so the panel is still busy when it is closed.
    server.SetFault(Fault::Hang);
    Run("click SaveToCloud\nwait 1");
    EXPECT_TRUE(Shows("sync.busy"));
    EXPECT_THAT(server.Requests(), Not(IsEmpty()));
    Run("click CloseSyncPanel\nwait 0.5");
    server.SetFault(Fault::None);
    // The same panel is opened again, so a busy state left over from the first operation would
    // block the save below.
    OpenPanel(*syncPanel);
    EXPECT_EQ(ByHand("SaveToCloud"), "saved up");
}

TEST_F(CloudSaveTest, TheTokenReachesTheServerAndNeitherTheLogNorTheDisk) {
    // Set before Boot, so that the token is there when the game starts.
    const EnvironmentVariable token("PURRLARK_AUTH_TOKEN", "catnip");
    // Capturing begins before the start as well, since the token could be logged there.
    internal::CaptureStderr();
    BootWithPanel();
    Arrange(60, 90);
    // A failed request is logged, which is the moment when its address with the token in it could
    // slip into the log.
    server.SetFault(Fault::ServerError, "PUT");
    ByHand("SaveToCloud");
    Quit();

    // The 500 proves that the failure was logged at all. Without it, the absence of the token
    // would mean little.
    EXPECT_THAT(internal::GetCapturedStderr(), AllOf(HasSubstr("500"), Not(HasSubstr("catnip"))));
    EXPECT_THAT(server.Requests(), Contains("PUT /users/tom/fullProgress.json?auth=catnip"));
    // Searched after Quit, so that files written on leaving are covered too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options.dataDir)) {
        EXPECT_FALSE(entry.is_regular_file() && ReadFile(entry).find("catnip") != std::string::npos) << entry;
    }
}

} // namespace
} // namespace purrlark
