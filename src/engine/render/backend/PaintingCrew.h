#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace purrlark {

/// Helper threads that stay alive between frames, since starting threads for each frame costs more than a small
/// picture takes to paint. Owned by one painter and used from its thread only.
class PaintingCrew {
public:
    explicit PaintingCrew(int helperCount);
    ~PaintingCrew();

    PaintingCrew(const PaintingCrew&) = delete;
    PaintingCrew& operator=(const PaintingCrew&) = delete;

    /// Runs the job on every helper and on the calling thread at once, and returns when all have finished it. The job
    /// shares out the work itself.
    void Run(const std::function<void()>& job);

private:
    void Serve();

    std::mutex mutex;
    std::condition_variable woken;
    std::condition_variable finished;
    const std::function<void()>* job = nullptr;
    unsigned round = 0;
    int busy = 0;
    bool isStopping = false;
    std::vector<std::thread> helpers;
};

} // namespace purrlark
