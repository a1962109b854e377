/*
 * Plays the game as a loop of small steps, each of which looks at the screen afresh and does one
 * thing about it. Visit alternates between settling everything until the map is quiet and setting
 * out for the first level not yet won, city by city. Pauses end in Watch, which keeps the diary up
 * to date and ends the tour by an exception on a logged error or a lack of progress. Purchases go
 * round that path, because the diary must book them first.
 */
#include "lab/tour/Tour.h"

#include <fmt/format.h>

#include "board/level/Level.h"
#include "data/progress/SerializeManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "features/rewards/DailyRewardSystem.h"
#include "features/supercats/SuperCatSystem.h"
#include "features/tasks/DailyTasksManager.h"
#include "gameplay/score/StepManager.h"
#include "interface/map/CityLayout.h"
#include "interface/map/CitySelecter.h"
#include "interface/panels/PanelControler.h"
#include "lab/Driver.h"
#include "lab/LevelControl.h"
#include "lab/Pupil.h"
#include "lab/ScreenReader.h"
#include "lab/tour/Diary.h"
#include "services/economy/CoinsManager.h"
#include "services/economy/LifeController.h"

namespace purrlark {
namespace {

/// Between two looks at the screen, and from a new screen or a press to the next press.
constexpr double GlanceSeconds = 0.1;
constexpr double ReadingSeconds = 0.8;
/// Before each move. Only against the clock is it really waited for.
constexpr double ThinkingSeconds = 2;
/// So long without a move on a board is a dead end.
constexpr double StuckSeconds = 180;
constexpr int MaxDefeats = 100;

/// The answer to each panel: the first of these that can be pressed. Any other panel is not expected to open.
const std::map<std::string, std::vector<std::string>> Answers{
    {"PreLevelPanel", {"Play"}},
    {"VictoryPanel", {"Next"}},
    {"ContinuePanel", {"GiveUp"}},
    {"LoseLifePanel", {"LoseLifeOk"}},
    {"DefeatPanel", {"Retry"}},
    {"NextCityPanel", {"TravelOn"}},
    {"RateGamePanel", {"RateLater"}},
    {"PromptPanel", {"PromptOk"}},
    {"FirstCatPanel", {"CloseFirstCatPanel"}},
    {"NewCardPanel", {"ChooseNewCat", "CloseNewCardPanel"}},
    {"FridgeRewardPanel", {"TakeFridge"}},
    {"DailyRewardPanel", {"OpenDailyReward"}},
    {"DailyRewardTakePanel", {"TakeDailyReward"}},
    {"DailyTasksPanel", {"CloseDailyTasksPanel"}},
    {"BigPrizePanel", {"TakeBigPrize"}},
    {"PromoPanel", {"ClosePromoPanel"}},
    {"BonusCityPanel", {"EnterBonusCity"}},
    {"BonusCityPrizePanel", {"TakeBonusCityPrize"}},
};

bool IsWon(int level) {
    return SerializeManager::ContainsHistory(level, true);
}

// Takes the first match in the order of the settings, not the cheapest, and none until the player
// owns a cat. RunErrand and BuyCat both ask here, so the catalog is opened for a cat that can be
// bought.
std::optional<SuperCatType> AffordableCat() {
    const SuperCatSystem& cats = *SuperCatSystem::instance;
    for (const SuperCatSetting& cat : cats.settings.superCatSettingsList.settings) {
        if (cats.GetSuperCatCount() > 0 && cats.CatIsBuyable(cat.type) && !cats.CatIsUnlocked(cat.type) &&
            cat.consumableItemSettings.Cost <= CoinsManager::CoinsCount()) {
            return cat.type;
        }
    }
    return std::nullopt;
}

class Tourist {
public:
    Tourist(Driver& gameDriver, const std::filesystem::path& shotsFolder)
        : driver(gameDriver), diary(gameDriver, shotsFolder) {}

