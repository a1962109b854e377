#include <array>

#include "lab/abuse/Abuse.h"
#include "lab/abuse/Monkey.h"

namespace purrlark {

int AbuseTouches(const AbuseRound& round) {
    constexpr int ActionsBetweenErrands = 100;
    // Left to itself it would spend its life in the map's panels. Each of these also proves that there is a way out.
    constexpr std::array Errands{&Monkey::PlayALevel, &Monkey::PlayALevelOut, &Monkey::GoHome};
    constexpr int DaysOfTheBonusCitysCycle = 21;

    AbuseRound dated = round;
    dated.game.now = round.game.now + TimeSpan::FromHours(24.0 * (round.game.seed % DaysOfTheBonusCitysCycle));
    Monkey monkey(dated);
    monkey.InventSave();
    monkey.Game().Launch();

    int actions = 0;
    while (actions < round.actions && !monkey.HasQuit()) {
        monkey.Act();
        if (++actions % ActionsBetweenErrands == 0) {
            (monkey.*Errands[(round.game.seed + actions / ActionsBetweenErrands) % Errands.size()])();
        }
    }
    return actions;
}

} // namespace purrlark
