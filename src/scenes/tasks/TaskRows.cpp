/*
 * Builds the rows of the daily task list, as templates keyed by the kind of task. BuildRow gives a
 * row three stacked views, for a task that is active, completed or rewarded, and lays one icon and
 * one title over them all. Kinds that need more than the common component add their own and then
 * attach extra texts or a target piece to what BuildRow made. BuildNoTaskRow fills the space left
 * under the real rows.
 */
#include "scenes/tasks/TaskRows.h"

#include "engine/ui/Slider.h"
#include "features/tasks/DailyTasksManager.h"
#include "features/tasks/panel/DailyTaskPrefabs.h"
#include "scenes/kit/Panel.h"

namespace purrlark {
namespace {

// The views share these places, so the button, the bar and the award do not jump about when one
// view replaces another.
constexpr Vec2 IconPlace{-322, 4};
constexpr float MiddleX = 20;
constexpr float MiddleWidth = 480;
constexpr Vec2 StatePlace{MiddleX, -72};
constexpr float AwardX = 345;

// The strings are views, and the templates keep copies of this struct, so they must point at text
// that lives as long as the program, such as literals.
struct RowLook {
    DailyTaskKind kind;
    std::string_view icon;
    std::string_view titleKey;
    std::string_view noteKey;
};

// Handed back so that a kind of task can give its title or note another role.
struct RowTexts {
    Text& title;
    Text& note;
};

Object& AddView(Object& root, std::string name, std::string_view card) {
    Object& view = AddBox(root, std::move(name));
    AddPicture(view, card, {}, TaskRowSize);
    return view;
}

Text& AddAward(Object& view) {
    AddIcon(view, "icons/goldfish", {AwardX, 36}, 116);
    return AddText(view, "Award", "+{X}", {AwardX, -52}, {136, 70}, TextStyles::Score.Sized(56));
}

/// Returns the note.
Text& AddActiveView(DailyTaskElementPrefab& row, const RowLook& look) {
    constexpr Vec2 BarSize{MiddleWidth, 64};
    // The view is stored in the row and used at once through the same handle.
    Object& view = *(row.activeView = AddView(row.object(), "Active", "ui/card"));
    row.awardTextes.emplace_back(AddAward(view));

    row.progressBarSlider = AddProgressBar(view, "Bar", StatePlace - Vec2{0, 10}, BarSize, "ui/bar_fill_green");
    // AddProgressBar returns the fill, and its parent is the frame. The slider goes on the frame
    // and drives the fill; it is not interactable, so the player cannot drag the progress. The
    // count is added to the frame after the fill.
    Object& frame = *row.progressBarSlider->object().Parent();
    row.progressBar = frame.Add<Slider>();
    row.progressBar->interactable = false;
    row.progressBar->fill = row.progressBarSlider;
    row.progressBarText = AddText(frame, "Count", "", {0, 1}, BarSize, TextStyles::Number.Sized(38));
    return AddLabel(view, std::string(look.noteKey), {MiddleX, -16}, {MiddleWidth, 48}, TextStyles::Note.Sized(32));
}

void AddCompletedView(DailyTaskElementPrefab& row, const RowLook& look) {
    Object& view = *(row.completedView = AddView(row.object(), "Completed", "ui/card_gold"));
    AddRays(view, IconPlace, 270, Color{});
    // This is the second award text, after the one of the active view, so both must be given the
    // same amount. The rewarded view has none.
    row.awardTextes.emplace_back(AddAward(view));
    AddSparkles(view, {AwardX, 30}, {140, 140});
    row.takeButton = AddButton(view, "Take" + std::string(EnumName(look.kind)), "common.take", StatePlace + Vec2{0, 8},
                               Tone::Green, {380, 126});
    Pulse(row.takeButton->object());
}

void AddRewardedView(DailyTaskElementPrefab& row) {
    Object& view = *(row.rewardedView = AddView(row.object(), "Rewarded", "ui/card_green"));
    AddLabel(view, "tasks.done", StatePlace + Vec2{0, 14}, {MiddleWidth, 80}, TextStyles::Label);
    PopIn(AddIcon(view, "icons/check_green", {AwardX, 4}, 130).object());
}

RowTexts BuildRow(DailyTaskElementPrefab& row, const RowLook& look) {
    Object& root = row.object();
    root.Add<UiRect>(TaskRowSize);
    // Rows pop in one after another: the first after 0.1 seconds, the second after 0.18, the third
    // after 0.26. The root must already be in its list, or its sibling index says nothing.
    PopIn(root, 0.1f + 0.08f * static_cast<float>(root.SiblingIndex()));
    Text& note = AddActiveView(row, look);
    AddCompletedView(row, look);
    AddRewardedView(row);
    // The icon and the title belong to the root, not to a view, so they show in every state. They
    // are added after the views, whose cards would otherwise cover them.
    AddIcon(root, look.icon, IconPlace, 180);
    Text& title =
        AddLabel(root, std::string(look.titleKey), {MiddleX, 66}, {MiddleWidth, 116}, TextStyles::Title.Sized(42));
    row.aimTextes = {title};
    return {title, note};
}

/// The piece that is asked for, on the row's icon.
Image& AddTarget(Object& root) {
    // Call it after BuildRow, so that the piece lies over the round icon and not under the cards.
    Image& piece = AddSlot(root, "Target", IconPlace + Vec2{0, 6}, {132, 132});
    Bob(piece.object(), 4);
    return piece;
}

void BuildCatTapRow(Object& root) {
    auto& row = root.Add<CatTapDailyTaskPrefab>();
    // The note of this row names a place, so it is kept as the city's text.
    row.cityText = BuildRow(row, {DailyTaskKind::CatTap, "tasks/cat_tap", "tasks.cat_tap", "tasks.where"}).note;
}

void BuildMarksRow(Object& root) {
    auto& row = root.Add<MarksCollectDailyTaskPrefab>();
    BuildRow(row, {DailyTaskKind::MarksCollect, "ui/round_cream", "tasks.marks", "tasks.any_levels"});
    row.targetMarkType = AddTarget(root);
}

void BuildExtraMarksRow(Object& root) {
    auto& row = root.Add<ExtraMarksCollectDailyTaskPrefab>();
    BuildRow(row, {DailyTaskKind::ExtraMarksCollect, "ui/round_cream", "tasks.extras", "tasks.extras_note"});
    row.targetMarkType = AddTarget(root);
}

void BuildFindObjectRow(Object& root) {
    auto& row = root.Add<FindObjectDailyTaskPrefab>();
    const RowTexts texts = BuildRow(row, {DailyTaskKind::FindObject, "tasks/find_object", "tasks.find", "tasks.where"});
    // BuildRow has already listed the title as an aim text. It is taken out here because in this
    // row it serves as the description, and it should not be written in both roles.
    row.aimTextes.clear();
    row.descriptionTexts = {texts.title};
    row.cityText = texts.note;
}

} // namespace

std::map<DailyTaskKind, Template> TaskRowTemplates() {
    using enum DailyTaskKind;
    std::map<DailyTaskKind, Template> rows{{CatTap, BuildCatTapRow},
                                           {MarksCollect, BuildMarksRow},
                                           {ExtraMarksCollect, BuildExtraMarksRow},
                                           {FindObject, BuildFindObjectRow}};
    for (const RowLook& look : {RowLook{StarCollect, "tasks/star_collect", "tasks.stars", "tasks.stars_note"},
                                {FirstAttempt, "tasks/first_attempt", "tasks.first_try", "tasks.first_try_note"},
                                {FeedCats, "tasks/feed_cats", "tasks.feed", "tasks.any_levels"},
                                {Butterfly, "tasks/butterfly", "tasks.butterfly", "tasks.butterfly_note"}}) {
        // The look is captured by value because the list that the loop runs over is gone once the
        // function returns, long before a template is run.
        rows[look.kind] = [look](Object& root) { BuildRow(root.Add<DailyTaskElementPrefab>(), look); };
    }
    return rows;
}

void BuildNoTaskRow(Object& root) {
    // The sibling index equals the number of real rows above, so this row must be added last. With
    // three tasks a day and one real row, two are missing and the well is 600 high.
    const auto missing = static_cast<float>(DailyTasksManager::TasksPerDay) - static_cast<float>(root.SiblingIndex());
    const Vec2 size{TaskRowSize.x, TaskRowSize.y * missing};
    root.Add<UiRect>(size);
    AddPicture(root, "ui/well", {}, size);
    // A well of a single row needs a smaller mascot. Its offset shrinks along with it, from about
    // -184 to -117, so it keeps its footing near the lower edge.
    const float scale = missing > 1 ? 0.72f : 0.46f;
    AddMascot(root, "thinking", {-240, -255 * scale}, scale);
    AddLabel(root, "tasks.more_later", {170, 0}, {450, 240}, TextStyles::Note.Sized(40));
}

} // namespace purrlark
