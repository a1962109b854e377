/*
 * Assembles the level scene: it creates the service and gameplay components, then the scenery,
 * board, bar, counters and panels, and last connects them. The components on the main object come
 * first because the builders after them fill in their fields. References returned by one builder
 * are passed to the next, so the order of the calls follows from who needs what. The generator is
 * the hub, receiving the templates, the bar, the ability button and two of the panels.
 */
#include "scenes/level/LevelScene.h"

#include "board/level/LevelGenerator.h"
#include "data/progress/SerializeManager.h"
#include "data/sprites/LevelSceneBundleManager.h"
#include "data/sprites/SpritesManager.h"
#include "engine/ui/Button.h"
#include "features/supercats/SuperCatAbilityButton.h"
#include "gameplay/boosters/BonusButton.h"
#include "gameplay/boosters/BonusManager.h"
#include "gameplay/boosters/BuyProposalPanel.h"
#include "gameplay/input/SwipeControl.h"
#include "gameplay/score/ScoreManager.h"
#include "gameplay/score/ScoreRenderer.h"
#include "gameplay/score/StepManager.h"
#include "gameplay/score/TimeModeManager.h"
#include "interface/level/BuyExtraStepsPanel.h"
#include "interface/level/PauseMenu.h"
#include "interface/level/VictoryPanel.h"
#include "interface/shops/ShopBonusesPanel.h"
#include "scenes/effects/FlyingThings.h"
#include "scenes/level/BarLayout.h"
#include "scenes/level/BoardParts.h"
#include "scenes/level/LevelEffects.h"
#include "scenes/level/LevelHud.h"
#include "scenes/level/LevelScenery.h"
#include "scenes/panels/LevelPanels.h"
#include "scenes/supercats/SuperCatScreens.h"
#include "services/sessions/SetScreenName.h"

namespace purrlark {

void BuildLevelScene() {
    Object& services = Object::Create("SceneServices");
    services.Add<SerializeManager>();
    services.Add<LevelSceneBundleManager>();
    services.Add<SpritesManager>();
    services.Add<SetScreenName>();

    // The generator wakes and starts first of these: it reads the moves that the step manager starts from.
    Object& main = Object::Create("Level");
    // The fields of the generator are filled in further down, after Add has returned, so its
    // constructor cannot rely on templates, bar or panels.
    auto& generator = main.Add<LevelGenerator>();
    auto& scoreRenderer = main.Add<ScoreRenderer>();
    main.Add<ScoreManager>();
    main.Add<TimeModeManager>();
    main.Add<StepManager>();
    auto& swipeControl = main.Add<SwipeControl>();
    main.Add<BonusManager>().SwipeControl = swipeControl;

    AddLevelScenery();
    AddLevelEffects();
    BuildTileSystem(Object::Create("Tiles"));
    generator.templates = MakeBoardTemplates();
    generator.flyingMealPrefab = BuildFlyingMeal;
    generator.barSetup = BuildBar(scoreRenderer);
    // This needs the score, time and bonus components added above, and it fills BonusButtons,
    // which the loop at the end goes through.
    const LevelHud hud = AddLevelHud(main);
    generator.superCatAbilityButton = AddAbilityButton(hud.boosterRow);

    const LevelPanels panels = AddLevelPanels(main);
    generator.victoryPanel = panels.victoryPanel;
    generator.buyExtraStepsPanel = panels.buyExtraStepsPanel;
    hud.pauseButton.onClick.Wire(panels.pauseMenu, &PauseMenu::PauseGame);
    BonusManager& boosters = *main.Get<BonusManager>();
    boosters.BonusShopPanel = panels.bonusShop;
    // The buttons come from AddLevelHud and the panel from AddLevelPanels, so they can be joined
    // only once both have run. Before AddLevelHud there would be no booster buttons here to
    // connect.
    for (BonusButton* button : boosters.BonusButtons) {
        button->buyProposalPanel = panels.buyProposalPanel;
    }
}

} // namespace purrlark