    /// Returns false when the tour ends in this city.
    bool Visit(City city, int lastLevel) {
        const auto levels = CityLayout::Load(city).levels;
        // In a city that ends at level 40, a last level of 50 gives the goal 40 and the tour goes
        // on; a last level of 30 gives 30 and the tour ends here. A city whose goal is already won
        // is passed over without a diary line.
        const int goal = std::min(lastLevel, levels.back().index);
        if (!IsWon(goal)) {
            // The save cannot tell: the bonus city forgets its levels once the last is won.
            for (ReachQuietMap(); latestVictory < goal; ReachQuietMap()) {
                SetOut(city, std::ranges::find_if_not(levels, IsWon, &CityLayout::LevelSpot::index)->index);
            }
            diary.CloseCity(EnumName(city));
        }
        return goal < lastLevel;
    }

private:
    /// One step from a quiet map towards playing that level.
    void SetOut(City city, int level) {
        if (!HasLives()) {
            // Long enough for a full set: 30 minutes a life and 5 lives would make 150 minutes.
            const int minutes = LifeController::minutesToRestore * LifeController::lifesMaximum();
            StayAway(TimeSpan::FromMinutes(minutes), "waits for lives");
        } else if (CitySelecter::instance->CurrentCity() == city) {
            Press(fmt::format("Level_{}", level));
        } else if (city != City::BonusCity) {
            Press("NextCity");
        } else if (!TryPress("BonusCity")) {
            // Visit comes back here after the wait, so this repeats day by day until the button
            // can be pressed.
            StayAway(TimeSpan::FromDays(1), "waits for the bonus city");
        }
    }

    static bool HasLives() { return LifeController::LifesCount() > 0 || LifeController::InfiniteMode(); }

    void StayAway(TimeSpan span, std::string_view why) {
        diary.Write(why);
        driver.Minimise();
        // The clock moves while the game is minimised, so that it meets the lost time on its
        // return, as after a real absence.
        driver.MoveClock(span.TotalSeconds());
        driver.Restore();
        Pause(ReadingSeconds);
    }

    /// Deals with whatever the game puts in front of the player, a level included, and then runs the map's errands.
    void ReachQuietMap() {
        while (Attend()) {
            driver.Wait(GlanceSeconds);
            Watch();
        }
    }

    /// Returns false when there is nothing left to do but choose a level.
    bool Attend() {
        if (const std::string now = Scenes::CurrentName(); std::exchange(scene, now) != now) {
            Pause(ReadingSeconds);
            if (scene == "Level") {
                diary.CountAttempt();
            }
        } else if (IsBeingTaught() && FollowOnce(driver, [this] { Watch(); })) {
            Pause(GlanceSeconds);
        } else if (const auto panels = OpenPanels(); !panels.empty()) {
            Answer(panels.back());
        } else if (scene == "Level") {
            Move();
        } else if (scene == "DailyReward") {
            TryPress("OpenToday") || TryPress("ToMap");
        } else if (scene == "SuperCatCatalog") {
            // One cat is bought per call; when none is affordable any more, the next call leaves
            // the catalog.
            BuyCat();
        } else if (scene == "MainMap" && PanelControler::Shown().empty() && !IsBeingTaught()) {
            return RunErrand();
        }
        return true;
    }

    void Answer(const std::string& panel) {
        const auto answers = Answers.find(panel);
        if (answers == Answers.end()) {
            throw CommandFailure("a panel has opened unasked: " + Summary());
        }
        if (panel == "VictoryPanel") {
            // Noted before the panel is answered, since Visit relies on this and not on the save.
            latestVictory = SerializeManager::levelIndex();
        }
        // Without lives a retry is no use, so the player goes home and SetOut does the waiting.
        if (panel == "DefeatPanel" && !HasLives()) {
            TryPress("DefeatHome");
        } else if (!(panel == "DailyTasksPanel" && TakeTaskReward()) && !(panel == "PromoPanel" && BuyOffer())) {
            std::ranges::any_of(answers->second, [this](const std::string& name) { return TryPress(name); });
        }
    }

