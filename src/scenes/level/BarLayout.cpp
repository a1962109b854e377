/*
 * Lays out the bar in two layers that both measure their height from BarTableTop. The table, bell,
 * seats and plates are world objects, so their pixel places are divided by Camera::PixelsPerUnit;
 * the orders area, the waiting sign and the boss's progress and bubble are on a canvas and use
 * pixels directly. BuildBar runs the helpers and gathers the results into BarInitData, together
 * with the visitor templates, while the ScoreRenderer is handed the sign. Plates, boss progress
 * and bubble start inactive.
 */
#include "scenes/level/BarLayout.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "gameplay/bar/Plate.h"
#include "gameplay/score/ScoreRenderer.h"
#include "interface/level/BossBubble.h"
#include "interface/level/MoveIfBossMode.h"
#include "interface/scenery/ProgressBarImageMutator.h"
#include "scenes/kit/Widgets.h"
#include "scenes/level/VisitorTemplates.h"
#include "scenes/tutorial/Markers.h"

namespace purrlark {
namespace {

constexpr std::array<float, 3> SeatPlaces{-325, 0, 325};

/// It stands within a boss's reach, and makes way where the left seat may be taken.
void AddBell(Object& root) {
    // It stands 70 pixels to the right of the left seat; the shift would take it from -255 to
    // -493, well to that seat's left.
    Object& bell = root.AddChild("Bell", Vec2{-255, BarTableTop - 12} / Camera::PixelsPerUnit);
    bell.Add<SpriteRenderer>(Sprite("board/bell"), BarTableOrder + 1);
    bell.Add<MoveIfBossMode>().shift = Vec2{-238, 0} / Camera::PixelsPerUnit;
}

/// The next guest's face, beside the last seat and clear of its cat.
void AddWaitingSign(Object& canvas, ScoreRenderer& scoreRenderer) {
    Object& sign = AddIcon(canvas, "ui/round_cream", {486, BarTableTop + 240}, 88).object();
    // Replaces the name that AddIcon took from the sprite.
    sign.name = "VisitorsTable";
    AddIcon(sign, "icons/user", {0, 5}, 62);
    scoreRenderer.VisitorsText = AddBadge(sign, {10, -52}, "ui/badge_green");
    scoreRenderer.VisitorsSign = sign;
}

void AddBossProgress(Object& canvas, BarInitData& bar) {
    Image& fill = AddProgressBar(canvas, "BossProgress", {-350, BarTableTop + 150}, {300, 72}, "ui/bar_fill");
    // The Slider goes on the frame, which is the fill's parent. Deactivating that one object hides
    // the fill and the count with it.
    auto& progress = fill.object().Parent()->Add<Slider>();
    progress.interactable = false;
    progress.fill = fill;
    auto& colouring = progress.object().Add<ProgressBarImageMutator>();
    colouring.imageToChange = fill;
    colouring.changeGradient = {{{0, Color::Hex(0xff7a45)}, {0.5f, Palette::Gold}, {1, Color::Hex(0x7ad943)}}};
    bar.bossProgressBar = progress;
    bar.bossProgressBarText = AddText(progress.object(), "Count", "", {}, {260, 60}, TextStyles::Number.Sized(40));
    MarkForTutorial(progress.object(), "bossProgress").SetActive(false);
}

BossBubble& AddBossBubble(Object& canvas) {
    // The bubble grows from nothing between 0.4 and 0.8 s, then rises 8 pixels and sinks again
    // every 3 s.
    static const AnimatorController clips{
        Clip("Appear", 0.8f).Scale({{0.5f, 0}, {1, 1, Ease::OutBack}}).Then("Float"),
        Clip("Float", 3).MoveY({{0, 0}, {0.5f, 8}, {1, 0}}).Loop(),
    };
    // Entry i has i + 1 places, for an order of that many foods.
    const std::array<std::vector<Vec2>, 4> layouts{{
        {{0, 0}},
        {{-54, 0}, {54, 0}},
        {{-54, 46}, {54, 46}, {0, -46}},
        {{-52, 48}, {52, 48}, {-52, -48}, {52, -48}},
    }};

    Object& object = AddPicture(canvas, "ui/bubble", {365, BarTableTop + 200}, {270, 250}).object();
    MarkForTutorial(object, "bossOrder").Add<Animator>(clips);
    AddPicture(object, "ui/bubble_tail", {-141, 0}, {56, 44}).object().SetRotation(-90);

    auto& bubble = object.Add<BossBubble>();
    // All ten pictures (1 + 2 + 3 + 4) are made up front, hidden and without a sprite;
    // PlaceHolders[2] holds the three of the third layout. A food on its own is drawn larger, as
    // it has the bubble to itself.
    for (std::size_t i = 0; i < layouts.size(); ++i) {
        for (const Vec2 place : layouts[i]) {
            Object& food = object.AddChild("Food", place);
            food.SetScale(i == 0 ? 1.25f : 0.85f);
            food.SetActive(false);
            bubble.PlaceHolders[i].emplace_back(food.Add<Image>());
        }
    }
    object.SetActive(false);
    return bubble;
}

} // namespace

BarInitData BuildBar(ScoreRenderer& scoreRenderer) {
    BarInitData bar{.visitorPrefab = BuildVisitor, .bossPrefab = BuildBoss, .birthdayPrefab = BuildBirthdayGroup};

    Object& root = Object::Create("Bar");
    const Sprite table("board/bar_table");
    // Half the height is taken off so that the table's top edge, and not its middle, is at
    // BarTableTop.
    root.AddChild("Table", Vec2{0, BarTableTop - table.Size().y / 2} / Camera::PixelsPerUnit)
        .Add<SpriteRenderer>(table, BarTableOrder);

    AddBell(root);
    // Seat and plate are appended in the same pass, so one index means the same place in both
    // lists.
    for (const float x : SeatPlaces) {
        bar.visitorsPositions.emplace_back(root.AddChild("Seat", Vec2{x, BarTableTop} / Camera::PixelsPerUnit));
        Object& plate = root.AddChild("Plate", Vec2{x, BarTableTop - 34} / Camera::PixelsPerUnit);
        // Must come before the Get below, which picks up the Plate component.
        BuildPlate(plate);
        plate.SetActive(false);
        bar.plates.emplace_back(plate.Get<Plate>());
    }

    Object& canvas = Canvas::Create("BarCanvas", OrderBubbleOrder + 2);
    // Draws nothing: it only gives the tutorial an area to point at.
    MarkForTutorial(AddBox(canvas, "Orders", {0, BarTableTop + 190}, {1020, 480}), "orders");
    AddWaitingSign(canvas, scoreRenderer);
    AddBossProgress(canvas, bar);
    bar.bossBubble = AddBossBubble(canvas);
    return bar;
}

} // namespace purrlark
