#pragma once

#include <stdexcept>

namespace purrlark {

/// The lab was started wrongly: exit code 2.
struct UsageError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A command could not be carried out, or its check failed: exit code 1.
struct CommandFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

} // namespace purrlark
