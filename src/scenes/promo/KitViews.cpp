/*
 * Builds the views of a promotion's kit, and the side button with a countdown that leads to one.
 * AddKitPicture makes the bare picture with a hidden cat card. AddKit wraps it at full size with
 * effects, an info button and an empty row, and hands the view BuildKitItem as the maker of the
 * row's items.
 */
#include "features/promo/ExpireTimer.h"
#include "features/promo/KitView.h"
#include "features/promo/PromoExtensions.h"
#include "features/supercats/SuperCatCardObject.h"
#include "interface/counters/ImageCountElement.h"
#include "scenes/kit/Panel.h"
#include "scenes/promo/PromoScreens.h"
#include "scenes/supercats/SuperCatCard.h"

namespace purrlark {
namespace {

// The picture is laid out at this size and then scaled as a whole, so places inside it do not
// depend on the side asked for. A side of 230 gives a scale of 0.5.
constexpr float FullSide = 460;

void BuildKitItem(Object& item) {
    constexpr Vec2 Size{184, 196};
    item.Add<UiRect>(Size);
    item.Add<Image>(Sprite("ui/card_gold"));
    // The delay grows with the place in the row: 0.2 for the first item, 0.28 for the second, 0.36
    // for the third. The item must therefore already be in its row when this runs.
    PopIn(item, 0.2f + 0.08f * static_cast<float>(item.SiblingIndex()));
    auto& element = item.Add<ImageCountElement>();
    element.image = AddSlot(item, "Picture", {0, 26}, {116, 116});
    element.countText = AddText(item, "Count", "", {0, -52}, {160, 58}, TextStyles::Number.Sized(44));
}

} // namespace

KitView& AddKitPicture(Object& parent, Vec2 position, float side) {
    Object& picture = AddBox(parent, "Kit", position);
    picture.SetScale(side / FullSide);
    auto& view = picture.Add<KitView>();
    // Names run from "rewards/kit_0" up to one below ExampleImageCount, so raising that count
    // calls for another sprite.
    for (int index = 0; index < PromoExtensions::ExampleImageCount; ++index) {
        view.imageExamples.emplace_back(fmt::format("rewards/kit_{}", index));
    }
    view.example = AddSlot(picture, "Example", {}, {FullSide, FullSide});
    view.superCatCardObject = AddSuperCatCard(picture, {-200, -40}, 0.66f);
    view.superCatCardObject->object().SetRotation(9);
    view.superCatCardObject->object().SetActive(false);
    return view;
}

KitView& AddKit(Object& body, Vec2 position, std::string infoName) {
    AddRays(body, position, 620);
    KitView& view = AddKitPicture(body, position, FullSide);
    Bob(view.object(), 7);
    AddSparkles(body, position, {520, 380});

    // The info button, like the row of rewards, is a child of the body and not of the picture, so
    // it stays still while the picture bobs.
    view.catInfoButton = AddBareButton(body, std::move(infoName), position + Vec2{300, -110}, {150, 150});
    view.catInfoButtonSprite = AddSlot(view.catInfoButton->object(), "Ability", {}, {150, 150});
    AddIcon(view.catInfoButton->object(), "icons/info", {52, 52}, 64);
    view.placeForImageCountElements = AddRow(body, "Rewards", position - Vec2{0, 335}, 12);
    view.ImageCountElementPrefab = BuildKitItem;
    return view;
}

TimedButton AddTimedButton(Object& column, std::string name) {
    Button& button = AddBareButton(column, std::move(name), {}, {170, 190});
    // The button starts inactive, so whoever asks for it has to show it. The timer is on the same
    // object.
    button.object().SetActive(false);
    PopIn(button.object());
    AddIcon(button.object(), "ui/round_cream", {0, 18}, 148);

    Image& pill = AddPicture(button.object(), "ui/pill_dark", {0, -70}, {172, 52});
    pill.borderScale = 0.65f;
    auto& timer = button.object().Add<ExpireTimer>();
    timer.expireTimeText = AddText(pill.object(), "TimeLeft", "", {0, 1}, {148, 40}, TextStyles::Label.Sized(30));
    return {button, timer};
}

} // namespace purrlark
