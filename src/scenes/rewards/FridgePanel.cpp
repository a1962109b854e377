#include "engine/animation/Animator.h"
#include "engine/storage/Settings.h"
#include "features/fridges/FridgeRewardImage.h"
#include "features/fridges/FridgeRewardPanel.h"
#include "features/fridges/FridgeSystem.h"
#include "features/supercats/SuperCatCardObject.h"
#include "scenes/kit/Panel.h"
#include "scenes/rewards/RewardScreens.h"
#include "scenes/supercats/SuperCatCard.h"

namespace purrlark {
namespace {

constexpr Vec2 SlotSize{236, 270};
constexpr float ShelfDrop = 112;

void BuildSlot(Object& slot) {
    slot.Add<UiRect>(SlotSize);
    Object& goods = slot.AddChild("Goods");
    PopIn(goods, 0.3f + 0.09f * static_cast<float>(slot.SiblingIndex()));

    auto& view = slot.Add<FridgeRewardImage>();
    view.image = AddSlot(goods, "Picture", {0, 0}, {190, 190});
    view.superCatCardObject = AddSuperCatCard(goods, {0, 14}, 0.56f);
    view.superCatCardObject->object().SetActive(false);
    view.textCount = AddText(goods, "Count", "", {0, -ShelfDrop - 4}, {200, 80}, TextStyles::Score.Sized(64));
}

/// It lands, rattles harder and harder, bursts open, and grows into the shelves that take its place.
Object& AddOpeningFridge(Object& body) {
    constexpr float Length = FridgeRewardPanel::OpeningSeconds + FridgeRewardPanel::LeavingSeconds;
    constexpr float Opens = 0.44f;
    constexpr float Leaves = FridgeRewardPanel::OpeningSeconds / Length;
    constexpr float Gone = Leaves + 0.1f;
    const auto openDoor = [](Object& picture, float progress) {
        picture.Get<Image>()->sprite = Sprite(progress < Opens ? "icons/fridge_closed" : "icons/fridge_open");
    };

    Object& fridge = AddBox(body, "Fridge", {0, 40});
    fridge.SetActive(false);
    AddRays(fridge, {}, 1100).name = "Light";
    AddIcon(fridge, "icons/fridge_closed", {}, 760).object().name = "Cabinet";
    Object& burst = AddStarBurst(fridge);
    burst.SetActive(false);
    burst.SetScale(1.8f);

    const AnimatorController clips{
        Clip("Open", Length)
            .Scale({{Leaves, 1}, {Gone, 1.5f, Ease::In}})
            .Fade({{Leaves, 1}, {Gone, 0}})
            .At(Opens, [&burst](Object&) { burst.SetActive(true); })
            .At(Gone, [&burst](Object&) { burst.SetActive(false); })
            .On("Light")
            .Scale({{Opens, 0}, {Opens + 0.1f, 1, Ease::OutBack}})
            .On("Cabinet")
            .MoveY({{0, 1400}, {0.11f, 0, Ease::In}})
            .Squash({{0.1f, 1.1f}, {0.13f, 0.82f}, {0.19f, 1}, {0.4f, 1}, {Opens, 0.85f}, {0.52f, 1, Ease::OutBack}})
            .Turn({{0.2f, 0}, {0.23f, 3}, {0.26f, -4}, {0.29f, 5}, {0.32f, -6}, {0.35f, 7}, {0.38f, -8}, {0.41f, 0}})
            .Drive(openDoor)};
    fridge.Add<Animator>(clips, Animator::Timing::Real);
    return fridge;
}

} // namespace

void SetUpFridges(FridgeSystem& system) {
    Object& canvas = Canvas::Create("FridgeCanvas", CanvasOrder::AbovePanels);
    canvas.Persist();
    const Panel panel = AddBarePanel(canvas, "FridgeRewardPanel", Palette::Dusk.WithAlpha(0.95f));
    // It stays over whatever a new scene opens.
    panel.root.Get<RenderGroup>()->overridesSorting = false;
    panel.controler.ignorePanelSystem = true;
    panel.controler.muteSound = true;
    auto& view = panel.root.Add<FridgeRewardPanel>();

    // The shelves come and go with the button.
    Object& contents = AddBox(panel.body, "Contents");
    PopIn(contents);
    AddRays(contents, {0, 60}, 1500, Palette::Gold.WithAlpha(0.5f));
    AddPicture(contents, "rewards/fridge_shelves", {0, 60});
    AddRibbon(contents, "fridge.heading", {0, 500}, 800, Ribbon::Gold);
    view.placeForRewards = AddGrid(contents, "Shelves", {0, 60}, 3, SlotSize, {8, 40});
    AddSparkles(contents, {0, 60}, {760, 600});
    Button& take = AddButton(contents, "TakeFridge", "common.take", {0, -490});
    Pulse(take.object());
    take.onClick.Wire(view, &FridgeRewardPanel::OnTakeButton);
    Closes(take, panel.root);

    view.takeButton = contents;
    view.fridge = AddOpeningFridge(panel.body);
    view.rewardImagePrefab = BuildSlot;
    system.rewardPanel = view;
    system.settings = LoadSettings<FridgeSettings>("FridgeSettings");
}

} // namespace purrlark
