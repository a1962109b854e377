/*
 * Keeps a switch's state, picture, stored preference and effect together. Waking and flipping both
 * go through SetStateSprite, which always applies the state but stores it only after a flip.
 */
#include "interface/settings/FlagButton.h"

#include "data/debug/DebugControlled.h"
#include "data/debug/Exceptions.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "interface/sound/SoundSystem.h"
#include "services/backend/FirebaseSystem.h"
#include "services/sync/AutoSynchronization.h"

namespace purrlark {

void FlagButton::Wake() {
    // Fails early, as reading or writing would otherwise use an empty key.
    if ((writeInPrefs || readFromPrefs) && PrefsName.empty()) {
        throw NotProperInputDataException("Имя переменной конфигурации не задано, но установлен флаг записи/чтения!");
    }
    // Inactive children are searched too, and the last one with that name wins.
    for (Image* image : object().GetAllInChildren<Image>(true)) {
        if (image->object().name == "Sprite") {
            spriteRenderer = image;
        }
    }
    if (readFromPrefs) {
        // Only a stored 1 means on; without a stored value the default decides.
        isOn = Preferences::GetInt(PrefsName, defaultValue ? 1 : 0) == 1;
        // Applies the saved state without writing it back or logging an event.
        SetStateSprite(false);
    }
}

void FlagButton::ChangeState() {
    isOn = !isOn;
    SetStateSprite(true);
}

void FlagButton::SetStateSprite(bool rewrite) {
    spriteRenderer->sprite = isOn ? SpriteOn : SpriteOff;
    if (rewrite && writeInPrefs) {
        Store();
    }
    Apply();
}

void FlagButton::Store() const {
    const int value = isOn ? 1 : 0;
    // Events are sent only from here, so a switch that does not write its preference logs none.
    if (DebugControlled::settings.enableLogEvents && eventType != AnalyticsEventType::None) {
        FirebaseSystem::instance->LogEvent(eventType, {{AnalyticsParameters::ParameterValue, value}});
    }
    Preferences::SetInt(PrefsName, value);
}

void FlagButton::Apply() const {
    if (PrefsName == SoundSystem::SoundOnKey) {
        SoundSystem::instance->SetSoundOn(isOn);
    } else if (PrefsName == SoundSystem::MusicOnKey) {
        SoundSystem::instance->SetMusicOn(isOn);
    } else if (PrefsName == "IsAutoSynchActive") {
        AutoSynchronization::instance->AutoSyncSettings.IsActive = isOn;
    }
}

} // namespace purrlark
