#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace purrlark {

/// Sets a variable of this process for as long as it lives, and then puts back what was there, so that the games that
/// later tests start in the same process see the environment that they would alone.
class EnvironmentVariable {
public:
    EnvironmentVariable(std::string name, const std::string& value) : name(std::move(name)) {
        if (const char* old = std::getenv(this->name.c_str())) {
            before = old;
        }
        setenv(this->name.c_str(), value.c_str(), 1);
    }
    ~EnvironmentVariable() {
        if (before) {
            setenv(name.c_str(), before->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    std::string name;
    std::optional<std::string> before;
};

} // namespace purrlark
