#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "interface/online/ServiceScreens.h"
#include "scenes/kit/Panel.h"
#include "scenes/level/VisitorTemplates.h"
#include "scenes/online/OnlineScreens.h"

namespace purrlark {
namespace {

constexpr Vec2 CardSize{640, 140};
constexpr float Hidden = 280;

/// A reply drops in at the top, where the player looks after touching something. An achievement keeps clear of what
/// is read in play: in a level it lies on the front of the table, below the cats and their plates and above the
/// board; elsewhere just above the buttons along the bottom of the map.
Vec2 PlaceOf(const Notice& notice) {
    if (notice.achievements.empty()) {
        return {44, 866};
    }
    constexpr float TableFront = BarTableTop - 58;
    return Scenes::CurrentName() == "Level" ? Vec2{0, TableFront} : Vec2{0, -664};
}

Text& Words(Object& card, std::string_view name) {
    return *card.FindChild(name)->Get<Text>();
}

} // namespace

void SetUpServiceScreens(ServiceScreens& screens) {
    screens.addAchievementsPanel = AddAchievementsPanel;
    screens.addCartoon = AddCartoon;
    screens.addNotice = AddNotice;
    screens.addWarning = AddWarning;
    screens.refreshNotice = RefreshNotice;
    screens.noticeOrder = CanvasOrder::Notices;
    screens.announcementOrder = CanvasOrder::Announcements;
}

namespace {

Object& AddCard(Object& canvas, const Notice& notice) {
    Object& card = AddPicture(canvas, "ui/card_gold", PlaceOf(notice), CardSize).object();
    card.name = "Notice";
    AddIcon(card, notice.picture, {-250, 2}, 104);
    AddSparkles(card, {-250, 2}, {124, 104});
    AddText(card, "Heading", notice.heading, {56, 32}, {480, 48}, TextStyles::Title.Sized(38).Aligned(Align::Start));
    AddText(card, "Text", notice.text, {56, -20}, {480, 60}, TextStyles::Body.Sized(34).Aligned(Align::Start));
    return card;
}

} // namespace

Button& AddWarning(Object& canvas, const Notice& notice) {
    Object& card = AddCard(canvas, notice);
    AddPicture(card, "ui/close", {CardSize.x / 2 - 8, CardSize.y / 2 - 8}, {60, 60});
    Button& button = AddBareButton(card, "CloseNotice", {}, CardSize);
    card.Add<Animator>(
        AnimatorController{Clip("Drop", Notice::Length * Notice::Arrival).MoveY({{0, Hidden}, {1, 0, Ease::OutBack}})},
        Animator::Timing::Real);
    return button;
}

void AddNotice(Object& canvas, const Notice& notice) {
    Object& card = AddCard(canvas, notice);

    // What drops from the top would cross the cats on its way to the table: that one swells in where it stands.
    const float in = Notice::Arrival;
    const Clip come = notice.achievements.empty()
                          ? Clip("Drop", Notice::Length)
                                .MoveY({{0, Hidden}, {in, 0, Ease::OutBack}, {0.88f, 0}, {1, Hidden, Ease::InBack}})
                          : Clip("Drop", Notice::Length)
                                .Scale({{0, 0.2f}, {in, 1, Ease::OutBack}, {0.92f, 1}, {1, 0.2f, Ease::In}})
                                .Fade({{0, 0}, {in * 0.6f, 1}, {0.92f, 1}, {1, 0}});
    card.Add<Animator>(AnimatorController{come}, Animator::Timing::Real);
}

void RefreshNotice(Object& canvas, const Notice& notice) {
    Object& card = *canvas.FindChild("Notice");
    card.SetLocalPosition(PlaceOf(notice));
    Words(card, "Heading").text = notice.heading;
    Words(card, "Text").text = notice.text;
    card.Get<Animator>()->Play("Drop", Notice::Arrival);
}

} // namespace purrlark
