#include "engine/storage/BackgroundWriter.h"

#include <optional>
#include <utility>

#include "engine/storage/Files.h"

namespace purrlark {

BackgroundWriter::BackgroundWriter() : thread([this](const std::stop_token& stop) { Serve(stop); }) {}

void BackgroundWriter::Write(std::filesystem::path path, std::string bytes) {
    const std::scoped_lock lock(mutex);
    std::erase_if(jobs, [&](const Job& job) { return job.path == path; });
    jobs.push_back({std::move(path), std::move(bytes)});
    changed.notify_all();
}

void BackgroundWriter::Finish() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty() && !isWriting; });
}

bool BackgroundWriter::HasFailures() {
    const std::scoped_lock lock(mutex);
    return !failures.empty();
}

std::vector<BackgroundWriter::Failure> BackgroundWriter::TakeFailures() {
    const std::scoped_lock lock(mutex);
    return std::exchange(failures, {});
}

void BackgroundWriter::Serve(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !jobs.empty(); })) {
        Job job = std::move(jobs.front());
        jobs.pop_front();
        isWriting = true;
        lock.unlock();

        std::optional<std::string> reason;
        try {
            WriteFileAtomically(job.path, job.bytes);
        } catch (const std::exception& error) {
            reason = error.what();
        }

        lock.lock();
        if (reason) {
            failures.push_back({job.path, *reason, std::move(job.bytes)});
        } else {
            for (Failure& earlier : failures) {
                if (earlier.path == job.path) {
                    earlier.bytes.reset();
                }
            }
        }
        isWriting = false;
        changed.notify_all();
    }
}

} // namespace purrlark
