/*
 * Builds the cards that show a super cat and the block that words its ability. Both kinds of card
 * go through AddFace, which puts the view component on the card but the pictures and the name on a
 * face, so a catalog card can shrink its face apart from its button. The builders make the objects
 * and hand them to the view or to the returned AbilityView; the name, the portrait and the
 * description stay empty here.
 */
#include "scenes/supercats/SuperCatCard.h"

#include "data/localization/LocalizedText.h"
#include "features/supercats/SuperCatCardObject.h"
#include "features/tutorial/InteractiveTutorialElement.h"
#include "interface/sound/InterfaceSound.h"
#include "scenes/kit/Panel.h"

namespace purrlark {
namespace {

// Card and face may be the same object, as on the plain card. The component always goes on the
// card, where AddSuperCatCard looks it up afterwards.
SuperCatCardObject& AddFace(Object& card, Object& face) {
    auto& view = card.Add<SuperCatCardObject>();
    view.portraitBack = AddSlot(face, "Back", {}, SuperCatCardSize);
    view.portraitCat = AddSlot(face, "Portrait", {0, 20}, {281, 302});
    Text& name = AddLabel(face, "", {0, -152}, {230, 54}, TextStyles::Title.Sized(42));
    name.style.wraps = false;
    view.catNameTextes.emplace_back(name.object().Get<LocalizedText>());
    return view;
}

Object& AddMark(Object& face, std::string_view icon, Vec2 position, float side) {
    Object& mark = AddIcon(face, icon, position, side).object();
    mark.tag = "IgnoringHide";
    // A new mark is hidden, so a card shows no state until one is switched on.
    mark.SetActive(false);
    return mark;
}

} // namespace

void BuildSuperCatCard(Object& card) {
    card.Add<UiRect>(SuperCatCardSize);
    AddFace(card, card);
}

SuperCatCardObject& AddSuperCatCard(Object& parent, Vec2 position, float scale) {
    Object& card = parent.AddChild("SuperCatCard", position);
    card.SetScale(scale);
    BuildSuperCatCard(card);
    return *card.Get<SuperCatCardObject>();
}

void BuildCatalogCard(Object& card) {
    constexpr float Scale = 0.66f;
    constexpr Vec2 Corner{104, 160};
    // The button's area is scaled by hand, 300 x 400 to 198 x 264, because only the face carries
    // the scale. Places inside the face, Corner among them, stay in full-size units.
    card.Add<UiRect>(SuperCatCardSize * Scale);
    Object& face = card.AddChild("Face");
    face.SetScale(Scale);

    auto& view = AddFace(card, face);
    view.fullEquip = true;
    view.closedCatColor = Color::Hex(0x2e2438);
    view.closedView = AddMark(face, "icons/lock", {}, 130);
    view.forSaleView = AddMark(face, "ui/round_green", Corner, 108);
    // A child of the mark, so the goldfish comes and goes with it.
    AddIcon(*view.forSaleView, "icons/goldfish", {0, 4}, 80);
    view.chosenView = AddMark(face, "icons/check_green", Corner, 124);
    PopIn(*view.chosenView);
    view.countText = AddBadge(face, {-Corner.x, Corner.y});
    view.countText->object().Parent()->SetScale(1.3f);
    view.interactiveTutorialElement = card.Add<InteractiveTutorialElement>();
    card.Add<Button>().onClick.Wire(view, &SuperCatCardObject::ButtonClickSound);

    // It covers the whole card and is added after the face. Its name is taken from the card at
    // this moment, so the card must be named before it is built.
    view.blockedButton = AddBox(card, card.name + "Locked", {}, SuperCatCardSize * Scale);
    view.blockedButton->Add<Button>().onClick.Wire([] { PlayInterfaceSound(Sound::NotAllow); });
}

AbilityView AddAbilityView(Object& parent, const AbilityLayout& layout) {
    constexpr float CostHeight = 56;
    AbilityView view;
    view.abilityImage = AddSlot(parent, "AbilityBadge", layout.badgePosition, {layout.badgeSide, layout.badgeSide});
    Object& box = AddBox(parent, "AbilityText", layout.position, layout.size);
    // The words get the box less a strip of 56 at the bottom. In a box 200 high they are 144 high
    // with their middle at 28, and the cost sits at -72, so the two just meet at -44.
    Text& words = AddLabel(box, "", {0, CostHeight / 2}, layout.size - Vec2{0, CostHeight}, TextStyles::Body.Sized(40));
    view.abilityDescriptionText = words.object().Get<LocalizedText>();

    Object& cost = AddRow(box, "Cost", {0, (CostHeight - layout.size.y) / 2}, 6);
    AddLabel(cost, "cats.charge", {}, {160, CostHeight}, TextStyles::Note.Aligned(Align::End));
    view.abilityCostText = AddText(cost, "Pieces", "", {}, {96, CostHeight}, TextStyles::Number.Sized(44));
    Object& foods = AddBox(cost, "Foods", {}, {130, CostHeight});
    for (float x = -38; const std::string_view food : {"pieces/cheese", "pieces/raspberry", "pieces/fish"}) {
        AddIcon(foods, food, {x, 0}, CostHeight);
        x += 38;
    }
    return view;
}

} // namespace purrlark
