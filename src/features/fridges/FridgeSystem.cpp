/*
 * Draws what fridges hold and keeps a queue of those not yet taken, saved at each change. New
 * fridges join the back, one routine shows the front one on the panel, and taking it calls
 * OnTaken(), which removes it. Fridges left from an earlier run are loaded in Wake() and shown
 * when the main map opens.
 */
#include "features/fridges/FridgeSystem.h"

#include <fmt/core.h>

#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "features/fridges/FridgeRewardPanel.h"
#include "features/supercats/SuperCatSystem.h"

namespace purrlark {
namespace {

constexpr std::string_view FileName = "UntakenFridges.json";

int Draw(const Curve& share, int range) {
    return RoundToInt(share.Evaluate(Random::Value()) * static_cast<float>(range));
}

int DrawBoosters(const FridgeSettings& settings, float multiplier) {
    const int extra = Draw(settings.bonusCountProbabilityFunction, settings.bonusCountMax - settings.bonusCountMin);
    // With a minimum of 1, a maximum of 3 and a multiplier of 2, a share of 0.5 draws 1 extra and
    // gives 3. A full share gives 5, so a multiplier can pass the maximum.
    return RoundToInt(multiplier * static_cast<float>(extra) + static_cast<float>(settings.bonusCountMin));
}

/// Tells a save's reader what it left out, and fails any other.
void LeaveOut(Archive& archive, std::string_view field, std::string_view what) {
    // The next line writes through this pointer and relies on the check.
    archive.Require(archive.Repairs() != nullptr, field, what);
    archive.Repairs()->push_back(fmt::format("{}: {}: {} is left out", FileName, field, what));
}

} // namespace

void FridgeSystem::Untaken::Fields(Archive& archive) {
    archive.Salvage("rewards", rewards);
    if (archive.IsReading() &&
        std::erase_if(rewards, [](const DailyReward& reward) { return reward.rewardType == RewardType::None; }) > 0) {
        LeaveOut(archive, "rewards", "a reward of no kind");
    }
}

void FridgeSystem::Queue::Fields(Archive& archive) {
    archive.Salvage("fridges", fridges);
    // Also drops a fridge whose rewards were all left out as being of no kind.
    if (archive.IsReading() &&
        std::erase_if(fridges, [](const Untaken& fridge) { return fridge.rewards.empty(); }) > 0) {
        LeaveOut(archive, "fridges", "a fridge with no reward");
    }
}

void FridgeSystem::Wake() {
    if (!ClaimPersistent()) {
        return;
    }
    untaken = DataFolder::Load<Queue>(FileName).value_or(Queue{});
    Scenes::OnLoaded.Add(this, [this](const std::string& scene, LoadMode) {
        if (scene == "MainMap") {
            ShowUntaken();
        }
    });
}

Fridge FridgeSystem::GetFridge() const {
    const int fishRange = settings.fishCountMax - settings.fishCountMin;
    return {.fishCount = settings.fishCountMin + Draw(settings.fishCountProbabilityFunction, fishRange),
            .pawCount = DrawBoosters(settings, settings.pawBonusCountMultiplier),
            .bombCount = DrawBoosters(settings, settings.bombBonusCountMultiplier),
            .purrlarkCount = DrawBoosters(settings, settings.purrlarkBonusCountMultiplier),
            .superCatType = SuperCatSystem::instance->GetRandomExistingType(true)};
}

void FridgeSystem::FridgeAnimationAndRewardPanel(std::vector<DailyReward> rewards, std::function<void()> onTakeAction) {
    untaken.fridges.push_back({std::move(rewards), std::move(onTakeAction)});
    // Saved before it is shown, so a fridge survives the game closing early. The action is not
    // saved, so a loaded fridge has none.
    DataFolder::Save(FileName, untaken);
    ShowUntaken();
}

void FridgeSystem::ShowUntaken() {
    if (!showing.IsRunning()) {
        showing = StartRoutine(ShowInTurn());
    }
}

Routine FridgeSystem::ShowInTurn() {
    while (!untaken.fridges.empty()) {
        // A panel closed without taking leaves the fridge at the front, and it is shown again.
        rewardPanel->Initialize(untaken.fridges.front().rewards, [this] { OnTaken(); });
        // Waiting before the first look makes each round give up at least a frame.
        do {
            co_await NextFrame();
        } while (rewardPanel->object().IsActive());
    }
}

void FridgeSystem::OnTaken() {
    // Moved out because the erase destroys its owner. It runs last, when queue and file already
    // agree, so it may queue another fridge.
    const auto action = std::move(untaken.fridges.front().onTakeAction);
    untaken.fridges.erase(untaken.fridges.begin());
    DataFolder::Save(FileName, untaken);
    if (action) {
        action();
    }
}

} // namespace purrlark
