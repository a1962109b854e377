/*
 * Builds the counters, clock, star bar and booster buttons of the level's canvas and hands each
 * view to the component that drives it. Control enters through AddLevelHud, which looks up the
 * score, time and bonus components on the main object and passes them to the helpers; each helper
 * creates objects and stores references to them in those components. After that the components
 * change the views themselves, so nothing here runs per frame but the drivers of the clips. The
 * caller gets back just the two things it still has to wire: the pause button and the booster row.
 */
#include "scenes/level/LevelHud.h"

#include "data/types/BonusType.h"
#include "engine/animation/Animator.h"
#include "engine/core/Enum.h"
#include "gameplay/boosters/BonusButton.h"
#include "gameplay/boosters/BonusManager.h"
#include "gameplay/score/LevelTimer.h"
#include "gameplay/score/ScoreManager.h"
#include "gameplay/score/ScoreRenderer.h"
#include "gameplay/score/TimeModeManager.h"
#include "interface/scenery/StarBar.h"
#include "scenes/effects/EffectLayers.h"
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Decorations.h"
#include "scenes/kit/Widgets.h"
#include "scenes/tutorial/Markers.h"

namespace purrlark {
namespace {

constexpr float BoosterHeight = -868;

/// A card in the top left corner. Returns the number, whose parent is the card.
Text& AddCornerCounter(Object& canvas, std::string name, std::string captionKey, float numberSize) {
    // The position is fixed, so the move counter and the clock lie on the same spot. AddClock
    // therefore starts with its card inactive, and the two cards are meant to be seen one at a
    // time.
    Object& card = AddBox(canvas, std::move(name), {-408, 871}, {236, 160});
    AddPicture(card, "ui/panel", {}, {236, 160}).borderScale = 0.5f;
    AddLabel(card, std::move(captionKey), {0, 45}, {180, 42}, TextStyles::Note.Sized(32));
    return AddText(card, "Count", "", {0, -18}, {184, 100}, TextStyles::Score.Sized(numberSize));
}

void AddMoveCounter(Object& canvas, ScoreRenderer& score, TimeModeManager& timeMode) {
    static const AnimatorController clips{
        Clip("Idle"),
        Clip("Pulse", 1.2f)
            .Scale({{0, 1}, {0.12f, 1.5f}, {0.33f, 1}, {0.45f, 1.5f}, {0.66f, 1}, {0.78f, 1.5f}, {1, 1}})
            .Drive([](Object& number, float t) {
                // The sine is tripled and clamped so that the warning colour holds instead of just
                // touching its peak. It is full from where the sine passes 1/3, at about t = 0.11,
                // until about t = 0.89, and the number is back to gold at t = 1.
                const float alarm = Clamp01(3 * std::sin(t * Pi));
                number.Get<Text>()->style.color = Lerp(Palette::Gold, Color::Hex(0xff5a5a), alarm);
            }),
    };
    Text& moves = AddCornerCounter(canvas, "StepCounter", "hud.moves", 80);
    score.StepsText = moves;
    score.StepsTextAnimator = moves.object().Add<Animator>(clips);
    // The whole card, not just its number, is what both components keep and what the tutorial can
    // point at. It is the parent of the text that AddCornerCounter returns.
    score.StepsCounterObject = timeMode.stepCounter = MarkForTutorial(*moves.object().Parent(), "stepCounter");
}

void AddClock(Object& canvas, TimeModeManager& timeMode) {
    Text& time = AddCornerCounter(canvas, "Timer", "hud.time", 60);
    Object& card = MarkForTutorial(*time.object().Parent(), "timer");
    card.SetActive(false);
    timeMode.levelTimer = card.Add<LevelTimer>();
    timeMode.levelTimer->timerText = time;
}

void AddStarBar(Object& canvas, ScoreManager& score) {
    constexpr Vec2 Size{590, 56};
    // The fill is 10 pixels smaller than the frame on each side, 570 by 36. The stars are placed
    // against this width, not the frame's, to match the fill.
    constexpr Vec2 FillSize = Size - Vec2{20, 20};
    Object& bar = AddPicture(canvas, "ui/bar_frame", {34, 834}, Size).object();
    AddBox(bar, "Fill", {}, FillSize).Add<StarBar>(Sprite("ui/bar_fill_gold")).scoreManager = score;

    for (const float place : StarBar::StarPlaces) {
        // A place is a fraction of the fill measured from its left end, while positions count from
        // the centre. So 0.5 gives x = 0 and 1 gives x = 285.
        const Vec2 position{FillSize.x * (place - 0.5f), 4};
        AddIcon(bar, "icons/star_empty", position, 84);
        Object& star = AddBox(bar, "Star", position);
        // The gold star starts inactive over an empty one that stays. Its particles and its pop
        // belong to the same object, so activating that one object brings them all in. The stars
        // are stored in the order of StarPlaces.
        star.SetActive(false);
        star.Add<ParticleSystem>(Shockwave(EffectColors::White, 260));
        star.Add<ParticleSystem>(Sparks({EffectColors::Gold, EffectColors::White}, 12, 130));
        PopIn(AddIcon(star, "icons/star", {}, 96).object());
        score.stars.emplace_back(star);
    }
}

BonusButton& AddBooster(Object& row, BonusType type, std::string_view icon, std::string tutorialId,
                        GlobalEventType usedEvent) {
    // The chosen state is a chain: Enlarge grows the button and shows the halo, then Chosen loops
    // at the 1.15 that Enlarge ended on while the icon sways. Normal has no length and leads
    // straight to Idle, which hides the halo. "Halo" and "Icon" are looked up by name, so the
    // children below must keep those names.
    static const AnimatorController clips{
        Clip("Idle").On("Halo").Fade(0, 0),
        Clip("Enlarge", 0.25f).Scale(1, 1.15f, Ease::OutBack).On("Halo").Fade(0, 1).Then("Chosen"),
        Clip("Chosen", 0.9f).Scale(1.15f, 1.15f).On("Icon").Turn({{0, 0}, {0.25f, 9}, {0.75f, -9}, {1, 0}}).Loop(),
        Clip("Normal").Then("Idle"),
    };
    Object& object = AddBareButton(row, fmt::format("Booster{}", EnumName(type)), {}, {170, 170}).object();
    AddRays(object, {}, 330).name = "Halo";
    AddIcon(object, "board/booster_slot", {}, 160);
    AddIcon(object, icon, {0, 3}, 108).object().name = "Icon";
    object.Add<Animator>(clips, Animator::Timing::Real);

    constexpr Vec2 Corner{56, -48};
    auto& button = object.Add<BonusButton>(type);
    button.counterText = AddBadge(object, Corner);
    // The plus shares its corner with the counter badge. Its icon is a child of the green badge,
    // so the two show and hide together.
    button.imagePlus = AddIcon(object, "ui/badge_green", Corner, 68).object();
    AddIcon(*button.imagePlus, "icons/plus", {}, 42);
    MarkForTutorial(object, std::move(tutorialId));
    Sends(object, button.onSpent, usedEvent);
    return button;
}

} // namespace

LevelHud AddLevelHud(Object& main) {
    auto& score = *main.Get<ScoreRenderer>();
    auto& timeMode = *main.Get<TimeModeManager>();
    Object& canvas = Canvas::Create("Hud", CanvasOrder::Hud);
    AddMoveCounter(canvas, score, timeMode);
    AddClock(canvas, timeMode);
    score.PointsText = AddText(canvas, "Score", "0", {34, 914}, {500, 76}, TextStyles::Label);
    AddStarBar(canvas, *main.Get<ScoreManager>());
    Button& pause = AddRoundButton(canvas, "Pause", "icons/pause", {452, 872}, Tone::Green);

    Object& row = AddRow(canvas, "Boosters", {0, BoosterHeight}, 36);
    // A braced list is evaluated from left to right, so the buttons enter the row in the order
    // written here.
    main.Get<BonusManager>()->BonusButtons = {
        AddBooster(row, BonusType::Bomb, "icons/bomb", "bombBooster", GlobalEventType::BoosterBombUsed),
        AddBooster(row, BonusType::Purrlark, "icons/purrlark", "purrlarkBooster", GlobalEventType::BoosterClewUsed),
        AddBooster(row, BonusType::Paw, "icons/paw", "pawBooster", GlobalEventType::BoosterPawUsed)};
    return {pause, row};
}

} // namespace purrlark
