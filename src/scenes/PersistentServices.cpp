/*
 * Builds the objects that stay for the whole run, with one service on each.
 * AddPersistentServices() does nothing when a DataManager exists; otherwise it clears the static
 * state of an earlier run and adds the services one by one through AddService(). Some of them are
 * then given settings or passed to a set-up function, both by way of the reference that
 * AddService() returns. The sequence of calls matters, so a moved line can change what a service
 * finds when it wakes.
 */
#include "scenes/PersistentServices.h"

#include "data/DataManager.h"
#include "data/behaviours/DenominationScript.h"
#include "data/behaviours/DragThresholdAdapter.h"
#include "data/debug/DebugControlled.h"
#include "data/loading/GameSetup.h"
#include "data/localization/LocalizationManager.h"
#include "data/progress/SerializeManager.h"
#include "data/progress/SerializeSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/storage/Settings.h"
#include "features/fridges/FridgeSystem.h"
#include "features/promo/ABTestSystem.h"
#include "features/promo/PromoManager.h"
#include "features/rewards/DailyRewardSystem.h"
#include "features/supercats/SuperCatSystem.h"
#include "features/tasks/DailyTasksManager.h"
#include "features/tutor/TutorCatSystem.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "features/unlocks/FeatureManager.h"
#include "gameplay/boosters/BonusManager.h"
#include "interface/map/CitySelecter.h"
#include "interface/online/ServiceScreens.h"
#include "interface/panels/PanelSystem.h"
#include "interface/rewards/RewardVisualizationSystem.h"
#include "interface/sound/SoundSystem.h"
#include "scenes/effects/FlyingThings.h"
#include "scenes/map/MapNotices.h"
#include "scenes/online/OnlineScreens.h"
#include "scenes/rewards/RewardScreens.h"
#include "scenes/supercats/SuperCatScreens.h"
#include "scenes/tasks/TaskObjects.h"
#include "scenes/tutorial/TutorialScreens.h"
#include "services/achievements/AchievementsSystem.h"
#include "services/ads/AdsSystem.h"
#include "services/analytics/AppMetricaAnalyticsSystem.h"
#include "services/backend/FacebookSystem.h"
#include "services/backend/FirebaseSystem.h"
#include "services/backend/GooglePlayServicesSystem.h"
#include "services/backend/ProgressSystem.h"
#include "services/economy/CoinsManager.h"
#include "services/economy/LifeController.h"
#include "services/sessions/SessionDataController.h"
#include "services/sync/AutoSynchronization.h"

namespace purrlark {
namespace {

// Gives the service a named object of its own, which Persist() keeps beyond the scene. The service
// is already constructed when the reference comes back, so its constructor cannot see settings
// that the caller assigns.
template <class Service>
Service& AddService(std::string name) {
    Object& object = Object::Create(std::move(name));
    object.Persist();
    return object.Add<Service>();
}

// Effects, the combo sequence and music each get an AudioSource on a child object of their own, so
// the volume of 0.45 applies to the music and leaves the other two as they start.
void AddSoundSystem() {
    constexpr float MusicVolume = 0.45f;
    auto& sound = AddService<SoundSystem>("SoundSystem");
    sound.settings = LoadSettings<SoundSettings>("SoundSettings");
    sound.FXSource = sound.object().AddChild("Effects").Add<AudioSource>();
    sound.ComboSequenceFxSource = sound.object().AddChild("ComboSequence").Add<AudioSource>();
    sound.musicSource = sound.object().AddChild("Music").Add<AudioSource>();
    sound.musicSource->SetVolume(MusicVolume);
}

/// The static owners of the saves outlive a run, and a run in the same process, such as a test's, must not start on
/// what the last one had read or left for the map.
void ForgetTheLastRun() {
    SerializeManager::Forget();
    CoinsManager::Forget();
    LifeController::Forget();
    BonusManager::Forget();
}

} // namespace

void AddPersistentServices() {
    // DataManager stands for the whole set: it is among the first to be added, so if it exists, an
    // earlier call has been here and nothing may be made twice.
    if (DataManager::instance) {
        return;
    }
    // Comes after the check, so that a repeated call leaves the running game's state alone, and
    // before the first service, so that none can find the old state.
    ForgetTheLastRun();

    // They wake in the order added, and everything after these three may rely on them.
    AddService<DebugControlled>("DebugControlled").Settings = LoadSettings<DebugSettings>("DebugSettings");
    AddService<DataManager>("DataManager");
    AddService<LocalizationManager>("LocalizationManager");

    AddService<GameSetup>("GameSetup");
    AddService<DragThresholdAdapter>("DragThresholdAdapter");
    AddService<DenominationScript>("DenominationScript");
    AddService<SerializeSystem>("SerializeSystem");
    AddService<CitySelecter>("CitySelecter");
    AddSoundSystem();
    AddService<PanelSystem>("PanelSystem");
    // The service is an argument, so it exists before its set-up function starts. The other SetUp
    // calls below work the same way.
    SetUpFlyingRewards(AddService<RewardVisualizationSystem>("RewardVisualizationSystem"));
    AddMiniHints();

    AddService<FirebaseSystem>("FirebaseSystem");
    AddService<AppMetricaAnalyticsSystem>("AppMetricaAnalyticsSystem");
    AddService<ProgressSystem>("ProgressSystem");
    AddService<AchievementsSystem>("AchievementsSystem");
    AddService<GooglePlayServicesSystem>("GooglePlayServicesSystem");
    AddService<FacebookSystem>("FacebookSystem");
    AddService<AutoSynchronization>("AutoSynchronization");
    AddService<AdsSystem>("AdsSystem");
    AddService<SessionDataController>("SessionDataController");
    SetUpServiceScreens(AddService<ServiceScreens>("ServiceScreens"));

    // These settings are made in code, while the others in this group are loaded by name with
    // LoadSettings().
    AddService<DailyTasksManager>("DailyTasksManager").settings = MakeDailyTaskSettings();
    // The spelling "Feautures" is part of the name that the settings are looked up by, so changing
    // it here alone would ask for a different name.
    AddService<FeatureManager>("FeatureManager").settings = LoadSettings<FeauturesSettings>("FeauturesSettings");
    SetUpSuperCats(AddService<SuperCatSystem>("SuperCatSystem"));
    AddService<DailyRewardSystem>("DailyRewardSystem").settings =
        LoadSettings<DailyRewardSettings>("DailyRewardSettings");
    SetUpFridges(AddService<FridgeSystem>("FridgeSystem"));
    AddService<LocalOffers>("LocalOffers");
    AddService<ABTestSystem>("ABTestSystem").settings = LoadSettings<ABTestSettings>("ABTestSettings");
    SetUpTutorCats(AddService<TutorCatSystem>("TutorCatSystem"));
    SetUpInteractiveTutorial(AddService<InteractiveTutorialSystem>("InteractiveTutorialSystem"));
}

} // namespace purrlark
