/*
 * Queues file writes for one thread: callers add jobs under the mutex, and Serve() takes them from
 * the front and writes with the lock released. One condition variable serves both sides, waking
 * the thread for new work and Finish() when a job is done. A failure keeps its bytes until
 * TakeFailures() hands them over or a later write of that path ends.
 */
#include "engine/storage/BackgroundWriter.h"

#include <optional>
#include <utility>

#include "engine/storage/Files.h"

namespace purrlark {

BackgroundWriter::BackgroundWriter() : thread([this](const std::stop_token& stop) { Serve(stop); }) {}

void BackgroundWriter::Write(std::filesystem::path path, std::string bytes, std::filesystem::path copy) {
    const std::scoped_lock lock(mutex);
    // A job already being written has left the queue, so it still completes and the new one
    // follows it. With A and B waiting, another A leaves B, A.
    std::erase_if(jobs, [&](const Job& job) { return job.path == path; });
    jobs.push_back({std::move(path), std::move(bytes), std::move(copy)});
    changed.notify_all();
}

void BackgroundWriter::Finish() {
    std::unique_lock lock(mutex);
    // An empty queue is not enough: the last job is popped before it is written.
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
    // After a stop request this still returns true while jobs remain, so destruction drains the
    // queue.
    while (changed.wait(lock, stop, [this] { return !jobs.empty(); })) {
        Job job = std::move(jobs.front());
        jobs.pop_front();
        isWriting = true;
        lock.unlock();

        std::optional<Failure> failure;
        try {
            WriteFileAtomically(job.path, job.bytes);
            if (!job.copy.empty()) {
                try {
                    WriteFileAtomically(job.copy, job.bytes);
                } catch (const std::exception&) {
                    // The save is on the disk, and a later write or read of it keeps the copy.
                }
            }
        } catch (const std::exception& error) {
            failure = {job.path, error.what(), std::move(job.bytes)};
        }

        lock.lock();
        std::erase_if(failures, [&](const Failure& earlier) { return earlier.path == job.path; });
        if (failure) {
            failures.push_back(std::move(*failure));
        }
        isWriting = false;
        changed.notify_all();
    }
}

} // namespace purrlark
