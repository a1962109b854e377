/*
 * Decides what the map shows of the bonus city. Initialize() sets the buttons for the current city
 * at once, then starts a routine that waits for the lessons and the server's time before
 * TryActivateButton() plans and shows. A pause hides the button, and resuming runs the whole check
 * again.
 */
#include "features/bonuscity/PromoCityHandler.h"

#include "engine/core/Clock.h"
#include "features/bonuscity/PromoCityButton.h"
#include "features/bonuscity/PromoCityPanel.h"
#include "interface/map/CitySelecter.h"
#include "interface/map/MainMenu.h"
#include "interface/map/MapPrompts.h"
#include "services/backend/FirebaseSystem.h"
#include "services/backend/ServerTime.h"

namespace purrlark {
namespace {

bool IsInBonusCity() {
    return CitySelecter::instance->CurrentCity() == City::BonusCity;
}

std::optional<PromoCity> RemoteCity(DateTime now) {
    try {
        PromoCity city;
        city.GetFromRemote();
        city.SetDateTime(now);
        return city;
    } catch (const DataError& error) {
        // Unusable remote values cost only this feature: TryActivateButton() gets no city and
        // leaves the map as it is.
        Log::Warning("The bonus city is not shown: {}", error.what());
        return std::nullopt;
    }
}

} // namespace

void PromoCityHandler::Start() {
    FirebaseSystem::instance->OnRemoteConfigFetched.Add(this, &PromoCityHandler::Initialize);
    // Covers a fetch that ended before this map opened.
    InitializeIfConfigured();
}

void PromoCityHandler::OnApplicationPause(bool isPaused) {
    isPaused ? DeactivatePromoCityButton() : InitializeIfConfigured();
}

void PromoCityHandler::InitializeIfConfigured() {
    if (FirebaseSystem::instance->RemoteConfigFetchTryWasEnded || debugMode) {
        Initialize();
    }
}

void PromoCityHandler::Initialize() {
    ConfigureBonusCity(IsInBonusCity());
    // An earlier check may still be waiting for the server; stopping it keeps two from acting on
    // the same map.
    check.Stop();
    check = StartRoutine(GetTimeAndActivateButton());
}

void PromoCityHandler::ConfigureBonusCity(bool isBonusCity) {
    showsBonusCity = isBonusCity;
    promoButtons->SetActive(!isBonusCity);
    cityButtons->SetActive(!isBonusCity);
    backButton->SetActive(isBonusCity);
}

Routine PromoCityHandler::GetTimeAndActivateButton() {
    co_await WaitForLessonsToEnd();
    const Container<std::optional<DateTime>> serverTime;
    co_await ServerTime::Fetch(serverTime);
    if (serverTime.Value()) {
        TryActivateButton(*serverTime.Value());
    }
}

void PromoCityHandler::TryActivateButton(DateTime nowTime) {
    // Must be read before the city is built, because building it replaces an ended window with the
    // next one, and the check below would then miss that the player's window has closed.
    const auto plannedBefore = PromoCity::StoredWindow();
    const auto city = debugMode ? PromoCity::TestCity(nowTime) : RemoteCity(nowTime);
    if (!city) {
        return;
    }
    // The prize comes before the way home, so a winner whose window has closed still sees it;
    // taking it leads home as well.
    if (PromoCity::IsFinished()) {
        victoryPanel->Initialize(*city);
    } else if (showsBonusCity && plannedBefore && plannedBefore->end <= Clock::Now()) {
        MainMenu::LoadCity(CitySelecter::StoredCity());
        return;
    }
    if (city->AllConditionsIsTrue() && !showsBonusCity) {
        promoCityButton->Initialize(*city);
    } else {
        promoCityButton->CloseInvitation();
    }
}

void PromoCityHandler::DeactivatePromoCityButton() {
    promoCityButton->Deactivate();
}

} // namespace purrlark
