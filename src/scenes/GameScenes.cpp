/*
 * Ties the names of the scenes to the functions that build them, in an order whose first two
 * places carry meaning. A scene that is added belongs after those two, or their indexes shift.
 */
#include "scenes/GameScenes.h"

#include "engine/scene/Scenes.h"
#include "scenes/level/LevelScene.h"
#include "scenes/loading/LoadingScenes.h"
#include "scenes/map/MapScene.h"
#include "scenes/online/OnlineScreens.h"
#include "scenes/rewards/RewardScreens.h"
#include "scenes/story/Comics.h"
#include "scenes/story/ShipIntro.h"
#include "scenes/supercats/SuperCatScreens.h"
#include "scenes/testing/BalanceScene.h"

namespace purrlark {

void RegisterGameScenes() {
    // The first two are also known by their indexes.
    Scenes::Register("Auth", BuildFirstScene);
    Scenes::Register("MainMap", BuildMapScene);

    Scenes::Register("MainLoading", BuildMainLoadingScene);
    // One builder serves both loading scenes and takes a scene's name, hence the lambdas. The name
    // has to stay the same as the registered one, here "Level" and below "MainMap".
    Scenes::Register("LevelLoading", [] { BuildTransitScene("Level"); });
    Scenes::Register("Level", BuildLevelScene);
    Scenes::Register(std::string(SuperCatCatalogSceneName), BuildSuperCatCatalogScene);
    Scenes::Register("TestingScene", BuildBalanceScene);
    Scenes::Register("MapLoading", [] { BuildTransitScene("MainMap"); });
    Scenes::Register("DailyReward", BuildDailyRewardScene);
    Scenes::Register("Ship", BuildShipIntro);
    Scenes::Register("Comics", BuildComics);
}

} // namespace purrlark
