#pragma once

#include "engine/scene/Singleton.h"

namespace purrlark {

enum class ExtraMarkType;
enum class SimpleMarkType;

// TODO: only the interface so far.
class DailyTasksManager : public Singleton<DailyTasksManager> {
public:
    void RegisterMarks(SimpleMarkType) {}
    void RegisterExtraMarks(ExtraMarkType) {}
    void RegisterFeedCats() {}
    void RegisterStars(int /*lvlId*/, int /*starsCount*/) {}
    void RegisterFirstAttempt() {}
    void RegisterCatTap(int /*id*/) {}
    void CheckForButterfly() {}
    void CheckForFindObject(Object& /*spawnPoints*/, Object& /*catsAndObjects*/) {}
    void CheckForCatTap(Object& /*spawnPoints*/, Object& /*catsAndObjects*/) {}

    struct CatTapCount {
        int tapped;
        int aim;
    };

    /// Of the first cat-tap task among the current ones, if there is any.
    std::optional<CatTapCount> GetCatTapCount() const { return {}; }

private:
    void Wake() override { ClaimPersistent(); }
};

} // namespace purrlark
