/*
 * Puts the daily tasks on the map: a side button with a dot, the panel with the list, and an
 * observer on the canvas. The panel gets templates and not finished rows, so the rows are made
 * later, in its column. AddDailyTasks ties the parts together, and the panel holds the dot's
 * manager so that both can follow the same tasks.
 */
#include "scenes/tasks/TasksPanel.h"

#include "features/tasks/objects/DailyTaskObserver.h"
#include "features/tasks/panel/DailyTasksPanel.h"
#include "features/tasks/panel/NotificationPointsManager.h"
#include "interface/counters/ImageCountElement.h"
#include "scenes/kit/Panel.h"
#include "scenes/map/MapHud.h"
#include "scenes/tasks/TaskRows.h"

namespace purrlark {
namespace {

/// It covers the list and has no way out but its button, so a prize is always taken before the next can be earned.
void AddBigPrize(DailyTasksPanel& tasks) {
    constexpr Vec2 PrizePlace{0, 70};
    const Panel panel = AddPanel(
        tasks.object(), "BigPrizePanel",
        {.heading = "tasks.big_prize", .size = {860, 1080}, .ribbon = Ribbon::Purple, .hasCloseButton = false});
    AddRays(panel.body, PrizePlace, 640);
    AddLabel(panel.body, "tasks.all_done", {0, 350}, {720, 110}, TextStyles::Title.Sized(46));
    auto& prize = panel.body.Add<ImageCountElement>();
    prize.image = AddSlot(panel.body, "Prize", PrizePlace, {290, 290});
    PopIn(prize.image->object(), 0.25f);
    Bob(prize.image->object());
    prize.countText = AddText(panel.body, "Count", "", {0, -170}, {440, 120}, TextStyles::Score.Sized(100));
    AddSparkles(panel.body, PrizePlace, {480, 380});
    // The confetti hangs on the root and not on the body, so it is not tied to the body's layout.
    AddConfetti(panel.root);

    tasks.bigPrizePanel = panel.root;
    tasks.prizeElement = prize;
    tasks.bigPrizeButton = AddButton(panel.body, "TakeBigPrize", "common.take", {0, -380});
    Pulse(tasks.bigPrizeButton->object());
}

DailyTasksPanel& AddTasksPanel(Object& canvas) {
    const Panel panel = AddPanel(canvas, "DailyTasksPanel",
                                 {.heading = "tasks.heading",
                                  .size = {1000, 1340},
                                  .ribbon = Ribbon::Green,
                                  .hasPeekingCat = true,
                                  .position = {0, -90}});
    Bob(AddIcon(panel.body, "icons/gift", {-320, -520}, 160).object(), 5);
    AddSparkles(panel.body, {-320, -520}, {170, 150});
    AddLabel(panel.body, "tasks.big_prize_hint", {110, -520}, {640, 150},
             TextStyles::Body.Sized(40).Aligned(Align::Start));

    auto& tasks = panel.root.Add<DailyTasksPanel>();
    tasks.placeToTask = AddColumn(panel.body, "Tasks", {0, 65}, 14);
    tasks.taskPrefabs = TaskRowTemplates();
    tasks.noTaskPrefab = BuildNoTaskRow;
    // The prize panel is a child of the task panel, so it cannot be seen while the list is closed.
    // It is added last to lie over the rows.
    AddBigPrize(tasks);
    return tasks;
}

NotificationPointsManager& AddDot(Object& button) {
    Text& mark = AddBadge(button, {54, 68});
    mark.text = "!";
    // AddBadge returns the text, and its parent is the whole badge. That parent is what gets
    // named, animated and hidden.
    Object& dot = *mark.object().Parent();
    dot.name = "TasksDot";
    // The dot rests for 0.6 of 1.6 seconds, just under a second, then swells to 1.25 and is back
    // at its size when the loop restarts.
    dot.Add<Animator>(AnimatorController{Clip("Beat", 1.6f).Scale({{0.6f, 1}, {0.8f, 1.25f}, {1, 1}}).Loop()});
    dot.SetActive(false);

    // The manager sits on the button because the dot starts inactive and must be switched on from
    // outside.
    auto& dots = button.Add<NotificationPointsManager>();
    dots.notificationPoints = {dot};
    return dots;
}

} // namespace

void AddDailyTasks(const MapHud& hud) {
    Button& button = AddSideButton(hud.leftColumn, "DailyTasks", "icons/tasks", "tasks.button");
    DailyTasksPanel& panel = AddTasksPanel(hud.canvas);
    panel.notificationPointsManager = AddDot(button.object());
    Opens(button, panel.object());
    // The observer is on the canvas and not on the panel, so it does not depend on the panel being
    // open.
    hud.canvas.Add<DailyTaskObserver>().dailyTasksPanel = panel;
}

} // namespace purrlark
