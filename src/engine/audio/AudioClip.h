#pragma once

#include <filesystem>
#include <string_view>

namespace purrlark {

/// A recording that ships with the game, by a name such as "effects/mew_1". It holds no samples.
struct AudioClip {
    std::filesystem::path file;
    double seconds = 0;

    /// Null when there is none. A clip lasts as long as the program.
    static const AudioClip* Find(std::string_view name);
    /// The same, but a missing clip is logged as an error.
    static const AudioClip* Get(std::string_view name);
};

} // namespace purrlark
