/*
 * Builds the map's cheat button and the panel of debug actions. Each button on the panel calls a
 * static function or a small lambda, so the panel keeps no state of its own. AddDebugTools() puts
 * both on the same canvas and hands back references, not copies.
 */
#include "scenes/debug/DebugTools.h"

#include "data/debug/CheatButton.h"
#include "data/debug/DebugControlled.h"
#include "data/progress/SerializeManager.h"
#include "data/types/BonusType.h"
#include "gameplay/boosters/BonusManager.h"
#include "interface/map/MainMenu.h"
#include "scenes/kit/Panel.h"
#include "services/economy/CoinsManager.h"

namespace purrlark {
namespace {

constexpr int GoldfishGift = 1000;
constexpr int BoosterGift = 5;

Object& AddDebugPanel(Object& canvas) {
    const Panel panel =
        AddPanel(canvas, "DebugPanel", {.heading = "debug.heading", .size = {860, 1400}, .ribbon = Ribbon::Purple});
    Object& column = AddColumn(panel.body, "Actions", {0, -35}, 14);
    // The return type is spelled out because a deduced one would drop the reference, and Closes()
    // needs the button that is on the panel.
    const auto add = [&](std::string name, std::string key, Tone tone, std::function<void()> action) -> Button& {
        Button& button = AddButton(column, std::move(name), std::move(key), {}, tone, {700, 118});
        button.onClick.Wire(std::move(action));
        return button;
    };

    add("DebugNextLevel", "debug.next_level", Tone::Blue, SerializeManager::OpenNextLevel);
    add("DebugUnlockAll", "debug.unlock_all", Tone::Blue, SerializeManager::UnlockAll);
    add("DebugGoldfish", "debug.goldfish", Tone::Orange, [] { CoinsManager::Add(GoldfishGift); });
    add("DebugBoosters", "debug.boosters", Tone::Orange, [] { BonusManager::Add(BonusType::All, BoosterGift); });
    // Closes() is applied to this button and the next one. The others leave the panel open for
    // repeated use: three presses for goldfish ask for 3 times 1000.
    Closes(add("DebugEverything", "debug.everything", Tone::Orange, CheatButton::UltraCheat), panel.root);
    Closes(add("DebugAutoPlay", "debug.auto_play", Tone::Green, DebugControlled::SwitchAutoPlayer), panel.root);
    add("DebugThrow", "debug.throw", Tone::Red, MainMenu::ThrowException);
    add("DebugReset", "debug.reset", Tone::Red, SerializeManager::ResetProgress);
    add("DebugResetFull", "debug.reset_full", Tone::Red, SerializeManager::ResetProgressFull);
    return panel.root;
}

} // namespace

DebugTools AddDebugTools(Object& canvas) {
    Object& cheatButton = AddBareButton(canvas, "Cheat", {-500, -920}, {80, 80}).object();
    cheatButton.Add<CheatButton>();
    cheatButton.SetActive(false);
    return {cheatButton, AddDebugPanel(canvas)};
}

} // namespace purrlark
