#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace purrlark {

/// The rest of a script's line, read word by word. What is missing or malformed throws a CommandFailure.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return rest.empty(); }
    /// Takes those words if they come next.
    bool Take(std::string_view words);

    std::string Word();
    int Integer();
    double Number();
    Vec2 Point();
    /// All that is left, spaces included.
    std::string Rest();

private:
    void Skip(std::size_t count);

    std::string_view rest;
};

} // namespace purrlark
