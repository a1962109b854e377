/*
 * Builds the panel shown before a level, with its stars, the mode and its mechanics, the three
 * boosters, the cat chooser and the play button. The layout is made once and empty; PreLevelPanel
 * receives references to the parts and can fill them for whichever level is opened. The play
 * button is returned beside the panel, because its action is bound elsewhere.
 */
#include "scenes/panels/PreLevel.h"

#include "data/localization/LocalizedText.h"
#include "data/types/BonusType.h"
#include "engine/core/Enum.h"
#include "engine/storage/Settings.h"
#include "features/supercats/SmallCatChoosePanel.h"
#include "gameplay/boosters/BuyProposalPanel.h"
#include "interface/buttons/HideableButton.h"
#include "interface/counters/CountUpdater.h"
#include "interface/prelevel/MechanicsImagesPanel.h"
#include "interface/prelevel/PreLevelPanel.h"
#include "interface/utilities/AspectScalers.h"
#include "scenes/kit/Panel.h"
#include "scenes/supercats/SuperCatScreens.h"

namespace purrlark {
namespace {

/// The body changes its height, so all that is in it hangs from the top or stands on the bottom.
Object& Hang(Object& object, float depth) {
    // Depth is given as a positive distance down from the top edge, hence the minus sign:
    // Hang(stars, 200) sets an offset of -200.
    UiRect::Of(object).Anchor(UiRect::Top, {0, -depth});
    return object;
}

// Returns the full star, which covers the empty one of the same size. Hiding the result leaves the
// empty star in view.
Image& AddStar(Object& row, float side) {
    return AddIcon(AddIcon(row, "icons/star_large_empty", {}, side).object(), "icons/star_large", {}, side);
}

void AddModeWell(Object& body, PreLevelPanel& preLevel) {
    Object& well = Hang(AddPicture(body, "ui/well", {}, {760, 270}).object(), 435);
    AddIcon(well, "ui/glow", {-235, 0}, 300);
    // The slot is taller than the well and set 19 higher: it spans -131 to 169 while the well ends
    // at 135, so the picture rises 34 above the frame but stays inside its lower edge.
    preLevel.illustration = AddSlot(well, "Illustration", {-235, 19}, {270, 300});
    preLevel.modeText =
        AddLabel(well, "mode.classic", {130, 0}, {450, 220}, TextStyles::Body.Sized(42)).object().Get<LocalizedText>();
    preLevel.modeLevelContentSettings = LoadSettings<ModeLevelContentSettings>("ModeLevelContentSettings");

    Object& row = AddRow(well, "Mechanics", {130, -130}, 8);
    auto& mechanics = row.Add<MechanicsImagesPanel>();
    mechanics.settings = LoadSettings<LevelMechanicsShowingSettings>("LevelMechanicsShowingSettings");
    // Each pass adds one element, so the loop ends with five slots, which is the most mechanics
    // the row can show. The new entry is linked to its slot in the same statement.
    while (mechanics.imageObjects.size() < 5) {
        Image& slot = AddSlot(row, "Mechanic", {}, {72, 72});
        mechanics.imageObjects.emplace_back(slot.object().Add<MechanicImage>())->thisImage = slot;
    }
}

void AddBooster(Object& row, PreLevelPanel& preLevel, BonusType type, std::string_view icon, CountMode count) {
    constexpr Vec2 Corner{56, -50};
    Button& button = AddRoundButton(row, fmt::format("PreLevel{}", EnumName(type)), icon, {}, Tone::Cream, 164);
    // The type is captured by value because the parameter is gone when the click comes; the panel
    // is captured by reference and owns the button's tree.
    button.onClick.Wire([&preLevel, type] { preLevel.TryToBuyBonusIfThereIsNo(ToIndex(type)); });
    // The badge, the plus and the lock share one corner, so only one of them should be visible at
    // a time. The counter holds both the badge and the plus.
    auto& counter = AddBadge(button.object(), Corner).object().Add<CountUpdater>(count);
    counter.plusImage = AddIcon(button.object(), "icons/plus_green", Corner, 80).object();

    auto& hideable = button.object().Add<HideableButton>();
    hideable.ignoreInteractableButton = true;
    AddLock(hideable, Corner);
    // The array is indexed by the booster type, and the click handler uses the same index, so the
    // order in which boosters are added affects only their place in the row.
    preLevel.bonusButtons[ToIndex(type)] = hideable;
}

} // namespace

PreLevel AddPreLevelPanel(Object& canvas, BuyProposalPanel& proposal) {
    const Panel panel =
        AddPanel(canvas, "PreLevelPanel", {.heading = "prelevel.level", .size = {900, 1030}, .ribbon = Ribbon::Blue});
    panel.body.Add<AspectScaleChanger>().scaleMultiplier = 1.08f;
    auto& preLevel = panel.root.Add<PreLevelPanel>();
    preLevel.levelText = panel.heading;
    // PreLevelPanel gets the body's rectangle so that it can change the height.
    preLevel.mainPanel = UiRect::Of(panel.body);
    preLevel.buyProposalPanel = proposal;

    Object& stars = Hang(AddRow(panel.body, "Stars", {}, 14), 200);
    preLevel.star1 = AddStar(stars, 132);
    preLevel.star2 = AddStar(stars, 164);
    preLevel.star3 = AddStar(stars, 132);
    AddModeWell(panel.body, preLevel);

    Object& boosters = Hang(AddRow(panel.body, "Boosters", {}, 56), 678);
    AddBooster(boosters, preLevel, BonusType::Paw, "icons/paw", CountMode::PawCount);
    AddBooster(boosters, preLevel, BonusType::Bomb, "icons/bomb", CountMode::BombCount);
    AddBooster(boosters, preLevel, BonusType::Purrlark, "icons/purrlark", CountMode::PurrlarkCount);

    // At the starting height of 1030 the play button, 150 above the bottom, stands 880 below the
    // top, which is inside the chooser's area. The body has to be taller whenever the chooser is
    // shown.
    preLevel.catPanel = AddCatChooser(Hang(AddPicture(panel.body, "ui/well", {}, {760, 330}).object(), 950));

    Button& play = AddButton(panel.body, "Play", "common.play", {}, Tone::Green, {560, 166});
    UiRect::Of(play.object()).Anchor(UiRect::Bottom, {0, 150});
    Pulse(play.object());
    return {preLevel, play};
}

} // namespace purrlark
