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

/// Two rows of slots, 310 apart as the picture's shelves are; each slot's foot is on its shelf.
constexpr Vec2 SlotSize{236, 270};
constexpr float ShelfRise = 18;
/// The goods of each slot come a little after those of the one before, and the last are in place before they can be
/// taken.
constexpr float FirstGoods = 0.3f;
constexpr float NextGoods = 0.09f;
static_assert(FirstGoods + NextGoods * (FridgeRewardPanel::SlotCount - 1) + PopInSeconds <=
              FridgeRewardPanel::SettlingSeconds);

void BuildSlot(Object& slot) {
    slot.Add<UiRect>(SlotSize);
    Object& goods = slot.AddChild("Goods");
    PopIn(goods, FirstGoods + NextGoods * static_cast<float>(slot.SiblingIndex()));

    auto& view = slot.Add<FridgeRewardImage>();
    // The count stands on the shelf under its goods, never across the glass.
    view.image = AddSlot(goods, "Picture", {0, 36}, {170, 170});
    view.superCatCardObject = AddSuperCatCard(goods, {0, 36}, 0.5f);
    view.superCatCardObject->object().SetActive(false);
    view.textCount = AddText(goods, "Count", "", {0, -94}, {200, 76}, TextStyles::Score.Sized(60));
}

/// It lands, rattles harder and harder, bursts open, and swells to the size of the shelves that take its place. It is
/// gone before they come, so that the two are never seen one through the other.
Object& AddOpeningFridge(Object& body) {
    constexpr float Length = FridgeRewardPanel::OpeningSeconds;
    constexpr float Opens = 0.62f;
    constexpr float Swells = 0.9f;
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
            .Scale({{Swells, 1}, {1, 1.15f, Ease::In}})
            .At(Opens, [&burst](Object&) { burst.SetActive(true); })
            .On("Light")
            .Scale({{Opens, 0}, {Opens + 0.14f, 1, Ease::OutBack}})
            .On("Cabinet")
            .MoveY({{0, 1400}, {0.15f, 0, Ease::In}})
            .Squash({{0.14f, 1.1f}, {0.18f, 0.82f}, {0.26f, 1}, {0.55f, 1}, {Opens, 0.85f}, {0.73f, 1, Ease::OutBack}})
            .Turn({{0.28f, 0}, {0.32f, 3}, {0.36f, -4}, {0.4f, 5}, {0.45f, -6}, {0.49f, 7}, {0.53f, -8}, {0.57f, 0}})
            .Drive(openDoor)};
    fridge.Add<Animator>(clips, Animator::Timing::Real);
    return fridge;
}

} // namespace

void SetUpFridges(FridgeSystem& system) {
    Object& canvas = Canvas::Create("FridgeCanvas", CanvasOrder::AbovePanels);
    canvas.Persist();
    // Opaque: whatever fridge the shop shows must not be seen through this one.
    const Panel panel = AddBarePanel(canvas, "FridgeRewardPanel", Palette::Dusk.WithAlpha(1));
    // It stays over whatever a new scene opens.
    panel.root.Get<RenderGroup>()->overridesSorting = false;
    panel.controler.ignorePanelSystem = true;
    panel.controler.muteSound = true;
    auto& view = panel.root.Add<FridgeRewardPanel>();

    // The glow and the heading are there from the first frame; the shelves come once the fridge has opened.
    AddRays(panel.body, {0, 60}, 1500, Palette::Gold.WithAlpha(0.5f));
    // They take the place of the swollen fridge at its size, and settle.
    Object& contents = AddBox(panel.body, "Contents");
    contents.Add<Animator>(AnimatorController{Clip("Settle", 0.3f).Scale({{0, 0.96f}, {1, 1, Ease::OutBack}})},
                           Animator::Timing::Real);
    AddPicture(contents, "rewards/fridge_shelves", {0, 60});
    // Each row of slots stands on a glass shelf of the picture.
    view.placeForRewards = AddGrid(contents, "Shelves", {0, 60 + ShelfRise}, 3, SlotSize, {8, 40});
    AddSparkles(contents, {0, 60}, {760, 600});
    Object& takeBox = AddBox(contents, "Take", {0, -490});
    PopIn(takeBox);
    Button& take = AddButton(takeBox, "TakeFridge", "common.take", {});
    Pulse(take.object());
    take.onClick.Wire(view, &FridgeRewardPanel::OnTakeButton);
    Closes(take, panel.root);

    view.contents = contents;
    view.takeButton = takeBox;
    view.fridge = AddOpeningFridge(panel.body);
    AddRibbon(panel.body, "fridge.heading", {0, 500}, 800, Ribbon::Gold);
    view.rewardImagePrefab = BuildSlot;
    system.rewardPanel = view;
    system.settings = LoadSettings<FridgeSettings>("FridgeSettings");
}

} // namespace purrlark
