#include "lab/Bench.h"

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <ostream>
#include <sstream>
#include <thread>

#include "board/level/Level.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/render/backend/SoftwarePainter.h"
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

/// The whole process's, as the system counts it.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The player's window, ticked and drawn in real time as the game does it itself.
class RestBench {
public:
    RestBench(const LabOptions& options, const std::string& script) : driver(InWindow(options, true)) {
        std::istringstream lines(script);
        RunScript(driver, lines);
        driver.Launch();
    }

    void Obey(const std::string& script) {
        std::istringstream lines(script);
        RunScript(driver, lines);
    }

    Driver& Game() { return driver; }

    /// Of frames drawn again without a tick between them, which change nothing.
    long FramesShownWhenStill() {
        constexpr int Frames = 30;
        driver.Draw();
        const long before = Screen::framesShown;
        for (int frame = 0; frame < Frames; ++frame) {
            driver.Draw();
        }
        return Screen::framesShown - before;
    }

    /// Lets the screen settle, then measures it in alternate slices painted each way, so that both see the same
    /// moments of its animations.
    Json Rest(double seconds) {
        constexpr double Slice = 0.5;
        // The first frame after a switch to tiles paints every tile, and the next ones keep their lower layers anew:
        // what that costs is the switch's, not the screen's, so neither way is measured over it.
        constexpr double Switch = 0.1;
        const bool wasWhole = SoftwarePainter::repaintsWhole;
        Play(1);
        std::array<double, 2> used{};
        std::array<double, 2> spent{};
        long shown = 0;
        for (int slice = 0; slice * Slice < 2 * seconds; ++slice) {
            const bool isWhole = slice % 2 == 1;
            SoftwarePainter::repaintsWhole = isWhole;
            Play(Switch);
            const long shownBefore = Screen::framesShown;
            const double start = ProcessorSeconds();
            spent.at(isWhole) += Play(Slice);
            used.at(isWhole) += ProcessorSeconds() - start;
            if (!isWhole) {
                shown += Screen::framesShown - shownBefore;
            }
        }
        SoftwarePainter::repaintsWhole = wasWhole;
        const auto percent = [](double part) { return std::round(part * 1000) / 10; };
        return {{"tilesPercent", percent(used[0] / spent[0])},
                {"wholePercent", percent(used[1] / spent[1])},
                {"framesShownPerSecond", std::round(static_cast<double>(shown) / spent[0])}};
    }

private:
    /// Returns the seconds that passed.
    double Play(double seconds) {
        using Clock = std::chrono::steady_clock;
        const auto start = Clock::now();
        const auto step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Time::Step));
        for (auto next = start; next - start < std::chrono::duration<double>(seconds); next += step) {
            driver.Tick();
            std::this_thread::sleep_until(next + step);
        }
        return std::chrono::duration<double>(Clock::now() - start).count();
    }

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

void PrintRestBench(const LabOptions& options, const BenchOptions& settings, std::ostream& output) {
    constexpr double Seconds = 4;
    Json report;
    {
        RestBench firstStart(options, "");
        firstStart.Obey("until scene Ship");
        report["intro"] = firstStart.Rest(Seconds / 2);
        firstStart.Game().UntilPanel("TutorCatPanel");
        report["firstPanel"] = firstStart.Rest(Seconds);
    }
    RestBench veteran(options, "progress 31");
    veteran.Obey("until scene MainMap\nwait 3");
    report["map"] = veteran.Rest(Seconds);
    OpenLevel(veteran.Game(), settings.level);
    veteran.Obey("until settled");
    report["board"] = veteran.Rest(Seconds);
    veteran.Obey("click Pause");
    report["paused"] = veteran.Rest(Seconds);
    report["stillFramesShown"] = veteran.FramesShownWhenStill();
    output << DumpJson(report, JsonStyle::Compact) << '\n';
}

} // namespace purrlark
