/*
 * Runs one level button on the map: it finds its child widgets, shows number, stars and icon from
 * the saved progress, and leads a click through the pre-level panel into the level. A click
 * records this button as the last one clicked and rebinds the shared play button, so that pressing
 * play reaches LoadLevel of this level. LoadLevel then either offers lives or hands the level's
 * data to MainMenu and changes the scene. CheckActive writes through the widgets that Start looks
 * up, so it can only run after those lookups.
 */
#include "interface/map/MapLevel.h"

#include "data/debug/DebugControlled.h"
#include "data/progress/SerializeManager.h"
#include "data/types/BonusType.h"
#include "data/utilities/ListExtensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/rewards/DailyReward.h"
#include "features/tutorial/InteractiveTutorialElement.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "gameplay/boosters/BuyProposalPanel.h"
#include "interface/map/ButtonAnimationManager.h"
#include "interface/map/MainMenu.h"
#include "interface/map/MapPositionHistory.h"
#include "interface/map/MapReferences.h"
#include "interface/map/PinchZoom.h"
#include "interface/panels/PanelControler.h"
#include "interface/prelevel/PreLevelPanel.h"
#include "interface/sound/SoundSystem.h"
#include "services/analytics/AppMetricaAnalyticsSystem.h"
#include "services/backend/FirebaseSystem.h"
#include "services/economy/LifeController.h"

namespace purrlark {

void MapLevel::Start() {
    selfButton = object().Get<Button>();
    levelIndexText = object().FindChild("LevelIndexText")->Get<Text>();
    selfImage = object().FindChild("SpriteLevel")->Get<Image>();
    // The children are numbered from 1, so index 0 holds "Star1" and index 2 holds "Star3".
    // CheckActive relies on this order to light the stars from the first on.
    for (std::size_t i = 0; i < mapLevelStars.size(); ++i) {
        mapLevelStars[i] = object().FindChild("Star" + std::to_string(i + 1))->Get<Image>();
    }

    selfButton->onClick.Add(this, &MapLevel::OnMapLevelClick);
    selfButton->onClick.Add(this, [] { OpenPanel(*MapReferences::instance->preLevelPanel); });
    for (ButtonAnimationManager* group : MapReferences::instance->buttonToControlNotOpened) {
        selfButton->onClick.Add(group, &ButtonAnimationManager::ChangeStateIfShowState);
    }

    // The id is chosen here at the start, and CheckActive does not renew it when the progress
    // moves on.
    interactiveTutorialElement->id =
        levelIndex == SerializeManager::GetLastOpenedIndex() ? "lastOpenedLevelButton" : "";
    if (!isActive) {
        CheckActive();
    }
}

bool MapLevel::IsOpen() const {
    // The way into the bonus city is always open. Storing that would make it the last opened level, which opens
    // every feature of the game. So is the very first level, whatever a damaged save says.
    const DebugSettings& debug = DebugControlled::settings;
    // The tests stop at the first that holds, so level 1 and the first bonus level never reach the
    // saved progress. The debug list opens a level only while testLevelOn is set.
    return levelIndex == 1 || levelIndex == ProgressFile::FirstBonusLevel ||
           SerializeManager::LevelIsOpen(levelIndex) ||
           (debug.testLevelOn && Contains(debug.testLevelIndexes, levelIndex));
}

bool MapLevel::IsCompleted() const {
    return SerializeManager::ContainsHistory(levelIndex, true);
}

void MapLevel::CheckActive() {
    // An index from FirstBonusLevel on keeps only its last two digits, so 1007 shows as 7.
    levelIndexText->text = std::to_string(ShownLevelNumber(levelIndex));
    // Once true, the flag stays true and IsOpen is not asked again. It has to be settled before
    // the icon and the button below use it.
    isActive = isActive || IsOpen();
    int starsLeft = SerializeManager::GetStarsCountFromHistory(levelIndex);
    // Counts down one per star: with two stars the tests are 2 > 0, 1 > 0 and 0 > 0, which light
    // the first two and leave the third dark.
    for (Image* star : mapLevelStars) {
        star->SetEnabled(starsLeft-- > 0);
    }
    selfImage->sprite = MapReferences::instance->mapLevelIconSettings.GetIcon(mode, isActive, IsCompleted());
    selfButton->interactable = isActive;
}

void MapLevel::OnMapLevelClick() {
    MapReferences& references = *MapReferences::instance;
    references.preLevelPanelComponent->Initialize(*this);
    // MapPositionHistory reads this when the level starts, to store the place that centres this
    // button.
    references.lastLevelRectTransform = object();
    // All level buttons share this play button. Without the clearing, a press would also start the
    // levels that were clicked before.
    references.playButton->onClick.Clear();
    references.playButton->onClick.Add(this, &MapLevel::LoadLevel);
}

void MapLevel::LoadLevel() {
    // Leaves before anything is reported, stored or handed over, so an attempt without lives does
    // not count as a start.
    if (LifeController::LifesCount() == 0) {
        MapReferences::instance->buyProposalPanel->Initialize(RewardType::RestoreLifes, BonusType::None);
        ClosePanel(*MapReferences::instance->preLevelPanel);
        return;
    }
    ReportStart();
    SoundSystem::instance->StopMusic();
    SoundSystem::instance->PlaySoundUnscaled(Sound::OpenLevel);
    // This reads the map's references, which go with the scene, so it has to come before the load.
    MapPositionHistory::SaveLastMapPosition();
    MainMenu::SetLevelIndexes(levelIndex, nextLevels, isFinal, IsBonusCityLevel);
    MainMenu::LoadScene("LevelLoading");
}

void MapLevel::ReportStart() const {
    InteractiveTutorialSystem::GlobalEvents.Raise(GlobalEventType::LevelStartedFromPreLevelPanel);
    // The two reports have separate switches. This one is sent only for a level that was completed
    // before, the one below for every start.
    if (DebugControlled::settings.enableLogEvents && IsCompleted()) {
        FirebaseSystem::instance->LogEvent(
            AnalyticsEventType::StartCompletedLevel,
            AnalyticsParameters::StartCompletedLevelParameter(levelIndex, SerializeManager::GetLastOpenedIndex()));
    }
    if (DebugControlled::settings.enableAppMetricaEvents) {
        AppMetricaAnalyticsSystem::instance->SendStartLevelAppMetricaEvent(levelIndex);
    }
}

void MapLevel::ButtonClickSound() {
    if (isActive) {
        MainMenu::ButtonClickSound();
    }
}

void MapLevel::AutoSize(const Curve& curve) {
    // With a zoom range of 1 to 2, a zoom of 1.5 is 0.5 of the way, and the curve's value at 0.5
    // becomes the button's scale. The range is the static copy that PinchZoom makes on waking.
    const float zoom = MapReferences::instance->MapScalerTransform->Scale().x;
    object().SetScale(curve.Evaluate(InverseLerp(PinchZoom::MinScale, PinchZoom::MaxScale, zoom)));
}

} // namespace purrlark
