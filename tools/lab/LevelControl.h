#pragma once

namespace purrlark {

class Driver;
class Level;

/// What becomes of a tutorial that would start with the level. A skipped one is not recorded as shown.
enum class Lesson { Skip, Run };

/// Opens that level as its map button would, but without the loading scene, and returns once it is built.
Level& OpenLevel(Driver& driver, int index, Lesson lesson = Lesson::Skip);

/// Throws a CommandFailure outside a level.
Level& CurrentLevel();

/// The board is playable with no piece moving and no coffee flying, or the level has ended in one of its two panels.
bool IsSettled();

/// Starts one move of the lab's player on a settled board.
void StartBotMove(Level& level);
/// The same move made with a finger. Returns once it has been counted, and throws a CommandFailure if it is refused.
void TouchBotMove(Driver& driver);

} // namespace purrlark
