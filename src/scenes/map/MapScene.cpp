/*
 * Builds the map scene around one "Main" object, whose MapReferences is the shared table that most
 * later steps fill in or read. AddMapView makes the surface that scrolls and zooms; BuildMapScene
 * then adds the panels, the HUD and the features that hang on it. The order is largely forced,
 * since a step takes what earlier ones return: the HUD needs the shop panel, and the fish, the cat
 * and the menu items need the HUD.
 */
#include "scenes/map/MapScene.h"

#include "data/progress/SerializeManager.h"
#include "engine/storage/Settings.h"
#include "engine/ui/ScrollView.h"
#include "gameplay/boosters/BuyProposalPanel.h"
#include "interface/map/MainMenu.h"
#include "interface/map/MapClearance.h"
#include "interface/map/MapReferences.h"
#include "interface/map/PinchZoom.h"
#include "interface/prelevel/PreLevelPanel.h"
#include "interface/scenery/LeftCat.h"
#include "interface/story/SceneLoadManager.h"
#include "scenes/debug/DebugTools.h"
#include "scenes/effects/Guides.h"
#include "scenes/kit/Panel.h"
#include "scenes/map/CityTemplates.h"
#include "scenes/map/LevelButton.h"
#include "scenes/map/MapHud.h"
#include "scenes/map/MapNotices.h"
#include "scenes/online/OnlineScreens.h"
#include "scenes/panels/MapPanels.h"
#include "scenes/promo/PromoScreens.h"
#include "scenes/rewards/RewardScreens.h"
#include "scenes/supercats/SuperCatScreens.h"
#include "scenes/tasks/TasksPanel.h"
#include "services/achievements/AchievementsManager.h"
#include "services/ads/AdFish.h"
#include "services/sessions/SetScreenName.h"

namespace purrlark {
namespace {

// The scaler sits between the view and the map, so its scale of 0.85 shrinks the map but not the
// view, which stays as large as the screen.
void AddMapView(MapReferences& references) {
    Object& view = AddBox(Canvas::Create("MapView", 0), "MapScroll", {}, Camera::ScreenSize);
    Object& scaler = view.AddChild("MapScaler");
    scaler.SetScale(0.85f);
    Object& map = AddBox(scaler, "Map");

    auto& scroll = view.Add<ScrollView>();
    scroll.content = UiRect::Of(map);
    scroll.horizontal = true;
    scroll.scrollsByWheel = false;

    auto& zoom = view.Add<PinchZoom>();
    zoom.mapScrollRect = scroll;
    // The four limits must keep rising, 0.75, 0.77, 1.3, 1.42: the extra pair lies just outside
    // the plain one.
    zoom.minExtraScale = 0.75f;
    zoom.minScale = 0.77f;
    zoom.maxScale = 1.3f;
    zoom.maxExtraScale = 1.42f;
    zoom.scaleSensitivity = 0.6f;

    references.map = map;
    references.mapRectTransform = scroll.content;
    references.MapScalerTransform = scaler;
    references.mapScroll = scroll;
    references.pinchZoom = zoom;
    references.mapClearance = view.Add<MapClearance>();
    references.mapLevelSizeCurve = {{{0, 0.94f}, {1, 0.76f}}};
    references.mapLevelIconSettings = LevelButtonIcons();
}

} // namespace

void BuildMapScene() {
    Object& main = Object::Create("Main");
    main.Add<SerializeManager>();
    main.Add<SetScreenName>();
    auto& references = main.Add<MapReferences>();
    auto& menu = main.Add<MainMenu>();
    menu.loopController = NewestLevelLoop();
    menu.rateGameSettings = LoadSettings<RateGameSettings>("RateGameSettings");
    AddCityTemplates();
    AddMapView(references);

    const MapPanels panels = AddMapPanels();
    // One panel is stored twice, as an object and as its component, and the two must stay the same
    // panel.
    references.preLevelPanel = panels.preLevelPanel.object();
    references.preLevelPanelComponent = panels.preLevelPanel;
    references.playButton = panels.playButton;
    references.buyProposalPanel = panels.buyProposalPanel;
    menu.rateGamePanel = panels.rateGamePanel;

    const MapHud hud = AddMapHud(panels.shop, references);
    OpensSuperCatCatalog(hud.superCatButton);
    references.nextCityPanel = AddNextCityPanel(hud.canvas);
    AddRefusedLevelPanel(hud.canvas, references);
    const auto [cheatButton, debugPanel] = AddDebugTools(hud.canvas);
    menu.cheatButton = cheatButton;
    references.debugUI = debugPanel;
    const AdFishOffer videoOffer = AddAdFish(hud.canvas, {445, -625});
    references.adFish = videoOffer.fish;
    // The fish lies over the map and so joins the covers. The clearance is set by AddMapView,
    // which therefore has to run first.
    references.mapClearance->covers.emplace_back(videoOffer.fish.object());
    // The video button was built with the panels, before its offer existed, so the two are joined
    // only here.
    Opens(panels.videoButton, videoOffer.panel);
    references.leftCat = AddLeftCat(hud.canvas);

    // The features of the side columns, top to bottom.
    AddDailyTasks(hud);
    menu.dailyRewardPanel = AddDailyRewardEntry(hud);
    AddPromotions(hud, main);
    AddBonusCity(hud, main);

    // The menu, top to bottom.
    AddMenuItem(hud, "MapAchievements", "icons/trophy", "map.achievements")
        .onClick.Wire(main.Add<AchievementsManager>(), &AchievementsManager::OpenPlayServicesUI);
    AddMenuItem(hud, "Story", "icons/book", "map.story").onClick.Wire([] { SceneLoadManager::LoadScene("Comics"); });
    Opens(AddMenuItem(hud, "Quit", "icons/exit", "map.leave"), AddQuitPanel());
}

} // namespace purrlark
