#pragma once

#include <fmt/core.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"
#include "lab/Driver.h"

namespace purrlark {

struct AbuseRound;

/// Starts the game and plays it at random. It acts only through the commands of a script, so the lines that it prints
/// replay it under `run`. After each it checks what must always hold; a fault throws a CommandFailure.
class Monkey {
public:
    explicit Monkey(const AbuseRound& round);

    Driver& Game() { return driver; }
    bool HasQuit() { return driver.Game().HasQuit(); }

    template <class... Args>
    void Do(fmt::format_string<Args...> format, Args&&... args) {
        Obey(fmt::format(format, std::forward<Args>(args)...));
    }

    /// Before anything else: the save of a new player, or of one who is anywhere along the road.
    void InventSave();
    /// One careless thing. Not once the game has quit.
    void Act();

    // These play like someone who has come to their senses, and fail when that leads nowhere.

    /// From any screen to the map, with nothing open.
    void GoHome();
    /// From any screen by way of the map into a level, until a move has been made there.
    void PlayALevel();
    /// The same, until a level has begun or the map has refused its file. True for a level.
    bool EnterALevel();
    /// The same, until the level is decided or has had a good many moves.
    void PlayALevelOut();
    /// The same, until the level has been won.
    void WinALevel();
    /// Waits for each of these buttons, and presses it.
    void PressInTurn(const std::vector<std::string>& buttons);

private:
    using Wishes = std::span<const std::string_view>;

    void Obey(const std::string& line);
    void CheckScreen();
    [[noreturn]] void Fail(std::string_view fault) const;

    bool Chance(int percent) { return random.Range(0, 100) < percent; }
    template <class Range>
    const auto& Pick(const Range& range) {
        return range[random.Range(0, static_cast<int>(std::size(range)))];
    }
    std::string AnyPoint();

    void PressAny();
    void DoubleTap();
    void TouchAnywhere();
    void DragAnywhere();
    void Scroll();
    void PressBack();
    void Minimise();
    void JumpClock();
    void Idle();
    /// Mostly a swap that makes a row. Outside a level it presses a button.
    void PlayOnBoard();

    /// Presses buttons whose names start with one of the wishes, the earliest that it can, and now and then any other.
    void Seek(std::string_view goal, const std::function<bool()>& isReached, Wishes wishes);
    void StepTowards(Wishes wishes);

    Driver driver;
    RandomSource random;
    bool printsScript;
    int lineCount = 0;
    /// The frame from which the level has been paused with nothing open, or has been busy with nothing changing.
    std::int64_t pausedSince = 0;
    std::int64_t busySince = 0;
};

} // namespace purrlark
