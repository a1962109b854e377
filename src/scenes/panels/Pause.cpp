/*
 * Builds the pause panel and the panel that asks before a life is lost. The pause panel's buttons
 * either open another panel over it, close it, or hand over to the PauseMenu, which holds the
 * logic for restarting and quitting. The lose-life panel gets its parts and its PauseMenu here,
 * while its links to other panels are set after it is returned.
 */
#include "scenes/panels/Pause.h"

#include "features/tutorial/HideIfInteractiveTutorialEnabled.h"
#include "gameplay/boosters/BonusManager.h"
#include "interface/counters/InfinityModeChecker.h"
#include "interface/level/LoseLifePanel.h"
#include "interface/level/PauseMenu.h"
#include "scenes/kit/Panel.h"
#include "scenes/panels/Switches.h"
#include "scenes/tutorial/TutorialScreens.h"

namespace purrlark {

Object& AddPausePanel(Object& canvas, PauseMenu& pauseMenu, PanelControler& help, PanelControler& shop) {
    const Panel panel =
        AddPanel(canvas, "PausePanel", {.heading = "pause.heading", .size = {920, 1300}, .ribbon = Ribbon::Blue});
    AddMascot(panel.body, "pause", {0, 160}, 0.88f);

    // The well is a plain backdrop: the row is not its child, so the two have to be moved
    // together.
    AddPicture(panel.body, "ui/well", {0, 20}, {800, 190});
    Object& row = AddRow(panel.body, "Tools", {0, 18}, 12);
    AddRoundSwitch(row, "PauseSound", Switch::Sound);
    AddRoundSwitch(row, "PauseMusic", Switch::Music);
    Button& helpButton = AddRoundButton(row, "PauseHelp", "icons/help", {});
    // The help is marked as temporarily exclusive before it is opened, so the mark is already
    // there when Open runs.
    helpButton.onClick.Wire(help, &PanelControler::SetTemporarilyExclusive).Wire(help, &PanelControler::Open);
    OpensPictureTutorials(AddRoundButton(row, "PauseTips", "icons/book", {}), panel.root);
    Button& shopButton = AddRoundButton(row, "PauseShop", "icons/shop", {}, Tone::Orange);
    shopButton.object().Add<HideableButton>();
    shopButton.object().Add<HideIfInteractiveTutorialEnabled>();
    // The mark goes onto the shop's panel, but the opening goes through BonusManager. The panel
    // passed in therefore has to be the one that OpenBonusShop shows.
    shopButton.onClick.Wire(shop, &PanelControler::SetTemporarilyExclusive).Wire([] {
        BonusManager::OpenBonusShop(0);
    });

    Button& resume = AddButton(panel.body, "Resume", "pause.resume", {0, -190}, Tone::Green, {620, 160}, "icons/play");
    // This button just closes the panel. The level goes on through the onClosing handler that
    // ResumeAfter adds in LevelPanels.cpp, and so not while another panel of that group is open.
    Closes(resume, panel.root);
    Pulse(resume.object());
    AddButton(panel.body, "Restart", "pause.restart", {0, -352}, Tone::Orange, {620, 134}, "icons/restart")
        .onClick.Wire(pauseMenu, &PauseMenu::RestartChecking);
    AddButton(panel.body, "Quit", "pause.quit", {0, -500}, Tone::Blue, {620, 134}, "icons/home")
        .onClick.Wire(pauseMenu, &PauseMenu::QuitChecking);
    return panel.root;
}

LoseLifePanel& AddLoseLifePanel(Object& canvas, PauseMenu& pauseMenu) {
    const Panel panel = AddPanel(canvas, "LoseLifePanel",
                                 {.heading = "lose_life.heading", .size = {900, 920}, .hasCloseButton = false});
    AddMascot(panel.body, "goodbye", {-150, -60}, 0.72f);
    Image& heart = AddIcon(panel.body, "icons/heart_broken", {190, 140}, 230);
    Bob(heart.object());
    Object& loss = AddText(heart.object(), "Loss", "-1", {70, -90}, {140, 100}, TextStyles::Label.Sized(84)).object();
    // The text for infinity mode is a child of the one it stands in for, at the same size, so both
    // keep the same centre and bob with the heart.
    loss.Add<InfinityModeChecker>().infText = AddText(loss, "NoLoss", "∞", {}, {140, 100}, TextStyles::Label.Sized(84));
    Object& question = AddLabel(panel.body, "lose_life.question", {0, -155}, {760, 130}).object();
    // The question has a second wording for the same mode, since no life is at stake then.
    question.Add<InfinityModeChecker>().infText = AddLabel(question, "lose_life.free", {}, {760, 130});

    auto& loseLife = panel.root.Add<LoseLifePanel>();
    loseLife.pauseMenu = pauseMenu;
    loseLife.panelControler = panel.controler;
    // The answers get no handler here. The component holds both buttons, and what they do depends
    // on whether the player is restarting, quitting or giving up.
    loseLife.okButton = AddButton(panel.body, "LoseLifeOk", "lose_life.ok", {-195, -320}, Tone::Red, {370, 140});
    loseLife.noButton = AddButton(panel.body, "LoseLifeNo", "lose_life.no", {195, -320}, Tone::Green, {370, 140});
    return loseLife;
}

} // namespace purrlark
