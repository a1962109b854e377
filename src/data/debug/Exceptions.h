#pragma once

#include <stdexcept>
#include <string>

namespace purrlark {

// To carry an inner error, throw either of these with std::throw_with_nested().

/// Something on the board needed the level before there was one.
class LevelNotInitException : public std::runtime_error {
public:
    explicit LevelNotInitException(const std::string& message = "The level is not initialised")
        : std::runtime_error(message) {}
};

/// A reference that the scene should have set is missing, or an argument makes no sense.
class NotProperInputDataException : public std::runtime_error {
public:
    explicit NotProperInputDataException(const std::string& message = "Invalid input data")
        : std::runtime_error(message) {}
};

} // namespace purrlark
