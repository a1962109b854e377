#pragma once

#include <functional>

#include "engine/scene/Singleton.h"
#include "features/tutor/TutorCatHistory.h"
#include "features/tutor/TutorCatSettings.h"

namespace purrlark {

class TutorCatPanel;

/// Decides what the tutor cats say, and when. A new message takes the place of one that is still open.
class TutorCatSystem : public Singleton<TutorCatSystem> {
public:
    Ref<TutorCatPanel> panel;
    TutorCatSettings settings;

    /// These two show their message however often they are asked. The action, if any, follows its last page.
    void ShowTutorialByIndex(int index, std::function<void()> actionOnComplete);
    void ShowStartCityTutorial(City city, std::function<void()> actionOnComplete);
    /// Shows that level's message, if it has one that the player has not seen.
    void CheckForLevelIndexTutoiral(int lastOpenedLevelIndex);

    static Sprite GetTutorCatByCity(City city);
    static Sprite GetTutorCatLark();

private:
    void Wake() override { ClaimPersistent(); }
    void Start() override;
    void ReadHistory();

    TutorCatHistory history;
};

} // namespace purrlark
