/*
 * Chooses the offer for the map's button. When the remote config fetch ends or the game resumes, a
 * routine waits for a clear map, gets the time and weighs the local offers against the remote one.
 * The winner goes to PromoButton, and a local winner is also recorded in the history and watched
 * until it is used or expires. The offers live in the persistent LocalOffers, so their state
 * survives a change of scene.
 */
#include "features/promo/PromoManager.h"

#include "data/Configurations.h"
#include "data/debug/DebugControlled.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Settings.h"
#include "features/promo/PromoButton.h"
#include "interface/map/CitySelecter.h"
#include "interface/map/MapPrompts.h"
#include "services/analytics/AppMetricaAnalyticsSystem.h"
#include "services/backend/FirebaseSystem.h"
#include "services/backend/ProgressSystem.h"
#include "services/backend/ServerTime.h"

namespace purrlark {
namespace {

constexpr std::string_view LastOnlineKey = LocalPromoSettings::LastOnlineKey;

bool IsCandidate(LocalPromoSettings& offer) {
    // Once active, an offer is judged by its finish alone, so a player who passes its level limit
    // does not lose it halfway.
    return !offer.IsUsedOrExpired && (offer.IsActive ? offer.IsNotExpire() : offer.AllConditionsIsTrue());
}

} // namespace

void LocalOffers::Wake() {
    if (!ClaimPersistent()) {
        return;
    }
    const auto catalog = LoadSettings<LocalPromoCatalog>("LocalPromoSettings");
    testingDebugPromo = catalog.testingDebugPromo;
    for (const LocalPromoSettings& offer : catalog.localPromoSettings) {
        // Shared, so that the button, the watching routine and the selection see the same flags.
        offers.push_back(std::make_shared<LocalPromoSettings>(offer));
    }
}

// LocalOffers must have woken before this is constructed.
PromoManager::PromoManager()
    : testingDebugPromo(LocalOffers::instance->testingDebugPromo), localPromoSettings(LocalOffers::instance->offers) {}

void PromoManager::Start() {
    // Gives the offline-days condition a date to measure from on the first run.
    if (!Preferences::GetDate(LastOnlineKey)) {
        Preferences::SetDate(LastOnlineKey, Clock::Now());
    }
    if (!Preferences::HasKey(LocalPromoSettings::BuyerTypeKey)) {
        Preferences::SetString(LocalPromoSettings::BuyerTypeKey, EnumName(LocalPromoSettings::BuyerType::NotPaying));
    }
    ReadHistory();
    ProgressSystem::OnProgressReplaced.Add(this, [this] {
        DeactivatePromoButton();
        ReadHistory();
    });

    FirebaseSystem& backend = *FirebaseSystem::instance;
    backend.OnRemoteConfigFetched.Add(this, &PromoManager::CheckForPromoButtonActivation);
    backend.OnRemoteConfigFailedOrCanceled.Add(this, &PromoManager::CheckForPromoButtonActivation);
    // The fetch may have ended before the listeners above were added, and its event would then be
    // missed.
    if (backend.RemoteConfigFetchTryWasEnded) {
        CheckForPromoButtonActivation();
    }
}

void PromoManager::ReadHistory() {
    promoHistory = Configurations::GetPromoHistory();
    for (const LocalOffer& offer : localPromoSettings) {
        // Offers without an entry in the new history must not keep the state of the old one.
        offer->ResetDynamicParameters();
        if (const LocalPromoContainer* entry = promoHistory.Get(offer->PromoName)) {
            offer->SetDynamicVariablesFromContainer(*entry);
            // An active offer skips AllConditionsIsTrue, which would otherwise fill `Content`.
            offer->CalculateContent();
        }
    }
}

void PromoManager::SaveToHistory(const LocalPromoSettings& localPromoSetting) {
    promoHistory.AddOrReplace(localPromoSetting.ToContainer());
}

void PromoManager::CheckForPromoButtonActivation() {
    if (CitySelecter::instance->CurrentCity() != City::BonusCity) {
        // Both events and a resume can ask for a check; the newest replaces one still waiting.
        check.Stop();
        check = StartRoutine(GetTimeAndActivatePromoButton());
    }
}

Routine PromoManager::GetTimeAndActivatePromoButton() {
    co_await WaitForClearMap();
    const Container<std::optional<DateTime>> serverTime;
    // Fetched after the wait, so that time spent in prompts does not make it stale.
    co_await ServerTime::Fetch(serverTime);
    TryActivatePromoButton(serverTime.Value().value_or(Clock::Now()), serverTime.Value().has_value());
}

void PromoManager::TryActivatePromoButton(DateTime nowTime, bool isConnected) {
    const auto remote = std::make_shared<PromoSettings>();
    if (isConnected) {
        remote->GetFromRemote();
        remote->SetDateTime(nowTime);
    }
    const bool canActivateGlobalPromo = remote->IsDebug == testingDebugPromo;
    // Selection may expire offers by `NowDateTime`, so every offer needs the new time first.
    for (const LocalOffer& offer : localPromoSettings) {
        offer->SetDateTime(nowTime);
    }

    if (const LocalOffer local = GetPromoWithMaxWeight(*remote, canActivateGlobalPromo)) {
        Activate(local);
    } else if (canActivateGlobalPromo && remote->AllConditionsIsTrue()) {
        // Otherwise the routine watching an earlier local offer could hide the remote offer's
        // button.
        watch.Stop();
        promoButton->Initialize(remote);
    }
}

PromoManager::LocalOffer PromoManager::GetPromoWithMaxWeight(const PromoSettings& globalPromoSettings,
                                                             bool canActivateGlobalPromo) const {
    LocalOffer best;
    for (const LocalOffer& offer : localPromoSettings) {
        // The candidate test stands first so that it runs for lighter offers too, and deactivates
        // those that have run out.
        if (IsCandidate(*offer) && (!best || offer->Weight > best->Weight)) {
            best = offer;
        }
    }
    // With local candidates of 10 and 30, a remote weight of 20 leaves the local 30 chosen, while
    // 30 or more yields null and gives way to the remote offer.
    if (!best || !canActivateGlobalPromo || globalPromoSettings.Weight < best->Weight) {
        return best;
    }
    if (globalPromoSettings.Weight == best->Weight) {
        Log::Warning(
            "RemoteConfig: current_promo_weight: {} is also the weight of the offer {}; the remote offer goes "
            "first",
            best->Weight, best->PromoName);
    }
    return nullptr;
}

PromoManager::LocalOffer PromoManager::GetLocalPromoByName(std::string_view promoName) const {
    const auto found = std::ranges::find(localPromoSettings, promoName, &LocalPromoSettings::PromoName);
    return found != localPromoSettings.end() ? *found : nullptr;
}

void PromoManager::Activate(const LocalOffer& offer) {
    // Set before the button is initialized, because that may already save this offer.
    offer->IsActive = true;
    // Looked up before initializing the button, which can append this offer to the history and so
    // make the last name its own.
    const LocalOffer previous = GetLocalPromoByName(promoHistory.GetLastPromoName());
    if (previous && previous->IsActive && previous != offer) {
        previous->IsActive = false;
        SaveToHistory(*previous);
    }
    promoButton->Initialize(offer);
    if (DebugControlled::settings.enableAppMetricaEvents) {
        AppMetricaAnalyticsSystem::instance->SendLocalPromoIsActiveEvent(offer->PromoName);
    }
    // Saves again, because initializing the button may have set WasSeen.
    SaveToHistory(*offer);
    watch.Stop();
    watch = StartRoutine(HideButtonWhenUsed(offer));
}

// Takes the pointer by value, so the suspended routine keeps the offer alive.
Routine PromoManager::HideButtonWhenUsed(LocalOffer offer) {
    while (!offer->IsUsedOrExpired) {
        co_await NextFrame();
    }
    DeactivatePromoButton();
}

void PromoManager::DeactivatePromoButton() {
    promoButton->Deactivate();
}

void PromoManager::OnApplicationPause(bool isPaused) {
    if (isPaused) {
        DeactivatePromoButton();
        // Now is stored in case the game is ended while paused, and the earlier date is remembered
        // for the return.
        previousOnlineDate = Preferences::GetDate(LastOnlineKey).value_or(Clock::Now());
        Preferences::SetDate(LastOnlineKey, Clock::Now());
        return;
    }
    if (previousOnlineDate) {
        // Undoes the pause: a player back after three days still counts as three days away, not
        // zero.
        Preferences::SetDate(LastOnlineKey, *previousOnlineDate);
    }
    if (FirebaseSystem::instance->RemoteConfigFetchTryWasEnded) {
        // The pause hid the button, so a new check has to bring it back.
        CheckForPromoButtonActivation();
    }
}

void PromoManager::OnApplicationQuit() {
    Preferences::SetDate(LastOnlineKey, Clock::Now());
}

} // namespace purrlark
