#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace purrlark {

/// Lines go to stderr. Main thread only.
class Log {
public:
    enum class Severity { Info, Warning, Error };
    using Listener = std::function<void(Severity, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    /// For what the world outside does to a sound game: no network, no sound device, a damaged save.
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    /// For faults of the code or the shipped content. The lab counts these, and fails on them.
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(Severity severity, std::string_view line);

    /// Logs the exception being handled as an error. Call it only from a catch block.
    static void CurrentException() noexcept;

    static int ErrorCount();

    /// Lines below this severity reach only the listener.
    static void SetThreshold(Severity severity);

    /// Hears every line, except those that it logs itself. There is one listener; an empty one removes it.
    static void SetListener(Listener listener);
};

/// Calls game code. An exception is logged and ends only that call.
template <class Callback>
void Guarded(Callback&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        Log::CurrentException();
    }
}

} // namespace purrlark
