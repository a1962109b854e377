#pragma once

#include <filesystem>

namespace purrlark {

class Driver;

/// Plays on by touches alone until that level is won and the map is quiet; the bonus city comes after the main road.
/// The player follows every lesson, retries until they win, takes every reward, buys the offers and the super cats that
/// they can afford, and stays away while there are no lives or the bonus city is shut. They use no booster, ability or
/// video of their own accord. An error, a dead end or growing memory throws a CommandFailure.
void Tour(Driver& driver, int lastLevel, const std::filesystem::path& shotsFolder);

} // namespace purrlark
