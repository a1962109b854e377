/*
 * Builds the daily reward scene and the map's way into it. BuildDailyRewardScene puts the managers
 * on one Main object, lays out the days on a board with AddDays, and makes a single take panel,
 * which the days and the footer button open through Initialize. That panel gets BuildDay as its
 * prefab, the same function that makes the days on the board. The map gets a side button with a
 * badge and a reminder panel, and both lead to the scene through MainMenu::OpenDailyRewardScene.
 */
#include "engine/scene/Scenes.h"
#include "features/rewards/DailyRewardButton.h"
#include "features/rewards/DailyRewardGiver.h"
#include "features/rewards/DailyRewardManager.h"
#include "features/rewards/DailyRewardSystem.h"
#include "features/rewards/DailyRewardTakePanel.h"
#include "features/rewards/DailyRewardX2Button.h"
#include "interface/buttons/HideableButton.h"
#include "interface/counters/UpperPanel.h"
#include "interface/map/MainMenu.h"
#include "scenes/kit/Panel.h"
#include "scenes/map/MapHud.h"
#include "scenes/panels/TopBar.h"
#include "scenes/rewards/RewardScreens.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsSystem.h"
#include "services/economy/CoinsManager.h"
#include "services/sessions/SetScreenName.h"

namespace purrlark {
namespace {

constexpr Vec2 DaySize{270, 290};
constexpr float DayGap = 16;
constexpr std::size_t DaysInRow = 3;

// Returns its argument, so that a new object can be hidden within the expression that stores it.
Object& Hidden(Object& object) {
    object.SetActive(false);
    return object;
}

void AddRewardPictures(DailyRewardButton& day, Object& place) {
    // In the order of DailyRewardButton::Picture.
    constexpr std::array Sprites{
        "icons/bomb",       "icons/paw",         "icons/purrlark",      "icons/goldfish_pile_2",
        "rewards/bomb_paw", "rewards/bomb_lark", "rewards/all",         "rewards/paw_lark",
        "icons/fridge",     "icons/heart",       "icons/heart_infinite"};
    // The pictures lie on top of one another and start hidden, so a day shows none until one is
    // switched on. at() throws if bonusImages has fewer places than there are sprites.
    for (std::size_t i = 0; i < Sprites.size(); ++i) {
        day.bonusImages.at(i) = Hidden(AddPicture(place, Sprites[i], {}, {210, 156}).object());
    }
}

/// For the wide card of the cycle's last day.
void AddTrimmings(Object& day, Vec2 size) {
    AddRays(day, {}, size.y);
    for (const float side : {-1.0f, 1.0f}) {
        AddIcon(day, "icons/goldfish_pile_4", {side * 170, -40}, 140);
        AddIcon(day, "icons/gift", {side * 285, -18}, 160).object().SetRotation(side * -10);
    }
    AddSparkles(day, {}, size * 0.8f);
}

DailyRewardButton& BuildDay(Object& object, Vec2 size) {
    object.Add<UiRect>(size);
    object.Add<Animator>(AnimatorController{}, Animator::Timing::Real);
    object.Add<Button>().onClick.Wire(MainMenu::ButtonClickSound);
    auto& day = object.Add<DailyRewardButton>();
    day.simpleAnimatorController = {Clip("Idle")};
    // The keys start and end at scale 1, so the loop has no jump. The Animator above starts with
    // an empty controller; this one and the still one wait on the component.
    day.pulseAnimatorController = {Clip("Pulse", 1.2f).Scale({{0, 1}, {0.5f, 1.06f}, {1, 1}}).Loop()};

    day.openedView = AddPicture(object, "ui/card", {}, size).object();
    day.closedView = AddPicture(object, "ui/card_blue", {}, size).object();
    // The lock stays 42 from the right edge and 52 from the bottom at any width: it is at (93,
    // -93) on a card of 270 by 290, and at (379, -93) on one 842 wide.
    AddIcon(*day.closedView, "icons/lock", {size.x / 2 - 42, 52 - size.y / 2}, 54);
    day.todayView = AddPicture(object, "ui/card_gold", {}, size).object();
    AddRays(*day.todayView, {}, size.y, Color{});
    AddSparkles(*day.todayView, {}, size * 0.8f);

    // The limit is 675. AddDays makes cards 270, 556 or 842 wide, so just a last day that fills
    // three places gets the trimmings.
    if (size.x > DaySize.x * 2.5f) {
        AddTrimmings(object, size);
    }
    AddRewardPictures(day, AddBox(object, "Reward", {0, 2}));
    day.dayTextes.emplace_back(AddLabel(object, "daily.day", {0, 106}, {220, 50}, TextStyles::Title.Sized(38)));
    day.countText = AddText(object, "Count", "X{N}", {0, -88}, {170, 66}, TextStyles::Number);

    day.takenView = AddBox(object, "Taken");
    AddPicture(*day.takenView, "ui/card_green", {}, size).color = Color{}.WithAlpha(0.55f);
    PopIn(AddIcon(*day.takenView, "icons/check_green", {}, 150).object(), 0.3f);
    return day;
}

/// The manager stays outside the panel, to go on looking for a video while that is closed.
Object& AddDoublingOffer(Object& body, Vec2 position, AdsManager& manager) {
    Object& offer = AddBox(body, "DoublingOffer");
    Button& button =
        AddButton(offer, "DoubleReward", "daily.double", position, Tone::Orange, {620, 150}, "icons/video");
    auto& hideable = button.object().Add<HideableButton>();
    auto& doubler = button.object().Add<DailyRewardX2Button>();
    // The press is logged before the video is asked for. The ads instance is looked up at the
    // press, not while the scene is being built.
    button.onClick.Wire(doubler, &DailyRewardX2Button::LogClickEvent).Wire([] {
        AdsSystem::instance->ShowRewardBasedAd();
    });

    // It covers the grey button, and hears the presses on it.
    Button& waiting = AddBareButton(offer, "DoubleRewardWaiting", position, {620, 150});
    waiting.onClick.Wire(doubler, &DailyRewardX2Button::LogClickEvent);
    AddSpinner(waiting.object(), {-232, 7}, 96);
    AddLabel(waiting.object(), "daily.no_video", {0, -104}, {760, 50}, TextStyles::Note);

    // The doubler holds both faces of the offer: the real button through its HideableButton, and
    // the waiting one, which starts hidden. They share one position and size, so a swap moves
    // nothing.
    doubler.hideableButton = hideable;
    doubler.loadingObject = Hidden(waiting.object());
    manager.adDependentElement = doubler;
    return offer;
}

DailyRewardTakePanel& AddTakePanel(Object& canvas, Object& main) {
    const Panel panel =
        AddPanel(canvas, "DailyRewardTakePanel",
                 {.heading = "daily.today", .size = {880, 1120}, .ribbon = Ribbon::Gold, .hasPeekingCat = true});
    auto& view = panel.root.Add<DailyRewardTakePanel>();
    AddRays(panel.body, {0, 170}, 760);
    view.positionForButton = panel.body.AddChild("Day", {0, 180});
    view.positionForButton->SetScale(1.55f);
    // Days made for this panel are one place wide, even if the day pressed on the board is the
    // wide last one, so they come without trimmings.
    view.DailyRewardButtonPrefab = [](Object& object) { BuildDay(object, DaySize); };

    Button& take = AddButton(panel.body, "TakeDailyReward", "common.take", {0, -195}, Tone::Green, {620, 150});
    // The reward manager here and the ads manager below are added to Main as the panel is built,
    // so a second call would add a second pair.
    take.onClick.Wire(main.Add<DailyRewardManager>(), &DailyRewardManager::GetReward);
    view.takeButton = take.object().Add<HideableButton>();
    view.doublingOffer = AddDoublingOffer(panel.body, {0, -365}, main.Add<AdsManager>());
    return view;
}

/// Three days to a row; the last day stretches to fill its own. A cycle too long for the board is scaled down.
std::vector<DailyRewardButton*> AddDays(Object& board, Vec2 position) {
    const std::size_t count = DailyRewardSystem::instance->settings.dailyRewards.size();
    // Rounded up: 7 days give 3 rows and 10 give 4. Up to three rows keep their full size, and
    // four are scaled to 0.75. With no days the row count is 0, the float division below gives
    // infinity, and the scale is 1.
    const std::size_t rowCount = (count + DaysInRow - 1) / DaysInRow;
    Object& rows = AddColumn(board, "Days", position, DayGap);
    rows.SetScale(std::min(1.0f, 3 / static_cast<float>(rowCount)));

    const auto sizeOf = [](std::size_t places) {
        // The places and the gaps between them: 270 for one, 556 for two, 842 for three. A
        // stretched card therefore ends flush with the full rows above it.
        return Vec2{(DaySize.x + DayGap) * static_cast<float>(places) - DayGap, DaySize.y};
    };
    std::vector<DailyRewardButton*> days;
    for (std::size_t first = 0; first < count; first += DaysInRow) {
        Object& row = AddRow(rows, "Row", {}, DayGap);
        UiRect::Of(row).SetSize(sizeOf(DaysInRow));
        for (std::size_t id = first; id < std::min(first + DaysInRow, count); ++id) {
            // The last day takes the places left in its row. Of 7 days, id 6 begins a row and gets
            // 6 + 3 - 6 = 3; of 8, id 7 gets 2; of 9, id 8 gets 1.
            const std::size_t places = id + 1 == count ? first + DaysInRow - id : 1;
            days.push_back(&BuildDay(row.AddChild(fmt::format("Day_{}", id)), sizeOf(places)));
            days.back()->AutoID();
        }
    }
    return days;
}

Object& AddReminder(Object& canvas) {
    const Panel panel = AddPanel(canvas, "DailyRewardPanel",
                                 {.heading = "daily.heading", .size = {880, 1060}, .ribbon = Ribbon::Purple});
    AddRays(panel.body, {0, 150}, 640);
    AddMascot(panel.body, "gift", {0, -70}, 0.9f);
    AddLabel(panel.body, "daily.reminder", {0, -200}, {740, 170});
    Button& open = AddButton(panel.body, "OpenDailyReward", "daily.open", {0, -385});
    Pulse(open.object());
    open.onClick.Wire(MainMenu::OpenDailyRewardScene);
    return panel.root;
}

} // namespace

void BuildDailyRewardScene() {
    Object& main = Object::Create("Main");
    main.Add<SetScreenName>().sendSpecialEventMode = SceneNameForSpecialEvent::DailyReward;
    main.Add<DailyRewardGiver>();

    Object& canvas = Canvas::Create("DailyRewardCanvas", 0);
    AddPicture(canvas, "mapbackgrounds/back_village");
    const TopBar bar = AddTopBar(canvas, false);
    main.Add<UpperPanelUser>(bar.upperPanel);
    // A video here doubles the reward, and pays no goldfish of its own.
    bar.wallet.rewardOnAdRewarded = false;
    AddMascot(canvas, "gift", {0, 480}, 0.64f);

    Object& board = AddPicture(canvas, "ui/panel", {0, -130}, {980, 1210}).object();
    AddRibbon(board, "daily.heading", {0, 575}, 820, Ribbon::Purple);
    const auto days = AddDays(board, {0, 40});
    DailyRewardTakePanel& takePanel = AddTakePanel(canvas, main);
    // These lambdas run after this function has returned. takePanel refers to a component in the
    // scene rather than to a local, and day is a copied pointer, so both hold for as long as those
    // components live. The panel has to be made before this loop.
    for (DailyRewardButton* day : days) {
        day->AssignToOnClick([&takePanel, day] { takePanel.Initialize(*day); });
    }

    // Its two views place their labels and buttons at the same heights, so they would overlap if
    // both were active. The map's entry uses the same component with waitingView alone.
    auto& footer = main.Add<DailyRewardIndicator>();
    footer.waitingView = AddBox(canvas, "Waiting");
    AddLabel(*footer.waitingView, "daily.rule", {0, -620}, {840, 120}, TextStyles::Body.Sized(38));
    // days is captured by value, because the local vector is gone by the time of a press. NextID
    // is read at the press, and at() throws if it lies past the last day.
    AddButton(*footer.waitingView, "OpenToday", "daily.open", {0, -840}).onClick.Wire([&takePanel, days] {
        takePanel.Initialize(*days.at(DailyRewardSystem::instance->NextID()));
    });

    // Shared by two buttons. ToMap does nothing but leave, while the back button has
    // GetNextRewardIfCan wired ahead of this, so that the gift is dealt with before the scene
    // goes.
    const auto leave = [] { Scenes::Load("MapLoading"); };
    footer.takenView = AddBox(canvas, "Taken");
    AddLabel(*footer.takenView, "daily.tomorrow", {0, -620}, {840, 120}, TextStyles::Body.Sized(38));
    AddButton(*footer.takenView, "ToMap", "daily.to_map", {0, -840}).onClick.Wire(leave);
    // A gift left behind would cost the player the week.
    AddRoundButton(canvas, "DailyRewardBack", "icons/back", {-450, -836}, Tone::Orange, 130)
        .onClick.Wire(*DailyRewardSystem::instance, &DailyRewardSystem::GetNextRewardIfCan)
        .Wire(leave);
}

Object& AddDailyRewardEntry(const MapHud& hud) {
    Button& button = AddSideButton(hud.leftColumn, "DailyReward", "icons/calendar", "daily.button");
    button.onClick.Wire(MainMenu::OpenDailyRewardScene);
    Text& mark = AddBadge(button.object(), {54, 66});
    mark.text = "!";
    Bob(*mark.object().Parent(), 5, 1);
    // The indicator gets the object around the mark, the same one that bobs, so the "!" does not
    // come or go without its badge.
    button.object().Add<DailyRewardIndicator>().waitingView = mark.object().Parent();
    return AddReminder(hud.canvas);
}

} // namespace purrlark
