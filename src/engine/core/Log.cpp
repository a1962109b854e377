/*
 * Prints lines that reach the threshold to stderr, counts the errors and offers lines of every
 * severity to one listener. CurrentException feeds a caught exception into the same path, which is
 * how Guarded reports a failing callback.
 */
#include "engine/core/Log.h"

#include <array>
#include <cstdio>
#include <exception>
#include <utility>

namespace purrlark {
namespace {

int errorCount = 0;
Log::Severity threshold = Log::Severity::Info;
Log::Listener currentListener;
bool isTellingListener = false;

} // namespace

void Log::Write(Severity severity, std::string_view line) {
    static constexpr std::array Prefixes{"", "warning: ", "error: "};
    if (severity == Severity::Error) {
        ++errorCount;
    }
    if (severity >= threshold) {
        std::fprintf(stderr, "%s%.*s\n", Prefixes[static_cast<std::size_t>(severity)], static_cast<int>(line.size()),
                     line.data());
    }
    // The flag stays set while the listener runs, so whatever it logs, and the error logged if it
    // throws, is counted and printed but does not call it again.
    if (currentListener && !std::exchange(isTellingListener, true)) {
        Guarded([&] { currentListener(severity, line); });
        isTellingListener = false;
    }
}

void Log::CurrentException() noexcept {
    try {
        throw;
    } catch (const std::exception& exception) {
        Write(Severity::Error, exception.what());
    } catch (...) {
        Write(Severity::Error, "unknown exception");
    }
}

int Log::ErrorCount() {
    return errorCount;
}

void Log::SetThreshold(Severity severity) {
    threshold = severity;
}

void Log::SetListener(Listener listener) {
    currentListener = std::move(listener);
}

} // namespace purrlark
