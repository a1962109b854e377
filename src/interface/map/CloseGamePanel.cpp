/*
 * Watches for the back key on every update and opens the panel only during a tutorial; the quit
 * itself is a separate request, through CloseApplication().
 */
#include "interface/map/CloseGamePanel.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "interface/panels/PanelControler.h"

namespace purrlark {

void CloseGamePanel::Update() {
    if (Input::BackReleased() && InteractiveTutorialSystem::instance->isTutorialNow()) {
        OpenPanel(*panel);
    }
}

void CloseGamePanel::CloseApplication() {
    Application::RequestQuit();
}

} // namespace purrlark
