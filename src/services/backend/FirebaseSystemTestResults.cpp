/*
 * Pushes test results to the database and keeps those that fail as numbered files. A direct send
 * that finds a connection and a signed-in player also starts a pass over the queue, which sends
 * each file through the same routine and removes it once stored. isSendingLocalData keeps these
 * two from starting each other endlessly.
 */
#include "data/debug/DebugControlled.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "platform/Platform.h"
#include "services/backend/ConnectionChecker.h"
#include "services/backend/FirebaseSystem.h"
#include "testing/TestingData.h"

namespace purrlark {
namespace {

constexpr std::string_view QueueFolder = "LocalTestingDatas";

struct LocalTestingData {
    int levelIndex = 0;
    int levelVersion = 0;
    // Optional so that a file without a result can be told from one that holds a result, and be
    // skipped.
    std::optional<TestingData> testingData;

    PURRLARK_RECORD(levelIndex, levelVersion, testingData)
};

// Takes the lowest free number: with 1.json and 3.json present it returns 2.json. Numbers freed by
// sent files are used again, so they do not tell the order of saving.
std::string UnusedQueueName() {
    for (int number = 1;; ++number) {
        if (std::string name = fmt::format("{}/{}.json", QueueFolder, number); !DataFolder::Exists(name)) {
            return name;
        }
    }
}

/// Nothing for a file that holds no result; it stays where it is.
std::optional<LocalTestingData> ReadQueued(const std::string& name) {
    try {
        const auto queued = FromJson<LocalTestingData>(ReadFile(DataFolder::Path(name)), name);
        return queued.testingData ? std::optional(queued) : std::nullopt;
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        return std::nullopt;
    }
}

} // namespace

void FirebaseSystem::SendTestingData(int levelIndex, int levelVersion, const TestingData& testingData) {
    StartRoutine(SendTestingDataToItsNode(levelIndex, levelVersion, testingData, {}, true));
}

// Takes testingData by value because the routine waits twice and may outlive the caller's object.
Routine FirebaseSystem::SendTestingDataToItsNode(int levelIndex, int levelVersion, TestingData testingData,
                                                 Container<bool> success, bool autoSaveIfNoInternet) {
    const Container<bool> isOnline;
    co_await ConnectionChecker::CheckInternetConnection(isOnline);
    bool isSent = false;
    if (isOnline.Value() && isAuthorized) {
        StartSendingLocalDatas();
        const Database::Path path{"levelDatas", fmt::format("level_{}", levelIndex),
                                  fmt::format("version_{}", levelVersion)};
        const Request request = Platform::Current().database->Push(path, ToJson(testingData, JsonStyle::Compact));
        co_await request.WaitForEnd();
        isSent = Database::IsStored(request);
    }
    success.Value() = isSent;
    if (isSent) {
        OnTestingDataSent.Raise();
    } else if (autoSaveIfNoInternet) {
        // Reached after any failure, not only a missing connection: without a sign-in, or when the
        // push is not stored, the result is queued too.
        SaveDataToLocal(levelIndex, levelVersion, testingData);
    }
}

void FirebaseSystem::SaveDataToLocal(int levelIndex, int levelVersion, const TestingData& testingData) {
    if (DataFolder::Save(UnusedQueueName(), LocalTestingData{levelIndex, levelVersion, testingData})) {
        OnTestingDataSavedLocal.Raise();
    }
}

void FirebaseSystem::StartSendingLocalDatas() {
    // Each queued result that is sent comes back through here, and the flag stops it from starting
    // a second pass over the same files.
    if (DebugControlled::settings.autoSendTestingDatas && !isSendingLocalData) {
        StartRoutine(SendLocalDatas());
    }
}

Routine FirebaseSystem::SendLocalDatas() {
    isSendingLocalData = true;
    for (const std::string& name : DataFolder::List(QueueFolder)) {
        const auto queued = name.ends_with(".json") ? ReadQueued(name) : std::nullopt;
        if (!queued) {
            continue;
        }
        const Container<bool> isSent;
        // The last argument is false because the file still exists: saving again on failure would
        // add a copy of the same result.
        co_await SendTestingDataToItsNode(queued->levelIndex, queued->levelVersion, *queued->testingData, isSent,
                                          false);
        // The file goes only after the database has confirmed its copy, so a failed send leaves it
        // for a later pass.
        if (isSent.Value()) {
            DataFolder::Remove(name);
        }
    }
    isSendingLocalData = false;
}

} // namespace purrlark
