/*
 * Creates a level's EffectManager and what it shows. AddLevelEffects loads the settings of the
 * mark effects and fills in their templates, then makes the cell frames and the three shows over
 * the board ahead of time, inactive, so that playing one means activating it. Paw strokes are
 * handed over as a template instead. The shows take their clip lengths from EffectManager's own
 * constants, which keeps the two in step.
 */
#include "scenes/level/LevelEffects.h"

#include "engine/animation/Animator.h"
#include "engine/storage/Settings.h"
#include "interface/effects/EffectManager.h"
#include "interface/effects/PawEffect.h"
#include "scenes/effects/EffectLayers.h"
#include "scenes/effects/MarkEffects.h"
#include "scenes/kit/Decorations.h"
#include "scenes/kit/Widgets.h"
#include "scenes/level/BoardParts.h"

namespace purrlark {
namespace {

constexpr float CellPixels = 110.4f;
/// Enough for two whole rows.
constexpr int ColouredFrameCount = 18;
constexpr Vec2 BoardCentre{0, -250};

/// The paw rakes from the stroke's object towards -x, and its claw marks grow behind it.
Clip PawStroke(int cells) {
    // The way from the centre of the first cell to that of the last: 0 for one cell, -220.8 for
    // three.
    const float travel = -CellPixels * static_cast<float>(cells - 1);
    // The scale that stretches the claw sprite over the cells and 0.3 of one more: 364.32 pixels
    // for three.
    const float length = CellPixels * (static_cast<float>(cells) + 0.3f) / Sprite("fx/claw").Size().x;
    // The claws grow about their middle, so they also move to travel / 2. For any number of cells
    // that leaves their near end about 72 pixels behind the first centre, and their far end as
    // much beyond the last.
    return Clip(PawEffect::ClipName(cells), 0.4f + 0.02f * static_cast<float>(cells))
        .On("Paw")
        .MoveX({{0, 50}, {0.55f, travel - 40, Ease::Smooth}})
        .Scale({{0, 0.3f}, {0.15f, 0.75f, Ease::Out}, {0.6f, 0.7f}, {0.85f, 0, Ease::In}})
        .Turn(-18, 14)
        .On("Claws")
        .MoveX({{0, 50}, {0.55f, travel / 2}})
        .ScaleX({{0, 0}, {0.55f, length}})
        .ScaleY({{0.55f, 0.9f}, {1, 0.3f}})
        .Fade({{0.6f, 1}, {1, 0}})
        .AtEnd([](Object& stroke) { stroke.Get<PawEffect>()->Disable(); });
}

void BuildPawStroke(Object& stroke) {
    // Made once for all strokes: Idle, and a clip for each length from 1 to LongestStroke. A
    // longer stroke would have no clip.
    static const AnimatorController clips = [] {
        std::vector all{Clip("Idle")};
        for (int cells = 1; cells <= PawEffect::LongestStroke; ++cells) {
            all.push_back(PawStroke(cells));
        }
        return AnimatorController(std::move(all));
    }();
    // "Claws" and "Paw" are the names that the clips look for.
    stroke.AddChild("Claws").Add<SpriteRenderer>(Sprite("fx/claw"), EffectOrder::Paw).flipX = true;
    Object& paw = stroke.AddChild("Paw");
    paw.SetRotation(90);
    paw.Add<SpriteRenderer>(Sprite("fx/paw"), EffectOrder::Paw);
    stroke.Add<Animator>(clips);
    // The clip's AtEnd gets this component from the stroke, so it has to be on the same object as
    // the Animator.
    stroke.Add<PawEffect>();
}

Object& AddCellFrame(Object& parent, std::string_view sprite, Color color) {
    // Appear runs once, for 0.15 s, and passes into Breathe, which loops for as long as the frame
    // is shown.
    static const AnimatorController clips{
        Clip("Appear", 0.15f).Scale(1.4f, 1, Ease::Out).Fade(0, 1).Then("Breathe"),
        Clip("Breathe", 0.9f).Scale({{0, 1}, {0.5f, 1.07f}, {1, 1}}).Loop(),
    };
    Object& frame = parent.AddChild("CellFrame");
    frame.SetActive(false);
    frame.Add<SpriteRenderer>(Sprite(sprite), EffectOrder::CellFrame).color = color;
    frame.Add<Animator>(clips);
    return frame;
}

/// Hidden until the manager shows it, which starts the clip.
Object& AddShow(Object& canvas, const Clip& clip) {
    Object& show = canvas.AddChild(clip.Name(), BoardCentre);
    show.SetActive(false);
    show.Add<Animator>(AnimatorController{clip});
    return show;
}

Image& AddBanner(Object& canvas) {
    Object& banner =
        AddShow(canvas, Clip("Banner", EffectManager::BannerSeconds)
                            .Scale({{0, 0}, {0.22f, 1, Ease::OutBack}, {0.82f, 1.04f}, {1, 1.3f, Ease::In}})
                            .Turn({{0, 14}, {0.25f, -3, Ease::Out}, {0.85f, 1}})
                            .Fade({{0.84f, 1}, {1, 0}}));
    banner.Add<ParticleSystem>(Sparks(EffectColors::Rainbow(), 26, 620, 80));
    // Returned without a sprite; one has to be set for the banner to show a picture.
    return banner.Add<Image>();
}

Object& AddFridge(Object& canvas) {
    Object& fridge = AddShow(canvas, Clip("Fridge", EffectManager::FridgeSeconds)
                                         .Scale({{0, 0}, {0.2f, 1, Ease::OutBack}, {0.85f, 1}, {1, 0, Ease::InBack}})
                                         .Turn({{0.2f, 0}, {0.3f, 5}, {0.4f, -5}, {0.5f, 0}})
                                         .Frames({"icons/fridge_closed", "icons/fridge_open"}));
    // Left empty because the clip's Frames supply the closed and the open fridge.
    fridge.Add<Image>();
    return fridge;
}

Object& AddFlyingPurrlark(Object& canvas) {
    // Fast, slow, fast: 810 pixels across in the first 0.4 of the clip, 80 in the next 0.2, then
    // 810 more.
    Object& cook = AddShow(canvas, Clip("FlyingPurrlark", EffectManager::FlyPurrlarkSeconds)
                                       .MoveX({{0, -850}, {0.4f, -40, Ease::Out}, {0.6f, 40}, {1, 850, Ease::In}})
                                       .MoveY({{0, -350}, {0.5f, 0}, {1, 450}})
                                       .Turn({{0, -25}, {0.5f, 4}, {1, -25}}));
    // Added before the figure, so that the stars twinkle behind it.
    AddSparkles(cook, {}, {600, 600});
    AddPicture(cook, "supercats/figure_purrlark");
    return cook;
}

} // namespace

void AddLevelEffects() {
    Object& object = Object::Create("EffectManager");
    auto& manager = object.Add<EffectManager>();
    manager.pawEffectPrefab = BuildPawStroke;
    manager.markEffectSettings = LoadSettings<MarkEffectsSettings>("MarkEffectsSettings");
    // Set after loading, since the line above replaces the whole struct and would wipe it.
    manager.markEffectSettings.clewPrefab = BuildClew;
    // Taken by reference, so that each prefab is written into the manager's own list. The type in
    // the settings decides which template it gets.
    for (MarkEffectSetting& setting : manager.markEffectSettings.settings) {
        setting.prefab = MarkEffectTemplate(setting.type);
    }

    manager.cellFrameObject = AddCellFrame(object, "board/cell_frame", {});
    for (int i = 0; i < ColouredFrameCount; ++i) {
        manager.colouredCellFrameObjects.emplace_back(
            AddCellFrame(object, "board/cell_frame_white", EffectColors::Sky));
    }

    Object& canvas = Canvas::Create("Banners", EffectOrder::Banner, &object);
    // Later children cover earlier ones, so the cook flies over the fridge, and the fridge opens
    // over the banner.
    manager.effectTextAnimator = AddBanner(canvas);
    manager.fridge = AddFridge(canvas);
    manager.flyingPurrlark = AddFlyingPurrlark(canvas);
}

} // namespace purrlark
