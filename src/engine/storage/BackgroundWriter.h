#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace purrlark {

/// Writes files atomically, in the order asked, on a thread of its own. It finishes them all before it is destroyed.
class BackgroundWriter {
public:
    /// Of the last write of that file. One that a later write of the same file has made good is forgotten.
    struct Failure {
        std::filesystem::path path;
        std::string reason;
        std::string bytes;
    };

    BackgroundWriter();

    /// Takes the place of any write of that file that has not begun. Once the file is written, so is `copy`, unless it
    /// is empty. Only the file's failure counts: the copy's is forgotten.
    void Write(std::filesystem::path path, std::string bytes, std::filesystem::path copy = {});
    /// Returns when there is nothing left to write.
    void Finish();
    bool HasFailures();
    std::vector<Failure> TakeFailures();

private:
    struct Job {
        std::filesystem::path path;
        std::string bytes;
        std::filesystem::path copy;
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
