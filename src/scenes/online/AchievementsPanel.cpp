/*
 * Builds the achievements panel: a progress bar with a count, above a scrolling list of cards with
 * the unlocked ones first. AddAchievementsPanel reads the catalogue and counts against the board
 * while building, and AddEntry draws one card from an entry and the same board.
 */
#include "data/localization/LocalizationManager.h"
#include "engine/ui/ScrollView.h"
#include "interface/online/AchievementCatalog.h"
#include "platform/Platform.h"
#include "scenes/kit/Panel.h"
#include "scenes/online/OnlineScreens.h"

namespace purrlark {
namespace {

void AddEntry(Object& list, const AchievementEntry& entry, const AchievementBoard& board) {
    const bool isUnlocked = board.IsUnlocked(entry.id);
    // While an entry is secret, its medal, title and description are all replaced by general ones,
    // so that none of them gives it away.
    const bool isSecret = entry.startsHidden && !board.IsRevealed(entry.id);

    Object& card = AddPicture(list, isUnlocked ? "ui/card_gold" : "ui/card", {}, {790, 200}).object();
    card.name = entry.name;
    Image& medal = AddIcon(card, isSecret ? "achievements/locked" : entry.Medal(), {-290, 4}, 160);
    medal.isGrey = !isUnlocked;
    if (isUnlocked) {
        AddIcon(card, "icons/check_green", {-236, -44}, 70);
    }
    AddText(card, "Title", isSecret ? Localize("achievements.secret") : entry.Title(), {85, 50}, {550, 58},
            TextStyles::Title.Sized(44).Aligned(Align::Start));
    AddText(card, "Description", isSecret ? Localize("achievements.secret_how") : entry.Description(), {85, -26},
            {550, 88}, TextStyles::Body.Sized(33).Aligned(Align::Start, Align::Start));
}

} // namespace

Object& AddAchievementsPanel(Object& canvas) {
    const Panel panel = AddPanel(canvas, "AchievementsPanel",
                                 {.heading = "achievements.heading", .size = {960, 1560}, .ribbon = Ribbon::Purple});
    const AchievementBoard& board = Platform::Current().achievements;
    auto entries = AchievementCatalog();
    const auto isUnlocked = [&](const AchievementEntry& entry) { return board.IsUnlocked(entry.id); };
    const auto unlockedCount = std::ranges::count_if(entries, isUnlocked);
    // The stable form keeps the catalogue's order within the unlocked entries and within the
    // locked ones.
    std::ranges::stable_partition(entries, isUnlocked);

    Image& bar = AddProgressBar(panel.body, "Progress", {30, 600}, {680, 68});
    // Both numbers become floats first, because dividing whole numbers would give 0 until
    // everything is unlocked; 3 of 12 gives 0.25.
    bar.fillAmount = static_cast<float>(unlockedCount) / static_cast<float>(entries.size());
    AddIcon(panel.body, "icons/trophy", {-320, 604}, 120);
    AddText(panel.body, "Count", fmt::format("{} / {}", unlockedCount, entries.size()), {30, 602}, {300, 56},
            TextStyles::Number.Sized(42));

    Object& list = AddScrollList(panel.body, "AchievementsList", {0, -95}, {850, 1250}).content->object();
    for (const AchievementEntry& entry : entries) {
        AddEntry(list, entry, board);
    }
    return panel.root;
}

} // namespace purrlark
