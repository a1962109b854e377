/*
 * Completes the daily task settings with templates for the objects that such tasks put into the
 * world. Each template only describes how to build; its objects appear when it is run on a root.
 * Hidden objects are found through a button, while the butterfly is caught on touch down, and both
 * leave a star burst beside them. MakeDailyTaskSettings loads the stored values first and then
 * adds the templates to that copy.
 */
#include "scenes/tasks/TaskObjects.h"

#include <array>

#include "data/utilities/ListExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/Settings.h"
#include "features/tasks/objects/Butterfly.h"
#include "features/tasks/objects/ButterflyPath.h"
#include "features/tasks/objects/HiddenObject.h"
#include "scenes/kit/Panel.h"
#include "scenes/map/MapCat.h"

namespace purrlark {
namespace {

/// In the order of their names, "dailyTask_hiddenObject_" and the index.
constexpr std::array HiddenSprites{"tasks/hidden_mouse", "tasks/hidden_key",     "tasks/hidden_bell",
                                   "tasks/hidden_sock",  "tasks/hidden_feather", "tasks/hidden_bow"};

/// Beside the object, so that it outlives it.
void BurstAt(const Object& object) {
    AddStarBurst(*object.Parent(), object.LocalPosition());
}

// The template keeps only a view of the sprite's name, so the text must outlive it. The literals
// in HiddenSprites do.
Template HiddenObjectTemplate(std::string_view sprite) {
    return [sprite](Object& root) {
        constexpr Vec2 Middle{0, 40};
        Object& picture = AddIcon(root, sprite, Middle, 116).object();
        // Key times are fractions of the clip: the picture rests for 0.75 of 3 seconds, or 2.25
        // seconds, and then shakes. The animator is on the picture, so the touch box stays still.
        picture.Add<Animator>(AnimatorController{
            Clip("Wiggle", 3).Turn({{0.75f, 0}, {0.81f, 12}, {0.88f, -12}, {0.94f, 7}, {1, 0}}).Loop()});
        AddSparkles(root, Middle, {110, 110});
        // The burst is wired ahead of FindObject because it needs the root's parent and position,
        // which the find may change.
        AddBox(root, "FindObject", Middle, {140, 140})
            .Add<Button>()
            .onClick.Wire([&root] { BurstAt(root); })
            .Wire(root.Add<HiddenObject>(), &HiddenObject::FindObject);
    };
}

AnimatorController ButterflyClips(const std::string& sprite) {
    // The frames run up to 3 and back down to 1, so the loop returns to 0 without a jump.
    const std::vector frames{sprite + "_0", sprite + "_0", sprite + "_1", sprite + "_2",
                             sprite + "_3", sprite + "_2", sprite + "_1"};
    // Flap moves the child named "Wings", and Butterfly Hide scales and turns the whole body, so
    // the two do not fight over one object. The child's name must match the one given in
    // AddButterfly.
    return {
        Clip("Flap", 0.42f).On("Wings").Frames(frames).MoveY({{0, -6}, {0.5f, 6}, {1, -6}}).Loop(),
        Clip("Butterfly Hide", 0.7f).Scale({{0, 1}, {0.3f, 1.5f, Ease::Out}, {1, 0, Ease::In}}).Turn(0, 360, Ease::In)};
}

void AddButterfly(Object& canvas, Object& path) {
    constexpr std::array Colors{"pink", "blue", "gold"};
    // The colour is picked once and becomes the prefix of every frame, so one butterfly never
    // mixes colours.
    const std::string sprite = std::string("tasks/butterfly_") + Colors.at(RandomIndex(Colors, Random::Decoration()));

    Object& body = canvas.AddChild("Flier");
    body.Add<Animator>(ButterflyClips(sprite));
    auto& butterfly = body.Add<Butterfly>();
    butterfly.path = path;
    butterfly.speed = 0.1f;
    butterfly.speedMultiplierChance = 25;
    butterfly.speedMultiplierCheckTime = 1.2f;
    butterfly.speedMultiplier = 2;
    butterfly.speedMultiplierTime = 0.6f;

    Object& wings = body.AddChild("Wings");
    // Only the child is switched off; the body and its Butterfly component stay active.
    wings.SetActive(false);
    wings.SetRotation(-90);
    wings.SetScale(1.25f);
    wings.Add<SpriteRenderer>(Sprite(sprite + "_0"), 1);
    // Without a halo it is lost among the pieces.
    wings.AddChild("Halo").Add<SpriteRenderer>(Sprite("ui/glow"));
    wings.Add<ParticleSystem>(ParticleStyle{.sprites = {Sprite("fx/spark")},
                                            .colors = {Color{}, Palette::Gold},
                                            .rate = 22,
                                            .life = {0.6f, 1},
                                            .area = {70, 70},
                                            .size = {26, 52},
                                            .sizeOverLife = {{{0, 1}, {1, 0}}},
                                            .staysBehind = true});

    // It will have moved on by the time the finger lifts.
    auto& net = AddBox(wings, "Butterfly", {}, {160, 160}).Add<Button>();
    // The net is switched off first, so a second touch cannot catch the same butterfly again. The
    // burst then reads the body's place before Catch can change it.
    net.onTouchDown.Add(&butterfly, [&butterfly, &net] {
        net.object().SetActive(false);
        BurstAt(butterfly.object());
        butterfly.Catch();
    });
}

/// From off one side of the screen to off the other, over the board and under any panel.
void BuildButterflyPath(Object& root) {
    Object& canvas = Canvas::Create("Canvas", CanvasOrder::Hud + 1, &root);
    Object& points = canvas.AddChild("Path");
    auto& path = points.Add<ButterflyPath>();
    path.areaMinMaxY = {-3.6f, 3};
    for (const float x : {-680.0f, -120.0f, 120.0f, 680.0f}) {
        path.controlPoints.emplace_back(points.AddChild("Point", {x, 0}));
    }
    AddButterfly(canvas, points);
}

} // namespace

DailyTaskSettings MakeDailyTaskSettings() {
    // The loop below makes one template for each id under FirstResidentCat. If the settings' own
    // limit differed, a cat could be asked for that has no template, so the build stops instead.
    static_assert(DailyTaskSettings::MostPlacedCats == FirstResidentCat);
    auto settings = LoadSettings<DailyTaskSettings>("DailyTaskSettings");
    for (int id = 0; id < FirstResidentCat; ++id) {
        // Ids are added in rising order, so a template's index is the cat's id as long as the
        // loaded list is empty.
        settings.catsPrefabs.push_back(MapCatTemplate(id));
    }
    for (const std::string_view sprite : HiddenSprites) {
        settings.hiddenObjectsPrefabs.push_back(HiddenObjectTemplate(sprite));
    }
    settings.butterflyPathPrefab = BuildButterflyPath;
    return settings;
}

} // namespace purrlark
