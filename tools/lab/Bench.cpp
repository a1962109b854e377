#include "lab/Bench.h"

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <ostream>
#include <sstream>

#include "board/level/Level.h"
#include "engine/core/Enum.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Json.h"
#include "engine/ui/ScrollView.h"
#include "interface/map/CityLayout.h"
#include "interface/map/CitySelecter.h"
#include "interface/map/MapReferences.h"
#include "lab/LevelControl.h"
#include "lab/Script.h"

namespace purrlark {
namespace {

constexpr int MapFrames = 300;
constexpr std::size_t CascadeFrames = 1800;
/// Of each map and level on the tour.
constexpr int VisitFrames = 20;

/// All threads' together, since the program was launched.
double ProcessorMilliseconds() {
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct Stopwatch {
    template <class Action>
    double Milliseconds(Action action) const {
        const double start = read();
        action();
        return read() - start;
    }

    double (*read)();
};

double Rounded(double milliseconds) {
    return std::round(milliseconds * 100) / 100;
}

Json Summarise(std::vector<double> times) {
    std::ranges::sort(times);
    return {{"median", Rounded(times.at(times.size() / 2))},
            {"p99", Rounded(times.at(times.size() * 99 / 100))},
            {"worst", Rounded(times.back())}};
}

struct FrameTimes {
    void Add(double updateTime, double drawTime) {
        update.push_back(updateTime);
        draw.push_back(drawTime);
        whole.push_back(updateTime + drawTime);
    }

    Json Summary() const {
        return {{"updateMs", Summarise(update)}, {"drawMs", Summarise(draw)}, {"frameMs", Summarise(whole)}};
    }

    std::vector<double> update;
    std::vector<double> draw;
    std::vector<double> whole;
};

LabOptions InWindow(LabOptions options, bool opensWindow) {
    options.opensWindow = opensWindow;
    return options;
}

class Bench {
public:
    Bench(const LabOptions& options, bool opensWindow, Stopwatch stopwatch)
        : watch(stopwatch), driver(InWindow(options, opensWindow)) {}

    /// As a player who has just begun the second city.
    void Launch() {
        std::istringstream save("progress 31");
        RunScript(driver, save);
        driver.Launch();
        Draw();
    }

    /// From one end to the other.
    FrameTimes ScrollMap() {
        driver.UntilScene("MainMap");
        Play(VisitFrames);
        FrameTimes times;
        for (int frame = 0; frame < MapFrames; ++frame) {
            MapReferences::instance->mapScroll->SetVerticalPosition(static_cast<float>(frame) / MapFrames);
            Measure(times);
        }
        return times;
    }

    /// Up to its first frame.
    double LoadLevel(int index) {
        return watch.Milliseconds([&] {
            OpenLevel(driver, index);
            Draw();
        });
    }

    /// The bot moves as soon as it can, so the board is never at rest.
    FrameTimes Cascade(int index) {
        FrameTimes times;
        while (times.draw.size() < CascadeFrames) {
            if (CurrentLevel().HasEnded()) {
                LoadLevel(index);
            } else if (IsSettled()) {
                StartBotMove(CurrentLevel());
            }
            Measure(times);
        }
        return times;
    }

    /// Visits each city's map and its last level. Returns how long each of those levels took to load.
    std::vector<double> Tour() {
        std::vector<double> loads;
        for (const City city : EnumValues<City>()) {
            CitySelecter::instance->TravelTo(city);
            Play(VisitFrames);
            driver.UntilScene("MainMap");
            Play(VisitFrames);
            loads.push_back(LoadLevel(CityLayout::Load(city).levels.back().index));
            Play(VisitFrames);
        }
        return loads;
    }

private:
    void Draw() { driver.Draw(); }

    void Measure(FrameTimes& times) {
        const double update = watch.Milliseconds([this] { driver.Step(); });
        times.Add(update, watch.Milliseconds([this] { Draw(); }));
    }

    void Play(int frames) {
        for (; frames > 0; --frames) {
            driver.Step();
            Draw();
        }
    }

    Stopwatch watch;
    Driver driver;
};

long PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

void PrintBench(const LabOptions& options, const BenchOptions& settings, std::ostream& output) {
    const Stopwatch watch{settings.countsProcessorTime ? ProcessorMilliseconds : WallMilliseconds};
    std::optional<Bench> bench;
    // What loading the program and its libraries took.
    const double programLoad = ProcessorMilliseconds();
    const double launch = watch.Milliseconds([&] { bench.emplace(options, settings.opensWindow, watch).Launch(); });

    Json report{{"firstFrameMs", Rounded(programLoad + launch)}};
    report["map"] = bench->ScrollMap().Summary();
    report["levelLoadMs"] = Rounded(bench->LoadLevel(settings.level));
    report["cascade"] = bench->Cascade(settings.level).Summary();
    report["tourLevelLoadMs"] = Summarise(bench->Tour());
    report["residentMiB"] = PeakResidentMiB();
    output << DumpJson(report, JsonStyle::Compact) << '\n';
}

} // namespace purrlark
