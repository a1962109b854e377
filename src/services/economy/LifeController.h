#pragma once

#include "data/settings/ConsumableItemSettings.h"
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace purrlark {

class DeltaTimeText;
class Object;

/// The player's lives. Their state is static and stored in the preferences; a scene's component reloads it and names
/// that scene's countdown. Lives come back by the wall clock, but only when CheckingForRestore() looks.
class LifeController : public Component {
public:
    static constexpr int InfiniteModeHours = 2;

    static inline Event<> OnLifesChanged;
    /// How far the next life, or the infinite mode, had got at the latest check.
    static inline TimeSpan DeltaTime;
    static inline int minutesToRestore = 30;
    static inline int costToRestoreAllLifes = 0;

    static int LifesCount();
    static int lifesMaximum();
    static bool InfiniteMode();

    static void LoadDataFromPlayerPrefs();
    /// For a new run: the lives are read again when next asked.
    static void Forget() { wasInitialized = false; }
    static void CheckingForRestore();

    /// Never beyond the maximum.
    static void Increment(int value = 1);
    /// Whether a life was taken: none is in infinite mode or at zero. With the flag, the first life lost from a full
    /// stock starts the clock for its return.
    static bool Decrement(bool setLastLifesUpdateTime);
    static void ResetLifesStatic();
    /// Switching on refills the lives and starts the hours anew.
    static void SetInfiniteMode(bool value);
    /// Buys a full stock; false when the goldfish do not suffice.
    static bool TryToRestoreLifesStatic();

    int MinutesToRestore = 30;
    Ref<Object> restoreLifesPanel;
    /// May be empty.
    Ref<DeltaTimeText> TimerText;
    ConsumableItemSettings lifeRestoreItem;

    void DecrementNotStatic(bool setLastLifesUpdateTime) { Decrement(setLastLifesUpdateTime); }
    void ResetLifes() { ResetLifesStatic(); }
    void TryToRestoreLifes() { TryToRestoreLifesStatic(); }

private:
    void Wake() override;

    static void EnsureLoaded();
    static void StoreCount(int count);

    static inline int lifesCount = 0;
    static inline int maximum = 0;
    static inline bool infiniteMode = false;
    static inline bool wasInitialized = false;
    static inline Ref<DeltaTimeText> timerText;
};

} // namespace purrlark
