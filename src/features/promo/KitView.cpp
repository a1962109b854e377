/*
 * Turns the text of a kit into pictures: one example image for the whole kit, a card if a super
 * cat leads it, and in Show a row of reward elements. The text is parsed anew on each call, so a
 * faulty kit throws from here.
 */
#include "features/promo/KitView.h"

#include <ranges>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "features/promo/PromoExtensions.h"
#include "features/supercats/SuperCatCardObject.h"
#include "features/supercats/SuperCatSystem.h"
#include "interface/counters/ImageCountElement.h"

namespace purrlark {

void KitView::ChooseImageExample(std::string_view shortContentString) {
    const int index = PromoExtensions::GetExampleImageIndex(shortContentString);
    // NoExampleImage is -1, and the list may be shorter than the index; both give an empty sprite.
    example->sprite = index >= 0 && index < std::ssize(imageExamples) ? imageExamples[index] : Sprite();

    const auto kit = PromoExtensions::GetContentFromShortDescription(shortContentString);
    // A card further back does not count: "gf100+sc3" shows no cat.
    const SuperCatType cat = kit.empty() ? SuperCatType::None : kit.front().superCatType;
    const bool hasCat = cat != SuperCatType::None;
    superCatCardObject->object().SetActive(hasCat);
    if (hasCat) {
        superCatCardObject->Initialize(cat, false, {});
    }
    if (!catInfoButton) {
        return;
    }
    catInfoButton->object().SetActive(hasCat);
    // The view is reused, so without this a click would also open the info of cats shown earlier.
    catInfoButton->onClick.Clear();
    if (hasCat) {
        catInfoButton->onClick.Add(this, [cat] { SuperCatSystem::instance->ShowSuperCatCardInfoPanel(cat, {}); });
        catInfoButtonSprite->sprite = SuperCatSystem::instance->GetSuperCatAbilitySprite(cat);
    }
}

void KitView::Show(std::string_view shortContentString) {
    ChooseImageExample(shortContentString);
    // Walks a copy, because destroying elements changes the child list.
    for (Object* element : std::vector(placeForImageCountElements->Children())) {
        element->DestroyNow();
    }
    const auto kit = PromoExtensions::GetContentFromShortDescription(shortContentString);
    for (const DailyReward& reward : kit | std::views::take(maxImageCountElementsCount)) {
        Object& element = Object::Instantiate(ImageCountElementPrefab, "Reward", placeForImageCountElements);
        element.Get<ImageCountElement>()->Initialize(reward);
    }
}

} // namespace purrlark
