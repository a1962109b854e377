/*
 * Runs one job on the helpers and the caller at once: Run publishes it under the mutex with a new
 * round number, and each helper counts itself off when done.
 */
#include "engine/render/backend/PaintingCrew.h"

namespace purrlark {

PaintingCrew::PaintingCrew(int helperCount) {
    for (int i = 0; i < helperCount; ++i) {
        helpers.emplace_back([this] { Serve(); });
    }
}

PaintingCrew::~PaintingCrew() {
    {
        const std::scoped_lock lock(mutex);
        isStopping = true;
    }
    woken.notify_all();
    for (std::thread& helper : helpers) {
        helper.join();
    }
}

void PaintingCrew::Run(const std::function<void()>& work) {
    {
        const std::scoped_lock lock(mutex);
        job = &work;
        busy = static_cast<int>(helpers.size());
        ++round;
    }
    woken.notify_all();
    work();
    std::unique_lock lock(mutex);
    // The helpers call the caller's own function object, so Run must not return before the last is
    // done.
    finished.wait(lock, [this] { return busy == 0; });
    job = nullptr;
}

void PaintingCrew::Serve() {
    unsigned seen = 0;
    std::unique_lock lock(mutex);
    while (true) {
        // Comparing rounds keeps a helper from repeating a job or acting on a spurious wake-up.
        woken.wait(lock, [&] { return isStopping || round != seen; });
        if (isStopping) {
            return;
        }
        seen = round;
        const std::function<void()>& work = *job;
        lock.unlock();
        work();
        lock.lock();
        if (--busy == 0) {
            finished.notify_one();
        }
    }
}

} // namespace purrlark
