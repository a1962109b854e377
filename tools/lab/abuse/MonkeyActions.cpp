/*
 * Composes the monkey's random behaviour as script commands. InventSave prepares a player before
 * the start, and Act draws one careless action by weight. PlayOnBoard falls back on PressAny when
 * there is no open board, and PressAny falls back on Idle, so an action that does not fit the
 * screen still ends in a command. The choices are drawn from the monkey's own random source, so
 * the order of the draws matters for repeating a round from its seed.
 */
#include <array>

#include "board/level/Level.h"
#include "board/marks/SimpleMark.h"
#include "data/progress/ProgressFile.h"
#include "engine/core/Enum.h"
#include "engine/ui/Button.h"
#include "features/supercats/SuperCatType.h"
#include "interface/panels/PanelControler.h"
#include "lab/BoardView.h"
#include "lab/ScreenReader.h"
#include "lab/State.h"
#include "lab/abuse/Monkey.h"

namespace purrlark {
namespace {

constexpr int LevelsPerCity = 30;
constexpr int Hour = 3600;
constexpr int Day = 24 * Hour;

using Cell = BoardView::Cell;
using Swap = std::pair<const Cell*, const Cell*>;

/// Whether the piece of `from` would stand in a row of three at `to`.
bool MakesRow(const BoardView& board, const Cell& from, const Cell& to) {
    const SimpleMark* piece = from.Piece();
    // Counts matching pieces outwards from `to`, stopping at the edge, at another type, or at
    // `from`, whose piece is about to leave. Two are enough, as the moved piece is the third: one
    // on the left and one on the right give 1 + 1. It reads the piece's type, so it may run only
    // after the null check below.
    const auto run = [&](int down, int right) {
        for (int length = 0;; ++length) {
            const Cell* cell = board.Find(to.row + down * (length + 1), to.col + right * (length + 1));
            if (cell == nullptr || cell == &from || cell->Piece() == nullptr || cell->Piece()->type != piece->type) {
                return length;
            }
        }
    };
    return piece != nullptr && (run(0, 1) + run(0, -1) >= 2 || run(1, 0) + run(-1, 0) >= 2);
}

/// Whether the game tries the swap at all: a chain, a bubble or a wall keeps the pieces where they are.
bool IsTried(const Cell& from, const Cell& to) {
    const SimpleMark* piece = from.Piece();
    const SimpleMark* other = to.Piece();
    if (piece == nullptr || other == nullptr || !piece->isInteractive() || !other->isInteractive()) {
        return false;
    }
    using enum Direction;
    // A wall is asked for on the side where `other` is linked as a neighbour. Pieces that are not
    // linked count as not tried.
    for (const Direction direction : {Right, Left, Up, Down}) {
        if (piece->neighbors.FromDirection(direction) == other) {
            return !piece->ThereIsWall(direction);
        }
    }
    return false;
}

/// Those that make a row are all tried, or a board whose only rows lay behind chains would never see a move. It knows
/// nothing of specials.
std::vector<Swap> Swaps(const BoardView& board, bool mustMakeRow) {
    std::vector<Swap> swaps;
    for (const Cell& from : board.Cells()) {
        // Each pair turns up from both ends, because MakesRow judges only the piece that leaves
        // `from`. The results point into the board's cells, so the board must outlive them.
        for (const auto& [down, right] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
            const Cell* to = board.Find(from.row + down, from.col + right);
            if (to != nullptr && (!mustMakeRow || (IsTried(from, *to) && MakesRow(board, from, *to)))) {
                swaps.emplace_back(&from, to);
            }
        }
    }
    return swaps;
}

/// A shop sells as often as it is asked to.
bool IsShopOpen() {
    return std::ranges::any_of(OpenPanels(), [](const std::string& name) { return name.find("Shop") != name.npos; });
}

} // namespace

void Monkey::InventSave() {
    if (Chance(80)) {
        const int last = Chance(50) ? 35 : ProgressFile::MainLevelCount;
        const int level = random.Range(2, last + 1);
        // The last level of a city leads to more than the others.
        const int reached = Chance(25) ? std::max(level / LevelsPerCity, 1) * LevelsPerCity : level;
        Do("{} {}", Chance(50) ? "newcomer" : "progress", reached);
        Do("set CoinsCount {}", Pick(std::array{0, 60, 400, 50'000}));
        Do("set LifesCount {}", random.Range(0, 6));
        for (const char* booster : {"Bomb", "Paw", "Purrlark"}) {
            Do("set {}BonusCount {}", booster, Pick(std::array{0, 1, 30}));
        }
        for (const SuperCatType cat : EnumValues<SuperCatType>()) {
            if (cat != SuperCatType::None && Chance(25)) {
                Do("own {}", EnumName(cat));
            }
        }
    }
    if (Chance(75)) {
        Do("shorten {} {}", Pick(std::array{1, 2, 4, 12}), Pick(std::array{1, 3, 10}));
    }
}

void Monkey::Act() {
    struct Choice {
        int weight;
        void (Monkey::*act)();
    };
    // The weights add up to 100, so the loop below finds an action for every draw. A draw of 28
    // leaves 2 after the first weight and -3 after the second, which selects DoubleTap. A change
    // to one weight must be balanced in another.
    constexpr std::array<Choice, 10> Choices{{{26, &Monkey::PressAny},
                                              {5, &Monkey::DoubleTap},
                                              {14, &Monkey::TouchAnywhere},
                                              {5, &Monkey::DragAnywhere},
                                              {2, &Monkey::Scroll},
                                              {4, &Monkey::PressBack},
                                              {2, &Monkey::Minimise},
                                              {2, &Monkey::JumpClock},
                                              {15, &Monkey::Idle},
                                              {25, &Monkey::PlayOnBoard}}};
    int percentile = random.Range(0, 100);
    for (const auto& [weight, act] : Choices) {
        if ((percentile -= weight) < 0) {
            return (this->*act)();
        }
    }
}

std::string Monkey::AnyPoint() {
    // Drawn in a statement of its own, since the order in which arguments are evaluated is not
    // fixed and the same seed must give the same point. DragAnywhere and Scroll draw their first
    // point ahead for the same reason.
    const int x = random.Range(0, 1080);
    return fmt::format("{} {}", x, random.Range(0, 1920));
}

void Monkey::PressAny() {
    const std::vector<std::string> buttons = PressableButtons();
    // A level has few buttons, and a monkey that pressed them all the time would never play.
    if (buttons.empty() || (Level::level && PanelControler::Shown().empty() && Chance(70))) {
        Idle();
    } else if (std::ranges::count(buttons, "Resume") > 0 && Chance(50)) {
        Do("press Resume");
    } else if (Chance(5)) {
        const std::string& button = Pick(buttons);
        Do("hold {} {}", button, Pick(std::array{0.1, 0.6, 1.5}));
    } else {
        Do("press {}", Pick(buttons));
    }
}

void Monkey::DoubleTap() {
    const std::vector<std::string> buttons = PressableButtons();
    if (buttons.empty()) {
        return TouchAnywhere();
    }
    const std::string& button = Pick(buttons);
    // Fixed before the first tap, so that the second lands on the same spot even if the button has
    // moved or gone by then.
    const Vec2 point = Driver::ToScreen(CentreOf(*PressableButton(button)));
    // Asked before the first tap, which may itself close the shop.
    const bool mayRepeat = IsShopOpen();
    const auto changesStock = [&] {
        const Json before = StockState();
        Do("touch {:.0f} {:.0f}", point.x, point.y);
        return StockState() != before;
    };
    const bool hasPaid = changesStock();
    Do("wait {}", Pick(std::array{0.0, 0.1, 0.25}));
    // The second tap stands before `hasPaid` in the condition, so it is made even when the first
    // changed nothing. It is a fault only if both taps changed the stock and no shop was open.
    if (!HasQuit() && changesStock() && hasPaid && !mayRepeat) {
        Fail(fmt::format("a double tap on \"{}\" counted twice", button));
    }
}

void Monkey::TouchAnywhere() {
    Do("touch {}", AnyPoint());
}

void Monkey::DragAnywhere() {
    const std::string from = AnyPoint();
    Do("drag {} {}", from, AnyPoint());
}

void Monkey::Scroll() {
    const std::string point = AnyPoint();
    Do("wheel {} {}", point, random.Range(-5, 6));
}

void Monkey::PressBack() {
    Do("back");
}

void Monkey::Minimise() {
    Do("minimise");
    // Half the time the clock also moves while the game is in the background, so that it comes
    // back to a different time.
    if (Chance(50)) {
        JumpClock();
    }
    Do("restore");
}

void Monkey::JumpClock() {
    // A value listed twice is twice as likely: one day comes up in two draws out of eight. Idle
    // weights its waits in the same way.
    constexpr std::array Jumps{60, Hour / 2, 3 * Hour, Day, Day, 3 * Day, 8 * Day, 400 * Day};
    const int seconds = Pick(Jumps);
    Do("clock {}", Chance(30) ? -seconds : seconds);
}

void Monkey::Idle() {
    Do("wait {}", Pick(std::array{0.02, 0.05, 0.1, 0.1, 0.2, 0.3, 0.45, 0.45, 1.0, 2.0}));
}

void Monkey::PlayOnBoard() {
    if (!Level::level || !PanelControler::Shown().empty()) {
        return PressAny();
    }
    const BoardView board(*Level::level);
    // In three cases out of ten the list also holds swaps that make no row or that the game will
    // not try.
    const std::vector<Swap> swaps = Swaps(board, Chance(70));
    if (swaps.empty() || Chance(25)) {
        const Cell& cell = Pick(board.Cells());
        Do("tap {} {}", cell.row, cell.col);
    } else {
        const auto [from, to] = Pick(swaps);
        Do("swipe {} {} {} {}", from->row, from->col, to->row, to->col);
    }
}

} // namespace purrlark
