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
    // In a level it covers the score, and leaves the moves and the pause button in sight.
    Object& card = AddPicture(canvas, "ui/card_gold", {44, 866}, {660, 156}).object();
    AddIcon(card, notice.picture, {-250, 4}, 120);
    AddSparkles(card, {-250, 4}, {140, 120});
    AddText(card, "Heading", notice.heading, {62, 32}, {480, 52}, TextStyles::Title.Sized(40).Aligned(Align::Start));
    AddText(card, "Text", notice.text, {62, -20}, {480, 48}, TextStyles::Body.Sized(36).Aligned(Align::Start));

    const Clip drop = Clip("Drop", Notice::Length)
                          .MoveY({{0, Hidden}, {0.12f, 0, Ease::OutBack}, {0.88f, 0}, {1, Hidden, Ease::InBack}});
    card.Add<Animator>(AnimatorController{drop}, Animator::Timing::Real);
}

} // namespace purrlark
