/*
 * Compares the screen and the stock with what was last seen, and logs, photographs and adds up the
 * differences. Gains go to one of two tallies, chosen by which observing method the caller uses,
 * while both share one record of the last stock, so no gain is booked twice. Closing a city prints
 * the tallies, starts them afresh and compares memory with the first city's.
 */
#include "lab/tour/Diary.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <iostream>

#include "data/progress/SerializeManager.h"
#include "data/types/BonusType.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"
#include "features/supercats/SuperCatSystem.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "gameplay/boosters/BonusManager.h"
#include "lab/Driver.h"
#include "lab/ScreenReader.h"
#include "services/economy/CoinsManager.h"

namespace purrlark {
namespace {

constexpr double AllowedGrowth = 1.1;
constexpr double EntranceSeconds = 0.7;
/// These have something else to show each time.
constexpr std::array NewsPanels{"TutorCatPanel", "NextCityPanel", "NewCardPanel", "PromoPanel"};

// The second number in statm counts resident pages. The result is rounded to a tenth: 51250 pages
// of 4096 bytes are 200.195 MiB and give 200.2.
double ResidentMiB() {
    long pages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return std::round(static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) * 10 / (1 << 20)) / 10;
}

/// Goldfish count whether spent or not: an offer may take some and give more within a frame.
std::map<std::string, int> ReadStock() {
    return {{"goldfish", CoinsManager::CoinsCount() + CoinsManager::GetTotalSpentCount()},
            {"paws", BonusManager::GetBonusCount(BonusType::Paw)},
            {"bombs", BonusManager::GetBonusCount(BonusType::Bomb)},
            {"purrlarks", BonusManager::GetBonusCount(BonusType::Purrlark)},
            {"cats", SuperCatSystem::instance->GetSuperCatCount()}};
}

} // namespace

Diary::Diary(Driver& gameDriver, std::filesystem::path shots)
    : driver(gameDriver), shotsFolder(std::move(shots)), firstDay(Clock::Now().Date()), stock(ReadStock()) {}

void Diary::Write(std::string_view event) const {
    fmt::print(stderr, "{}  level {:<4} {}\n", Clock::Now().ToIsoString(), SerializeManager::GetLastOpenedIndex(),
               event);
}

void Diary::Observe() {
    ObserveScreen();
    ObserveStock(earned);
}

// Has to run straight after the purchase: an Observe in between would book the goods as earned.
void Diary::ObservePurchase() {
    ObserveStock(bought);
}

void Diary::ObserveScreen() {
    std::vector<std::string> layers = OpenPanels();
    if (const auto& tutorial = *InteractiveTutorialSystem::instance; tutorial.ShownStep() != nullptr) {
        const auto& lesson = *tutorial.CurrentSequence();
        // The shown step points into the lesson's own array, so the difference is its index; names
        // count from one.
        const auto step = tutorial.ShownStep() - lesson.sequenceSteps.data();
        layers.insert(layers.begin(), fmt::format("lesson_{}_{}", lesson.name, step + 1));
    }
    layers.insert(layers.begin(), std::string(Scenes::CurrentName()));
    const std::string now = fmt::format("{}", fmt::join(layers, "+"));
    if (std::exchange(screen, now) == now) {
        return;
    }
    // Loading scenes are drawn but neither logged nor waited for.
    if (now.ends_with("Loading")) {
        Look(now);
    } else {
        Write(now);
        driver.Wait(EntranceSeconds);
        const bool isNews = std::ranges::count(NewsPanels, layers.back()) > 0;
        // The level in the subject lets Look photograph the same news panel again at a later
        // level.
        Look(isNews ? fmt::format("{}-{}", now, SerializeManager::GetLastOpenedIndex()) : now);
    }
}

void Diary::ObserveStock(std::map<std::string, int>& gains) {
    for (const auto& [item, count] : ReadStock()) {
        // A rise from 3 to 5 adds 2. A fall from 5 to 4 adds nothing but is remembered, so a later
        // rise counts from 4.
        const int gain = count - std::exchange(stock[item], count);
        gains[item] += std::max(gain, 0);
        if (gain > 0) {
            Write(fmt::format("  +{} {}", gain, item));
        }
    }
}

void Diary::Look(const std::string& subject) {
    // The insertion comes before the count is read, so the first picture is numbered 001.
    if (!shotsFolder.empty() && photographed.insert(subject).second) {
        driver.Game().Screenshot(shotsFolder / fmt::format("{:03}-{}.png", photographed.size(), subject));
    } else {
        driver.Game().DrawOffscreen();
    }
}

void Diary::CloseCity(std::string_view name) {
    // The first frame may end by freeing pictures that the next needs again.
    driver.Game().DrawOffscreen();
    Look(std::string(name));
    const double resident = ResidentMiB();
    const Json line{{"city", name},
                    {"attempts", std::exchange(attempts, 0)},
                    {"day", (Clock::Now() - firstDay).Days() + 1},
                    {"earned", std::exchange(earned, {})},
                    {"bought", std::exchange(bought, {})},
                    {"goldfish", CoinsManager::CoinsCount()},
                    {"cats", stock["cats"]},
                    {"errors", Log::ErrorCount()},
                    {"residentMiB", resident}};
    // Printed and flushed before the memory check, so that a city that fails it still has its
    // line.
    std::cout << DumpJson(line, JsonStyle::Compact) << std::endl;

    // Zero means that no city has been measured yet. If the first takes 400 MiB, a later one may
    // take up to 440.
    if (firstCityMiB == 0) {
        firstCityMiB = resident;
    } else if (resident > firstCityMiB * AllowedGrowth) {
        throw CommandFailure(fmt::format("memory has grown from {} MiB to {}", firstCityMiB, resident));
    }
}

} // namespace purrlark
