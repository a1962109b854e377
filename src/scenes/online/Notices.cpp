#include "engine/animation/Animator.h"
#include "interface/online/ServiceScreens.h"
#include "scenes/kit/Panel.h"
#include "scenes/online/OnlineScreens.h"

namespace purrlark {

void SetUpServiceScreens(ServiceScreens& screens) {
    screens.addAchievementsPanel = AddAchievementsPanel;
    screens.addCartoon = AddCartoon;
    screens.addNotice = AddNotice;
    screens.noticeOrder = CanvasOrder::Notices;
}

void AddNotice(Object& canvas, const Notice& notice) {
    constexpr float Hidden = 280;
    Object& card = AddPicture(canvas, "ui/card_gold", {0, 850}, {820, 170}).object();
    AddIcon(card, notice.picture, {-315, 4}, 136);
    AddSparkles(card, {-315, 4}, {150, 130});
    AddText(card, "Heading", notice.heading, {75, 36}, {590, 56}, TextStyles::Title.Sized(44).Aligned(Align::Start));
    AddText(card, "Text", notice.text, {75, -24}, {590, 52}, TextStyles::Body.Sized(38).Aligned(Align::Start));

    const Clip drop = Clip("Drop", Notice::Length)
                          .MoveY({{0, Hidden}, {0.12f, 0, Ease::OutBack}, {0.88f, 0}, {1, Hidden, Ease::InBack}});
    card.Add<Animator>(AnimatorController{drop}, Animator::Timing::Real);
}

} // namespace purrlark
