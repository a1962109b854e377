/*
 * Counts the clicks on its button and, on a single one of them, records that cheats were used
 * before it opens the debug panel or hands out the rewards.
 */
#include "data/debug/CheatButton.h"

#include "data/debug/DebugControlled.h"
#include "data/progress/SerializeManager.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "features/supercats/SuperCatSystem.h"
#include "services/economy/CoinsManager.h"

namespace purrlark {

void CheatButton::AddCounter() {
    // The count is compared before it is raised, so with cheatCounter at 5 the sixth click fires,
    // and the seventh is already past it.
    if (counter++ != cheatCounter) {
        return;
    }
    Preferences::SetInt("cheatsWereUsed", 1);
    if (isUltraCheat) {
        UltraCheat();
    } else {
        DebugControlled::ShowDebugUI();
    }
}

void CheatButton::UltraCheat() {
    constexpr int Goldfish = 500;
    CoinsManager::Add(Goldfish);
    for (const SuperCatType cat : EnumValues<SuperCatType>()) {
        if (cat != SuperCatType::None) {
            SuperCatSystem::instance->AddSuperCatCard(cat, 1, true);
        }
    }
    SerializeManager::UnlockAllStatic();
}

void CheatButton::Wake() {
    object().Get<Button>()->onClick.Add(this, &CheatButton::AddCounter);
}

} // namespace purrlark
