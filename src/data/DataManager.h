#pragma once

#include "data/settings/CommonSettings.h"
#include "engine/scene/Event.h"
#include "engine/scene/Singleton.h"

namespace purrlark {

/// Holds the tuning record and a few values of the running game. Persistent; it wakes before all that reads it.
class DataManager : public Singleton<DataManager> {
public:
    static inline Event<DataManager&> OnDataLoaded;

    /// The side of a board cell, in world units.
    float rowSize = 0.575f;
    Vec2 tableCenterPosition;
    /// Whoever flips one of these switches also stores it.
    bool MusicOn = false;
    bool SoundOn = false;
    /// The height at which new pieces appear. The board builder sets it.
    float SpawnPositionY = 0;
    CommonSettings commonSettings;
    /// A level that could not be opened, and so cost nothing, until the map has said so; 0 for none.
    int refusedLevelIndex = 0;

    /// Whether the preference of that key is 1. A missing one is stored as on.
    static bool ReadSwitch(std::string_view key);

    void ReadCommonSettingsFromJSON();

private:
    void Wake() override;
    void Start() override;
};

} // namespace purrlark
