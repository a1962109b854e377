/*
 * Builds the head of the map: the city's name between two arrows, a folded strip of city buttons
 * beneath, and a separate title with a way back for the bonus city. AddCitySwitcher reads the
 * current city once and builds both variants, but activates just the one that fits. Taps on the
 * name go to the strip's ButtonAnimationManager, while the arrows and the city buttons lead to
 * another city. The returned references let the HUD pass these parts on.
 */
#include "scenes/map/CitySwitcher.h"

#include "data/progress/SerializeManager.h"
#include "engine/ui/ScrollView.h"
#include "interface/map/ButtonAnimationManager.h"
#include "interface/map/ButtonChangeCity.h"
#include "interface/map/CityButton.h"
#include "interface/map/CityLayout.h"
#include "interface/map/CityPanel.h"
#include "interface/map/CitySelecter.h"
#include "interface/map/MainMenu.h"
#include "interface/map/MiniHintSystem.h"
#include "scenes/kit/Panel.h"
#include "scenes/map/MapHud.h"

namespace purrlark {
namespace {

using Way = ButtonChangeCity::CityChangeDirection;

// Plain index arithmetic with no upper check, so the caller has to rule out cities without a
// successor first.
City Next(City city) {
    return static_cast<City>(ToIndex(city) + 1);
}

constexpr float TitleY = 728;
constexpr float ArrowX = 345;
constexpr Vec2 CellSize{232, 290};

Object& AddTitle(Object& parent, City city) {
    // AddRibbon returns a part inside the ribbon. Scaling its parent shrinks cloth and lettering
    // together, from 720 to 576 wide.
    Object& ribbon = *AddRibbon(parent, CityNameKey(city), {0, -8}, 720, Ribbon::Purple).object().Parent();
    ribbon.SetScale(0.8f);
    return ribbon;
}

/// An arrow towards a city that is still locked is grey and wears its padlock, as that city does in the strip.
void AddArrow(Object& parent, Way way, std::string hintKey, bool leadsToLockedCity = false) {
    const bool isNext = way == Way::Next;
    Button& button =
        AddRoundButton(parent, isNext ? "NextCity" : "PreviousCity", isNext ? "icons/arrow_right" : "icons/arrow_left",
                       {isNext ? ArrowX : -ArrowX, TitleY}, leadsToLockedCity ? Tone::Grey : Tone::Orange, 108);
    if (leadsToLockedCity) {
        AddIcon(button.object(), "icons/lock", {34, -32}, 58).object().name = "Lock";
    }
    auto& arrow = button.object().Add<ButtonChangeCity>();
    arrow.mode = way;
    // The hint hangs 160 below the arrow as its own child, and the arrow's component keeps hold of
    // it to explain a tap that leads nowhere.
    arrow.miniHintCaller = button.object().AddChild("Hint", {0, -160}).Add<MiniHintCaller>(std::move(hintKey));
    button.onClick.Wire(arrow, &ButtonChangeCity::OnButtonClick);
}

void AddCityButton(Object& row, City city) {
    Button& button = AddBareButton(row, "City" + std::string(EnumName(city)), {}, CellSize);
    // The city is captured by value, because the tap comes long after the loop in AddStrip has
    // ended.
    button.onClick.Wire([city] { MainMenu::LoadCity(city); });
    Object& picture = AddIcon(button.object(), CityThumbnail(city), {0, 28}, 184).object();
    AddLabel(button.object(), CityNameKey(city), {0, -110}, {CellSize.x - 12, 72}, TextStyles::Title.Sized(32));

    Clip enlarge = Clip("Enlarge", 0.35f).Scale(1, 1.2f, Ease::OutBack);
    // Idle is an empty clip, so the picture stays at rest until Enlarge is played.
    auto& animator = picture.Add<Animator>(AnimatorController{Clip("Idle"), enlarge}, Animator::Timing::Real);
    auto& state = picture.Add<CityButton>();
    state.indexCity = city;
    state.selfButton = button;
    state.animator = animator;
    // The padlock picture is a child of the thumbnail and has its size, so it covers the thumbnail
    // and grows along with it.
    state.blockImage = AddIcon(picture, "cities/locked", {}, 184);
}

ButtonAnimationManager& AddStrip(Object& parent) {
    Object& frame = AddPicture(parent, "ui/card", {0, 490}, {1060, 340}).object();
    // The strip starts folded, and a tap on the title unfolds it through the group at the end of
    // this method.
    frame.SetActive(false);
    frame.Add<TouchTarget>();

    Object& window = AddBox(frame, "CityStrip", {0, 4}, {1016, CellSize.y});
    window.Add<RectClip>();
    // The row is as wide as its cells together, while the window shows 1016 of it. At 232 a cell
    // that is a little over four cities, and the rest is reached by scrolling.
    Object& row = AddBox(window, "Cities", {}, {CellSize.x * RegularCityCount, CellSize.y});
    row.Add<LineLayout>();
    // Counting up from zero relies on the regular cities holding the first RegularCityCount values
    // of City.
    for (int city = 0; city < RegularCityCount; ++city) {
        AddCityButton(row, static_cast<City>(city));
    }
    auto& view = window.Add<ScrollView>();
    view.content = UiRect::Of(row);
    view.horizontal = true;
    view.vertical = false;
    auto& panel = window.Add<CityPanel>();
    panel.cityLayout = view.content;
    panel.view = view;

    // The group sits on the parent and not on the frame, so it stays active while the strip is
    // folded away.
    auto& group = parent.Add<ButtonAnimationManager>();
    group.buttons = {frame.Add<Animator>(FoldingClips({0, 90}), Animator::Timing::Real)};
    return group;
}

} // namespace

CitySwitcher AddCitySwitcher(Object& canvas) {
    const City city = CitySelecter::instance->CurrentCity();

    Object& cityButtons = canvas.AddChild("CityButtons");
    // This condition and the one for the back title are opposites, so one of the two is shown at a
    // time.
    cityButtons.SetActive(city != City::BonusCity);
    ButtonAnimationManager& strip = AddStrip(cityButtons);
    Button& title = AddBareButton(cityButtons, "Cities", {0, TitleY}, {540, 120});
    AddTitle(title.object(), city);
    title.onClick.Wire(strip, &ButtonAnimationManager::ChangeState);
    AddArrow(cityButtons, Way::Previous, "map.hint_first_city");
    const bool isLast = city == City::Berlin;
    // The order matters: the first two tests keep Next from being asked about Berlin or the bonus
    // city, which have no next city to look up.
    const bool nextIsLocked = !isLast && city != City::BonusCity && !SerializeManager::ContainsCity(Next(city));
    // In Berlin the arrow keeps its orange tone and wears no padlock, since nothing locked lies
    // ahead. Its hint says that this is the last city.
    AddArrow(cityButtons, Way::Next, isLast ? "map.hint_last_city" : "map.hint_city_locked", nextIsLocked);

    Object& back = canvas.AddChild("BonusCityTitle", {0, TitleY});
    back.SetActive(city == City::BonusCity);
    AddTitle(back, City::BonusCity);
    AddRoundButton(back, "LeaveBonusCity", "icons/back", {-ArrowX, 0}, Tone::Orange, 108).onClick.Wire([] {
        // The stored city is read at the tap, not when the button is built.
        MainMenu::LoadCity(CitySelecter::StoredCity());
    });
    return {cityButtons, back, strip};
}

std::string CityThumbnail(City city) {
    return "cities/" + CityFileName(city);
}

} // namespace purrlark
