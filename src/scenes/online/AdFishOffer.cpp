/*
 * Offers goldfish for watching a video. AddAdFish creates the AdsManager and passes it to AddFish,
 * which builds the button and gives the manager its reward text and spinner, and then to
 * AddOfferPanel, whose watch button asks that same manager for the video. The fish has to exist
 * before the panel, which refers to it.
 */
#include "interface/online/AdOfferPanel.h"
#include "scenes/kit/Panel.h"
#include "scenes/online/OnlineScreens.h"
#include "services/ads/AdFish.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsSystem.h"

namespace purrlark {
namespace {

AdFish& AddFish(Object& place, AdsManager& manager) {
    Button& button = AddBareButton(place, "AdFish", {}, {170, 170});
    auto& fish = button.object().Add<AdFish>();
    button.onClick.Wire(fish, &AdFish::LogClickEvent);
    PopIn(button.object());
    // The fish starts hidden; AddAdFish then hands it to the manager as the element that depends
    // on an ad.
    button.object().SetActive(false);

    Object& bubble = AddIcon(button.object(), "tasks/ad_fish", {}, 180).object();
    Bob(bubble, 7);
    manager.rewardAmountText = AddText(bubble, "Reward", "", {-34, -62}, {110, 52}, TextStyles::Score.Sized(42));
    // The spinner hangs on the button and not on the bubble, so it does not bob.
    manager.loadingObject = AddSpinner(button.object(), {}, 110);
    manager.loadingObject->SetActive(false);
    return fish;
}

Object& AddOfferPanel(Object& canvas, AdsManager& manager, AdFish& fish) {
    const Panel panel =
        AddPanel(canvas, "AdOfferPanel",
                 {.heading = "video.offer", .size = {880, 1060}, .ribbon = Ribbon::Purple, .hasPeekingCat = true});
    panel.closeButton->onClick.Wire(manager, &AdsManager::LogCloseAdPanelEvent);
    AddRays(panel.body, {0, 170}, 560);
    Bob(AddIcon(panel.body, "icons/goldfish_pile_3", {0, 190}, 340).object());
    AddSparkles(panel.body, {0, 180}, {460, 340});
    // The amount is read once, as the panel is built, so AdsSystem::instance must be set by then.
    AddText(panel.body, "Reward", fmt::format("X{}", AdsSystem::instance->adsSettings.fishRewardAmount), {0, -10},
            {400, 110}, TextStyles::Score);

    auto& offer = panel.root.Add<AdOfferPanel>();
    offer.fish = fish.object();
    // This message and the available part overlap, so they are alternatives.
    offer.unavailablePart = AddLabel(panel.body, "video.later", {0, -270}, {720, 260}).object();
    offer.availablePart = AddBox(panel.body, "Available");
    AddLabel(*offer.availablePart, "video.offer_text", {0, -175}, {720, 180});
    Button& watch =
        AddButton(*offer.availablePart, "WatchVideo", "video.watch", {0, -380}, Tone::Green, ButtonSize, "icons/video");
    Pulse(watch.object());
    Closes(watch, panel.root);
    watch.onClick.Wire(manager, &AdsManager::ShowRewardedAd);
    return panel.root;
}

} // namespace

AdFishOffer AddAdFish(Object& canvas, Vec2 position) {
    Object& place = canvas.AddChild("AdsManager", position);
    auto& manager = place.Add<AdsManager>();
    manager.isMainMapAd = true;
    AdFish& fish = AddFish(place, manager);
    manager.adDependentElement = fish;
    return {fish, AddOfferPanel(canvas, manager, fish)};
}

} // namespace purrlark