    void Move() {
        if (!IsSettled() || Level::isFinished || Level::level->HasEnded()) {
            return;
        }
        // ReachQuietMap has already waited 0.1 of the 2 seconds, so 1.9 remain. Without a time
        // limit only the clock is moved, which costs no playing time.
        StepManager::TimeMode() ? driver.Wait(ThinkingSeconds - GlanceSeconds) : driver.MoveClock(ThinkingSeconds);
        const int spent = StepManager::SpentSteps;
        // Looks again at the board, because the wait may have let the level end or a panel open.
        if (!TryPress("Butterfly", 0) && IsSettled() && !Level::isFinished && OpenPanels().empty()) {
            TouchBotMove(driver);
            // Only a touch that spent a step counts as progress; otherwise a player whose touches
            // do nothing would never be found stuck.
            if (StepManager::SpentSteps != spent) {
                lastProgress = Time::RealNow();
            }
        }
    }

    bool RunErrand() {
        if (!DailyRewardSystem::instance->LastRewardWasGiven() && TryPress("DailyReward")) {
            return true;
        }
        const auto isDue = [](const auto& task) { return task->isCompleted() && !task->IsRewarded(); };
        if (std::ranges::any_of(DailyTasksManager::instance->currentTasks, isDue) && TryPress("DailyTasks")) {
            return true;
        }
        // These are looked at once a day, and only if they happen to be in view.
        for (const std::string& name : PressableButtons()) {
            const bool isOfInterest = name == "Offer" || name == "FindObject" || name.starts_with("MapCat");
            // The name is noted under today's date as it is first met, so that the same button
            // cannot keep the map from becoming quiet.
            if (isOfInterest && seen.emplace(Clock::Now().Date(), name).second) {
                return TryPress(name);
            }
        }
        return AffordableCat() && TryPress("SuperCats");
    }

    bool TakeTaskReward() {
        return std::ranges::any_of(EnumValues<DailyTaskKind>(), [this](DailyTaskKind kind) {
            return TryPress(fmt::format("Take{}", EnumName(kind)));
        });
    }

    /// Returns false when it is too dear.
    bool BuyOffer() {
        if (PressableButton("BuyOffer") == nullptr) {
            return false;
        }
        // Goes to the driver directly: this class's own Press would end in Observe and book the
        // goods as earned.
        driver.Press("BuyOffer");
        diary.ObservePurchase();
        Pause(ReadingSeconds);
        // A panel still open makes Answer go on to close it.
        return !IsPanelOpen("PromoPanel");
    }

    void BuyCat() {
        if (const auto cat = AffordableCat()) {
            Press(fmt::format("Card{}", EnumName(*cat)));
            driver.Press("BuyCat");
            diary.ObservePurchase();
            Pause(ReadingSeconds);
        } else {
            TryPress("CatalogBack");
        }
    }

    void Press(std::string_view name, double thenWait = ReadingSeconds) {
        driver.Press(name);
        Pause(thenWait);
    }

    // Tells whether the button could be pressed, not whether the press had any effect.
    bool TryPress(std::string_view name, double thenWait = ReadingSeconds) {
        const bool isOffered = PressableButton(name) != nullptr;
        if (isOffered) {
            Press(name, thenWait);
        }
        return isOffered;
    }

    void Pause(double seconds) {
        driver.Wait(seconds);
        Watch();
    }

    void Watch() {
        // Observed before the checks, so that the diary already shows the screen on which the tour
        // fails.
        diary.Observe();
        if (Log::ErrorCount() > 0) {
            throw CommandFailure("the game has logged an error; " + Summary());
        }
        // Only Move renews lastProgress, so time spent on the map and in panels counts towards the
        // limit too.
        if (Time::RealNow() - lastProgress > StuckSeconds || SerializeManager::GetMaxCountOfDefeats() > MaxDefeats) {
            throw CommandFailure("the player gets no further; " + Summary());
        }
    }

    Driver& driver;
    Diary diary;
    std::string scene;
    double lastProgress = Time::RealNow();
    int latestVictory = 0;
    std::set<std::pair<DateTime, std::string>> seen;
};

} // namespace

void Tour(Driver& driver, int lastLevel, const std::filesystem::path& shotsFolder) {
    // The stock can be read once the game's services have started.
    driver.Tick();
    Tourist tourist(driver, shotsFolder);
    for (const City city : EnumValues<City>()) {
        if (!tourist.Visit(city, lastLevel)) {
            return;
        }
    }
    // Reached when even the highest goal lies below the level asked for.
    throw CommandFailure(fmt::format("level {} is on no map", lastLevel));
}

} // namespace purrlark
