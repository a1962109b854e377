/*
 * Builds the sign-in scene: it adds the persistent services first, then gives AuthorizationScene
 * the title screen's slider, a limit of six seconds for the connection and a yes-or-no panel for
 * when that runs out.
 */
#include "engine/ui/Slider.h"
#include "interface/panels/YesNoPanel.h"
#include "scenes/PersistentServices.h"
#include "scenes/kit/Panel.h"
#include "scenes/loading/LoadingScreen.h"
#include "scenes/online/OnlineScreens.h"
#include "services/sessions/SessionController.h"
#include "services/sessions/SetScreenName.h"
#include "services/sync/AuthorizationScene.h"

namespace purrlark {

void BuildFirstScene() {
    AddPersistentServices();

    Object& canvas = Canvas::Create("SignIn", CanvasOrder::Hud);
    auto& scene = canvas.Add<AuthorizationScene>();
    scene.connectionTimeoutInSec = 6;
    scene.loadingSlider = AddTitleScreen(canvas);
    scene.timeoutPanel = AddYesNoPanel(canvas, "TimeoutPanel", "sign_in.slow", "sign_in.go_on", "cloud");

    canvas.Add<SessionController>();
    canvas.Add<SetScreenName>();
}

} // namespace purrlark
