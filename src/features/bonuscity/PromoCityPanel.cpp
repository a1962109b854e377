/*
 * Keeps its own copy of the city it is shown for and pays that copy's Content, while the stored
 * finished mark decides whether anything is due.
 */
#include "features/bonuscity/PromoCityPanel.h"

#include "features/promo/KitView.h"
#include "features/rewards/DailyRewardGiver.h"
#include "interface/map/CitySelecter.h"
#include "interface/map/MainMenu.h"
#include "interface/panels/PanelControler.h"
#include "interface/sound/InterfaceSound.h"

namespace purrlark {

void PromoCityPanel::Initialize(const PromoCity& city) {
    promoCity = city;
    OpenPanel(object());
    kitView->Show(promoCity.ShortContentString);
}

void PromoCityPanel::GiveReward() {
    ClosePanel(object());
    if (!PromoCity::IsFinished()) {
        return;
    }
    // Cleared before paying, so that a second press finds nothing due.
    PromoCity::ClearFinished();
    for (const DailyReward& reward : promoCity.Content) {
        DailyRewardGiver::GiveReward(reward, true);
    }
    PlayInterfaceSound(Sound::ItemBuy);
    MainMenu::LoadCity(CitySelecter::StoredCity());
}

} // namespace purrlark
