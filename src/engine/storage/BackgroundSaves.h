#pragma once

#include <string>
#include <string_view>

namespace purrlark {

/// Writes to the open DataFolder without waiting for the disk, which in the middle of play would cost a frame. Whatever
/// the DataFolder does afterwards waits for these writes, and a write that fails keeps its bytes and is tried again as
/// one of its own does: only a late OnWriteFailed tells them apart.
struct BackgroundSaves {
    /// Until then, and once the folder is closed, Write() waits like any other: a scripted game stays repeatable.
    static void Start();
    /// Finishes what is waiting, and writes at once from then on, until the next Start(). Returns whether it had been
    /// started. For a process that is about to fork, whose child would have no writer's thread.
    static bool Stop();
    static void Write(std::string_view name, std::string bytes);
    /// Returns once what has been handed over is on the disk, or has failed.
    static void Finish();
    /// The application calls it after every tick.
    static void ReportFailures();
};

} // namespace purrlark
