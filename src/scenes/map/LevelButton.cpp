/*
 * Builds the button of a level on the map, its icons and the animation that marks the newest
 * level. The parts are tied together by child names: BuildLevelButton creates Halo, Face and
 * Marker, and both NewestLevelLoop and ShowHighlights look them up by those names. When the loop's
 * first clip starts, it calls ShowHighlights, which leans the marker clear of the other numbers
 * before showing it.
 */
#include "scenes/map/LevelButton.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiRect.h"
#include "features/tutorial/InteractiveTutorialElement.h"
#include "interface/map/LevelObjects.h"
#include "interface/map/MapLevel.h"
#include "scenes/kit/Panel.h"

namespace purrlark {
namespace {

// The mode is part of the file name: "boss" gives map/level_boss_open, then _locked and
// _completed. Their order must match the fields of Icons.
MapLevelIconSettings::Icons IconsOf(const std::string& mode) {
    const std::string name = "map/level_" + mode;
    return {Sprite(name + "_open"), Sprite(name + "_locked"), Sprite(name + "_completed")};
}

void AddStar(Object& root, std::string name, Vec2 position, float angle) {
    Object& star = AddIcon(root, "icons/star", position, 62).object();
    star.name = std::move(name);
    star.SetRotation(angle);
}

/// How high the marker bobs, in the button's pixels.
constexpr float MarkerBob = 26;
// Where the marker stands, measured from the button's centre. BuildLevelButton uses it upright,
// and PlaceMarker swings it round the centre with the lean.
constexpr Vec2 MarkerFoot{0, 72};

/// The number of every other level, in the button's pixels.
std::vector<Rect> OtherNumbers(const Object& button) {
    std::vector<Rect> numbers;
    const auto* levels = button.GetInParents<LevelObjects>();
    // A button outside any LevelObjects has no neighbours to mind. The list is then empty and the
    // marker stays upright.
    for (const MapLevel* level :
         levels != nullptr ? levels->object().GetAllInChildren<MapLevel>() : std::vector<MapLevel*>{}) {
        if (&level->object() != &button) {
            // Every MapLevel under the LevelObjects must have its LevelIndexText by now, as the
            // result of the search is used unchecked.
            const Rect area = UiRect::Of(*level->object().FindChild("LevelIndexText")).WorldArea();
            const Vec2 one = button.ToWorld().InversePoint(area.min);
            const Vec2 other = button.ToWorld().InversePoint(area.max);
            // Going through two transforms can swap the corners, so the smaller and larger
            // coordinates are sorted out afresh.
            numbers.push_back({{std::min(one.x, other.x), std::min(one.y, other.y)},
                               {std::max(one.x, other.x), std::max(one.y, other.y)}});
        }
    }
    return numbers;
}

/// The cook's marker stands over the newest level; where the road turns back above it, it leans as little as leaves
/// every other button's number in view.
void PlaceMarker(Object& button, Object& marker) {
    // The order is the preference: upright first, then ever steeper, with both directions tried at
    // each angle. The first that is clear wins.
    constexpr std::array Leans{0.0f, -20.0f, 20.0f, -35.0f, 35.0f, -50.0f, 50.0f, -65.0f, 65.0f};
    Rect drawn = marker.Get<SpriteRenderer>()->sprite.Bounds();
    // The marker bobs upwards by this much, so its highest position has to be clear as well.
    drawn.max.y += MarkerBob;
    const std::vector<Rect> numbers = OtherNumbers(button);
    const auto leansClear = [&](float lean) {
        // Turns the foot round the button's centre and the marker by the same angle. The inverse
        // brings a number into the marker's own frame, where the drawn area is an upright
        // rectangle again.
        const Affine toButton = Affine::From(Affine::From({}, lean, {1, 1}).Vector(MarkerFoot), lean, {1, 1});
        return std::ranges::none_of(numbers, [&](const Rect& number) {
            // Nine points stand for the number: its corners, the middles of its edges and its
            // centre. One of them under the marker is enough to reject the lean.
            for (const float x : {0.0f, 0.5f, 1.0f}) {
                for (const float y : {0.0f, 0.5f, 1.0f}) {
                    const Vec2 point = number.min + Vec2{x, y} * number.Size();
                    if (drawn.Contains(toButton.InversePoint(point))) {
                        return true;
                    }
                }
            }
            return false;
        });
    };
    const auto clear = std::ranges::find_if(Leans, leansClear);
    // If every lean covers some number, the marker stands upright.
    const float lean = clear != Leans.end() ? *clear : 0;
    // The same foot and angle as in the test above. If one changes, the other must follow, or the
    // test no longer speaks for what is drawn.
    marker.SetLocalPosition(Affine::From({}, lean, {1, 1}).Vector(MarkerFoot));
    marker.SetRotation(lean);
}

void ShowHighlights(Object& button) {
    button.FindChild("Halo")->SetActive(true);
    Object& marker = *button.FindChild("Marker");
    PlaceMarker(button, marker);
    marker.SetActive(true);
}

} // namespace

void BuildLevelButton(Object& root) {
    root.Add<UiRect>(Vec2{160, 160});
    root.Add<Animator>();
    auto& level = root.Add<MapLevel>();
    level.interactiveTutorialElement = root.Add<InteractiveTutorialElement>();
    root.Add<Button>().onClick.Wire(level, &MapLevel::ButtonClickSound);

    Object& halo = AddRays(root, {}, 380, Color::Hex(0xfffbd0));
    // ShowHighlights finds the rays by this name, and they stay hidden until then.
    halo.name = "Halo";
    halo.SetActive(false);

    Object& face = root.AddChild("Face");
    AddSlot(face, "SpriteLevel", {}, {190, 220});
    AddText(face, "LevelIndexText", "", {}, {112, 76}, TextStyles::Label.Sized(54));
    AddStar(root, "Star1", {-52, -58}, -16);
    AddStar(root, "Star3", {52, -58}, 16);
    AddStar(root, "Star2", {0, -72}, 0);

    Object& marker = root.AddChild("Marker", MarkerFoot);
    marker.Add<SpriteRenderer>(Sprite("map/marker"), 1);
    marker.SetActive(false);
}

AnimatorController NewestLevelLoop() {
    // The highlights are switched on at time 0, so the marker is already placed and active while
    // it grows from nothing. After half a second the loop takes over, and both Face and Marker
    // peak halfway through its 1.3 seconds.
    return {Clip("Arrive", 0.5f).At(0, ShowHighlights).On("Marker").Scale(0, 1, Ease::OutBack).Then("Loop"),
            Clip("Loop", 1.3f)
                .On("Face")
                .Scale({{0, 1}, {0.5f, 1.1f}, {1, 1}})
                .On("Marker")
                .MoveY({{0, 0}, {0.5f, MarkerBob}, {1, 0}})
                .Loop()};
}

MapLevelIconSettings LevelButtonIcons() {
    return {.spritesClassic = IconsOf("classic"),
            .spritesTimeMode = IconsOf("time"),
            .spritesBirthday = IconsOf("birthday"),
            .spritesBoss = IconsOf("boss"),
            .spritesBusinessCat = IconsOf("business_cat"),
            .spritesHoney = IconsOf("honey"),
            .spritesWaffles = IconsOf("waffles")};
}

} // namespace purrlark
