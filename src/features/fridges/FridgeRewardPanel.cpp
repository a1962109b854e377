/*
 * Plays one fridge from opening to payment. Initialize() hides the parts and starts Open(), which
 * brings them out in timed steps, and OnTakeButton() settles the rewards that Open() has laid out.
 */
#include "features/fridges/FridgeRewardPanel.h"

#include "features/fridges/FridgeRewardImage.h"
#include "features/rewards/DailyRewardGiver.h"
#include "interface/panels/PanelControler.h"
#include "interface/sound/InterfaceSound.h"

namespace purrlark {
namespace {

constexpr RealSeconds BeforeFridge{0.3f};

} // namespace

void FridgeRewardPanel::Initialize(std::vector<DailyReward> rewards, std::function<void()> onTake) {
    onTakeAction = std::move(onTake);
    contents->SetActive(false);
    takeButton->SetActive(false);
    fridge->SetActive(false);
    OpenPanel(object());
    StartRoutine(Open(std::move(rewards)));
}

Routine FridgeRewardPanel::Open(std::vector<DailyReward> rewards) {
    PlayInterfaceSound(Sound::FridgeOpen);
    co_await BeforeFridge;
    fridge->SetActive(true);
    co_await RealSeconds(OpeningSeconds);

    fridge->SetActive(false);
    contents->SetActive(true);
    // Set only now, so a take that comes before the contents are out does nothing.
    currentRewards = rewards;
    // Every slot is made, but those beyond the rewards stay empty: four rewards leave two bare.
    for (std::size_t index = 0; index < SlotCount; ++index) {
        Object& slot = Object::Instantiate(rewardImagePrefab, "Slot", placeForRewards);
        if (index < rewards.size()) {
            slot.Get<FridgeRewardImage>()->Initialize(rewards[index], rewards[index].count);
        }
    }
    co_await RealSeconds(SettlingSeconds);
    takeButton->SetActive(true);
}

void FridgeRewardPanel::OnTakeButton() {
    // Emptying the member first makes a second press return below.
    const auto rewards = std::exchange(currentRewards, std::nullopt);
    if (!rewards) {
        return;
    }
    if (onTakeAction) {
        // Runs before the payment: FridgeSystem uses it to strike the fridge from its file, so a
        // restart cannot offer a paid one again.
        onTakeAction();
    }
    DailyRewardGiver::GiveRewards(*rewards, true);
    for (Object* slot : placeForRewards->Children()) {
        slot->Destroy();
    }
}

} // namespace purrlark
