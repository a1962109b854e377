/*
 * Links each tab button to the shop page with the same index, shows that page alone and tells
 * listeners which one was chosen.
 */
#include "interface/shops/BigShopPanel.h"

#include "engine/core/Enum.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "interface/buttons/HideableButton.h"
#include "interface/panels/PanelControler.h"

namespace purrlark {

void BigShopPanel::Initialize(int shopIndex) {
    for (int index = 0; index < std::ssize(tabButtons); ++index) {
        UiEvent<>& click = tabButtons[index]->GetButtonComponent()->onClick;
        // Without clearing, every opening would add another handler and one click would raise
        // onShopChosen several times.
        click.Clear();
        click.Add(this, [this, index] { ChooseShop(index); });
    }
    OpenPanel(object());
    ChooseShop(shopIndex);
}

void BigShopPanel::ChooseShop(ShopType shopType) {
    for (int index = 0; index < std::ssize(shops); ++index) {
        // An index that matches no page hides them all.
        shops[index]->SetActive(index == ToIndex(shopType));
    }
    onShopChosen.Raise(ToIndex(shopType));
}

} // namespace purrlark
