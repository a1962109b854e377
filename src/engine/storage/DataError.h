#pragma once

#include <stdexcept>

namespace purrlark {

/// A file that is missing or says something it must not. The message is one line that names the file and the field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace purrlark
