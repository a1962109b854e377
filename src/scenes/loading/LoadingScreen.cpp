/*
 * Builds the picture shown while a scene loads and the progress bar on it. AddTitleScreen lays the
 * title and logo first, then passes the canvas to AddLoadingBar. There a Slider holds the value
 * that the caller goes on setting, while a LoadingBarView on the same object is given the slider,
 * the fill and the runner.
 */
#include "scenes/loading/LoadingScreen.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Slider.h"
#include "interface/counters/LoadingBarView.h"
#include "scenes/kit/Decorations.h"
#include "scenes/kit/Widgets.h"

namespace purrlark {
namespace {

constexpr Vec2 BarPosition{0, -760};
constexpr Vec2 BarSize{820, 68};

Object& AddRunner(Object& bar) {
    static const AnimatorController run{Clip("Run", 0.5f)
                                            .Frames({"mascots/run_0", "mascots/run_1", "mascots/run_2", "mascots/run_3",
                                                     "mascots/run_4", "mascots/run_5"})
                                            .Loop()};
    Object& runner = AddPicture(bar, "mascots/run_0", {0, 105}, {210, 170}).object();
    runner.Add<Animator>(run, Animator::Timing::Real);
    return runner;
}

} // namespace

Slider& AddTitleScreen(Object& canvas, float progress) {
    AddPicture(canvas, "story/title");
    AddPicture(canvas, "ui/logo", {0, 620});
    return AddLoadingBar(canvas, progress, 4);
}

Slider& AddLoadingBar(Object& canvas, float progress, float sharePerSecond) {
    Image& fill = AddProgressBar(canvas, "LoadingBar", BarPosition, BarSize);
    // The kit hands back the fill, so the bar itself is reached as its parent.
    Object& bar = *fill.object().Parent();
    AddLabel(bar, "loading.caption", {0, -90}, {BarSize.x, 80}, TextStyles::Number);

    auto& slider = bar.Add<Slider>();
    // The slider shows progress, so the player must not be able to drag it.
    slider.interactable = false;
    slider.SetValue(progress);

    auto& view = bar.Add<LoadingBarView>();
    view.slider = slider;
    view.fill = fill;
    view.runner = AddRunner(bar);
    // With a bar 820 wide the runner goes from -370 to 370, stopping 40 short of either end.
    view.runnerEnd = BarSize.x / 2 - 40;
    view.runnerStart = -view.runnerEnd;
    view.sharePerSecond = sharePerSecond;
    return slider;
}

} // namespace purrlark
