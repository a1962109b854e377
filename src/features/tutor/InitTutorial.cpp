/*
 * Pauses the level, puts up the prompt with the given number and notes when it appeared.
 * OnDisable() compares that moment with the time of closing and reports a prompt that was open too
 * briefly to be read.
 */
#include "features/tutor/InitTutorial.h"

#include "data/debug/DebugControlled.h"
#include "data/progress/SerializeManager.h"
#include "engine/core/Time.h"
#include "interface/level/PauseMenu.h"
#include "interface/panels/PanelControler.h"
#include "platform/analytics/Channels.h"
#include "services/backend/FirebaseSystem.h"

namespace purrlark {
namespace {

constexpr int FinishingPrompt = 17;
constexpr double ReadingSeconds = 2;

} // namespace

void InitTutorial::Initialize(int tutorialIndex) {
    PauseMenu::PauseGameWithoutOpenMenu();
    // The range is tested before the subscript. A number without a prompt undoes the pause at
    // once, or the level would stand still with nothing to close.
    if (tutorialIndex < 0 || tutorialIndex >= std::ssize(prompts) || !prompts[tutorialIndex]) {
        PauseMenu::ResumeGameWithoutOpenMenuStatic();
    } else {
        OpenPanel(object());
        // Walks a copy, because each removal changes the list.
        for (Object* previous : std::vector(placeForPrompt->Children())) {
            previous->DestroyNow();
        }
        Object::Instantiate(prompts[tutorialIndex], "Prompt", placeForPrompt);
    }
    // Real time, as the pause would hold back a clock that follows the game.
    startRealTime = Time::RealNow();
    currentTutorialIndex = tutorialIndex;

    if (DebugControlled::settings.enableD2DEvents) {
        // Steps are reported from 1: prompt 0 goes out as 1 and prompt 16 as 17, while prompt 17
        // is sent as the finish.
        D2DAnalytics::Tutorial(tutorialIndex == FinishingPrompt ? D2DAnalytics::TutorialFinished : tutorialIndex + 1);
    }
}

void InitTutorial::InitializeBar() {
    PauseMenu::ResumeGameWithoutOpenMenuStatic();
}

void InitTutorial::OnDisable() {
    // Two full seconds count as read; closing after 1.5 is reported to both services.
    if (Time::RealNow() - startRealTime >= ReadingSeconds) {
        return;
    }
    EngineAnalytics::CustomEvent(
        "FastTutorialSkip", {{"level_index", SerializeManager::levelIndex()}, {"tutorialIndex", currentTutorialIndex}});
    FirebaseSystem::LogIfEnabled(AnalyticsEventType::FastTutorialSkip,
                                 {AnalyticsParameters::TutorialIndexParameter(currentTutorialIndex)});
}

} // namespace purrlark
