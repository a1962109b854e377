#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace purrlark {

/// Writes files atomically, in the order asked, on a thread of its own. It finishes them all before it is destroyed.
class BackgroundWriter {
public:
    struct Failure {
        std::filesystem::path path;
        std::string reason;
        /// What was to be written; empty once a later write of the same file has worked.
        std::optional<std::string> bytes;
    };

    BackgroundWriter();

    /// Takes the place of any write of that file that has not begun.
    void Write(std::filesystem::path path, std::string bytes);
    /// Returns when there is nothing left to write.
    void Finish();
    bool HasFailures();
    /// In the order of the writes.
    std::vector<Failure> TakeFailures();

private:
    struct Job {
        std::filesystem::path path;
        std::string bytes;
    };

    void Serve(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> jobs;
    bool isWriting = false;
    std::vector<Failure> failures;
    std::jthread thread;
};

} // namespace purrlark
