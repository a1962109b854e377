#include "features/tutor/TutorCatSystem.h"

#include "data/Configurations.h"
#include "data/progress/SerializeManager.h"
#include "features/supercats/SuperCatSystem.h"
#include "features/tutor/TutorCatPanel.h"
#include "services/backend/ProgressSystem.h"

namespace purrlark {
namespace {

int NewestMainLevel() {
    int level = ProgressFile::MainLevelCount;
    while (level > 0 && !SerializeManager::LevelIsOpen(level)) {
        --level;
    }
    return level;
}

} // namespace

void TutorCatSystem::Start() {
    ReadHistory();
    ProgressSystem::OnProgressReplaced.Add(this, &TutorCatSystem::ReadHistory);
}

void TutorCatSystem::ReadHistory() {
    history = Configurations::GetTutorCatHistory();
}

void TutorCatSystem::ShowTutorialByIndex(int index, std::function<void()> actionOnComplete) {
    panel->Initialize(settings.elements.at(index), std::move(actionOnComplete));
}

void TutorCatSystem::ShowStartCityTutorial(City city, std::function<void()> actionOnComplete) {
    const auto greeting = std::ranges::find_if(settings.elements, [city](const TutorCatElement& element) {
        return element.levelIndex == TutorCatElement::NoLevel && element.cityForImage == city;
    });
    if (greeting != settings.elements.end()) {
        panel->Initialize(*greeting, std::move(actionOnComplete));
    }
}

void TutorCatSystem::CheckForLevelIndexTutoiral(int lastOpenedLevelIndex) {
    // The bonus city may open before the map does, and must not cost the player a cat that is only ever given.
    const bool isBonusLevel = lastOpenedLevelIndex >= ProgressFile::FirstBonusLevel;
    const TutorCatElement* message = settings.GetElementForIndex(lastOpenedLevelIndex);
    if (message == nullptr && isBonusLevel) {
        message = settings.GetElementForIndex(NewestMainLevel());
    }
    if (message == nullptr || history.TutorialHasSeen(message->textLocalizationIds.front())) {
        return;
    }

    const auto record = [this, message] { history.Add(message->textLocalizationIds.front()); };
    if (message->HasGift()) {
        // Only as the gift is taken: a player who quits first is offered it again.
        panel->Initialize(*message, record);
    } else {
        panel->Initialize(*message, {});
        record();
    }
}

Sprite TutorCatSystem::GetTutorCatByCity(City city) {
    return SuperCatSystem::GetSuperCatSprite(static_cast<SuperCatType>(ToIndex(city) + 1));
}

Sprite TutorCatSystem::GetTutorCatLark() {
    return SuperCatSystem::GetPurrlarkSprite();
}

} // namespace purrlark
