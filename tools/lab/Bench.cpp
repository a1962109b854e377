#include "lab/Bench.h"

#include <sys/resource.h>

#include <chrono>
#include <ostream>

#include "board/level/Level.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Json.h"
#include "lab/LevelControl.h"

namespace purrlark {
namespace {

constexpr int MapFrames = 300;
constexpr std::size_t CascadeFrames = 1200;

template <class Action>
double Milliseconds(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
    return std::round(taken.count() * 1000) / 1000;
}

Json Summarise(std::vector<double> times) {
    std::ranges::sort(times);
    return {{"median", times.at(times.size() / 2)}, {"p99", times.at(times.size() * 99 / 100)}};
}

struct FrameTimes {
    void Measure(Driver& driver) {
        update.push_back(Milliseconds([&] { driver.Tick(); }));
        draw.push_back(Milliseconds([&] { driver.Game().DrawOffscreen(); }));
    }

    Json Summary() const { return {{"updateMs", Summarise(update)}, {"drawMs", Summarise(draw)}}; }

    std::vector<double> update;
    std::vector<double> draw;
};

} // namespace

void PrintBench(const LabOptions& options, int levelIndex, std::ostream& output) {
    Driver driver(options);
    driver.Launch();
    Scenes::Load("MainMap");
    driver.UntilScene("MainMap");
    FrameTimes map;
    for (int frame = 0; frame < MapFrames; ++frame) {
        map.Measure(driver);
    }

    const double levelLoad = Milliseconds([&] {
        OpenLevel(driver, levelIndex);
        driver.Game().DrawOffscreen();
    });

    // The bot moves as soon as it can, so the board is never at rest.
    FrameTimes cascade;
    while (cascade.draw.size() < CascadeFrames) {
        if (CurrentLevel().HasEnded()) {
            OpenLevel(driver, levelIndex);
        } else if (IsSettled()) {
            StartBotMove(CurrentLevel());
        }
        cascade.Measure(driver);
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const Json report{{"map", map.Summary()},
                      {"cascade", cascade.Summary()},
                      {"levelLoadMs", levelLoad},
                      {"residentMiB", usage.ru_maxrss / 1024}};
    output << DumpJson(report, JsonStyle::Compact) << '\n';
}

} // namespace purrlark
