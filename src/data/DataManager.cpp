/*
 * Loads the tuning record on waking, then on start reads the sound switches and fills in the
 * shared waits.
 */
#include "data/DataManager.h"

#include "data/Configurations.h"
#include "data/WaitInstructions.h"
#include "engine/storage/Preferences.h"

namespace purrlark {

bool DataManager::ReadSwitch(std::string_view key) {
    if (!Preferences::HasKey(key)) {
        Preferences::SetInt(key, 1);
    }
    // Any stored value other than 1 counts as off.
    return Preferences::GetInt(key) == 1;
}

void DataManager::ReadCommonSettingsFromJSON() {
    commonSettings = Configurations::GetCommonSettings();
}

void DataManager::Wake() {
    // Only the instance that wins the claim reads the file.
    if (ClaimPersistent()) {
        ReadCommonSettingsFromJSON();
    }
}

void DataManager::Start() {
    MusicOn = ReadSwitch("MusicOn");
    SoundOn = ReadSwitch("SoundOn");
    WaitInstructions::WaitDieAnimation = Seconds(commonSettings.waitTimeForMarkDie);
    WaitInstructions::WaitForChecking = Seconds(commonSettings.TimeBetweenCheckingForFallingMarks);
    // Raised last, so that listeners find the switches and waits already set.
    OnDataLoaded.Raise(*this);
}

} // namespace purrlark
