/*
 * Chooses a tutor cat's message by position, city or newest level and opens it in the one panel.
 * Only the choice by level consults the history, which is read at the start and again whenever
 * progress is replaced.
 */
#include "features/tutor/TutorCatSystem.h"

#include "data/Configurations.h"
#include "features/supercats/SuperCatSystem.h"
#include "features/tutor/TutorCatPanel.h"
#include "services/backend/ProgressSystem.h"

namespace purrlark {

void TutorCatSystem::Start() {
    ReadHistory();
    ProgressSystem::OnProgressReplaced.Add(this, &TutorCatSystem::ReadHistory);
}

void TutorCatSystem::ReadHistory() {
    history = Configurations::GetTutorCatHistory();
}

void TutorCatSystem::ShowTutorialByIndex(int index, std::function<void()> actionOnComplete) {
    // A position outside the list makes at() throw.
    panel->Initialize(settings.elements.at(index), std::move(actionOnComplete));
}

void TutorCatSystem::ShowStartCityTutorial(City city, std::function<void()> actionOnComplete) {
    const auto greeting = std::ranges::find_if(settings.elements, [city](const TutorCatElement& element) {
        return element.levelIndex == TutorCatElement::NoLevel && element.cityForImage == city;
    });
    // A city without a greeting opens nothing, and the action is then not called.
    if (greeting != settings.elements.end()) {
        panel->Initialize(*greeting, std::move(actionOnComplete));
    }
}

void TutorCatSystem::CheckForLevelIndexTutoiral(int lastOpenedLevelIndex) {
    const TutorCatElement* message = settings.GetElementForIndex(lastOpenedLevelIndex);
    // The first page's id is the key in the history; front() relies on each message having a page.
    if (message == nullptr || history.TutorialHasSeen(message->textLocalizationIds.front())) {
        return;
    }

    const auto record = [this, message] { history.Add(message->textLocalizationIds.front()); };
    if (message->HasGift()) {
        // Only as the gift is taken: a player who quits first is offered it again.
        panel->Initialize(*message, record);
    } else {
        // Without a gift, opening the message is enough to record it.
        panel->Initialize(*message, {});
        record();
    }
}

Sprite TutorCatSystem::GetTutorCatByCity(City city) {
    // Super cat types run one ahead of the cities: index 0 gives type 1.
    return SuperCatSystem::GetSuperCatSprite(static_cast<SuperCatType>(ToIndex(city) + 1));
}

Sprite TutorCatSystem::GetTutorCatLark() {
    return SuperCatSystem::GetPurrlarkSprite();
}

} // namespace purrlark
