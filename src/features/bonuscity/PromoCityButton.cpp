/*
 * Shows the way into the city while its stored window has time left, and counts down to the end of
 * that window. The time left is measured from the city's NowDateTime, not from the device's clock.
 */
#include "features/bonuscity/PromoCityButton.h"

#include "features/bonuscity/PromoCity.h"
#include "features/promo/ExpireTimer.h"
#include "features/promo/KitView.h"
#include "interface/panels/PanelControler.h"

namespace purrlark {

void PromoCityButton::Initialize(const PromoCity& promoCity) {
    const auto window = PromoCity::StoredWindow();
    if (!window || window->end <= promoCity.NowDateTime) {
        return;
    }
    prize = promoCity.ShortContentString;
    object().SetActive(true);
    // Initialize() runs again when the game is resumed, so an earlier countdown may still be
    // going.
    expireTimer->StopCount();
    expireTimer->format = FormatTime;
    expireTimer->OnTimeEnds.Add(this, &PromoCityButton::OnTimeEnds);
    expireTimer->StartCount(window->end - promoCity.NowDateTime);
}

void PromoCityButton::OpenInvitation() {
    OpenPanel(*promoCityPanel);
    prizeView->Show(prize);
}

void PromoCityButton::CloseInvitation() {
    ClosePanel(*promoCityPanel);
}

void PromoCityButton::OnTimeEnds() {
    CloseInvitation();
    PromoCity::WipeProgress();
    PromoCity::ClearFinished();
    Deactivate();
}

std::string PromoCityButton::FormatTime(TimeSpan left) {
    // The form changes at one whole day: "01, 00:00" is followed a second later by "23:59:59".
    return left.Days() > 0 ? fmt::format("{:02}, {:02}:{:02}", left.Days(), left.Hours(), left.Minutes())
                           : fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

} // namespace purrlark
