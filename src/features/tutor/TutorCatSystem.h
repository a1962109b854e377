#pragma once

#include <functional>

#include "data/types/City.h"
#include "engine/scene/Singleton.h"

namespace purrlark {

// TODO: only the interface so far.
class TutorCatSystem : public Singleton<TutorCatSystem> {
public:
    void ShowTutorialByIndex(int /*index*/, std::function<void()> actionOnComplete) { actionOnComplete(); }
    void ShowStartCityTutorial(City, std::function<void()> /*actionOnComplete*/) {}
    void CheckForLevelIndexTutoiral(int /*lastOpenedLevelIndex*/) {}

private:
    void Wake() override { ClaimPersistent(); }
};

} // namespace purrlark
