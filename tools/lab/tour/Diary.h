#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/storage/Json.h"

namespace purrlark {

class Driver;

/// What a tour meets and earns. Events go to stderr as they happen, and a JSON line for each city to stdout.
class Diary {
public:
    /// With a folder, each new panel, lesson and city is also photographed.
    Diary(Driver& gameDriver, std::filesystem::path shots);

    void Write(std::string_view event) const;
    /// Notes whatever is new on the screen or in the stock. A new screen is given a moment to arrive.
    void Observe();
    /// Books the boosters that have come since the last look as bought, not earned.
    void ObservePurchase();
    void CountAttempt() { ++attempts; }
    /// Throws a CommandFailure when memory has grown too far beyond the first city's.
    void CloseCity(std::string_view name);

private:
    void ObserveScreen();
    void ObserveStock(std::map<std::string, int>& gains);
    /// Draws the frame in any case, so that its pictures are loaded as a window would load them.
    void Look(const std::string& subject);

    Driver& driver;
    std::filesystem::path shotsFolder;
    DateTime firstDay;

    std::string screen;
    std::set<std::string> photographed;
    std::map<std::string, int> stock;

    int attempts = 0;
    std::map<std::string, int> earned;
    std::map<std::string, int> bought;
    double firstCityMiB = 0;
};

} // namespace purrlark
