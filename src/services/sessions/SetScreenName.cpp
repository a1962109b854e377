/*
 * On start, gives the current scene's name to the backend analytics and the crash reporter, and
 * sends AppMetrica its scene event only where the debug settings enable that.
 */
#include "services/sessions/SetScreenName.h"

#include "data/debug/DebugControlled.h"
#include "engine/scene/Scenes.h"
#include "platform/analytics/Channels.h"
#include "services/analytics/AppMetricaAnalyticsSystem.h"

namespace purrlark {

void SetScreenName::Start() {
    BackendAnalytics::SetCurrentScreen(Scenes::CurrentName());
    CrashReporter::SetKey("sceneName", Scenes::CurrentName());
    if (DebugControlled::settings.enableAppMetricaEvents) {
        AppMetricaAnalyticsSystem::instance->SendSceneOpenAppMetricaEvent(sendSpecialEventMode);
    }
}

} // namespace purrlark
