#include "scenes/map/LevelButton.h"

#include "features/tutorial/InteractiveTutorialElement.h"
#include "interface/map/MapLevel.h"
#include "scenes/kit/Panel.h"

namespace purrlark {
namespace {

MapLevelIconSettings::Icons IconsOf(const std::string& mode) {
    const std::string name = "map/level_" + mode;
    return {Sprite(name + "_open"), Sprite(name + "_locked"), Sprite(name + "_completed")};
}

void AddStar(Object& root, std::string name, Vec2 position, float angle) {
    Object& star = AddIcon(root, "icons/star", position, 62).object();
    star.name = std::move(name);
    star.SetRotation(angle);
}

void ShowHighlights(Object& button) {
    button.FindChild("Halo")->SetActive(true);
    button.FindChild("Marker")->SetActive(true);
}

} // namespace

void BuildLevelButton(Object& root) {
    root.Add<UiRect>(Vec2{160, 160});
    root.Add<Animator>();
    auto& level = root.Add<MapLevel>();
    level.interactiveTutorialElement = root.Add<InteractiveTutorialElement>();
    root.Add<Button>().onClick.Wire(level, &MapLevel::ButtonClickSound);

    Object& halo = AddRays(root, {}, 380, Color::Hex(0xfffbd0));
    halo.name = "Halo";
    halo.SetActive(false);

    Object& face = root.AddChild("Face");
    AddSlot(face, "SpriteLevel", {}, {190, 220});
    AddText(face, "LevelIndexText", "", {}, {112, 76}, TextStyles::Label.Sized(54));
    AddStar(root, "Star1", {-52, -58}, -16);
    AddStar(root, "Star3", {52, -58}, 16);
    AddStar(root, "Star2", {0, -72}, 0);

    Object& marker = root.AddChild("Marker", {0, 72});
    marker.Add<SpriteRenderer>(Sprite("map/marker"), 1);
    marker.SetActive(false);
}

AnimatorController NewestLevelLoop() {
    return {Clip("Arrive", 0.5f).At(0, ShowHighlights).On("Marker").Scale(0, 1, Ease::OutBack).Then("Loop"),
            Clip("Loop", 1.3f)
                .On("Face")
                .Scale({{0, 1}, {0.5f, 1.1f}, {1, 1}})
                .On("Marker")
                .MoveY({{0, 0}, {0.5f, 26}, {1, 0}})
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
