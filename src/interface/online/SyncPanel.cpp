#include "interface/online/SyncPanel.h"

#include "interface/online/SyncNoticePanel.h"
#include "interface/online/SyncWarningPanel.h"
#include "interface/panels/PanelControler.h"
#include "services/backend/ConnectionChecker.h"
#include "services/backend/FacebookSystem.h"
#include "services/backend/FirebaseSystem.h"
#include "services/backend/GooglePlayServicesSystem.h"
#include "services/backend/ProgressSystem.h"

namespace purrlark {

void SyncPanel::OnEnable() {
    ShowAuthorized();
    loadngImage->SetActive(false);
}

void SyncPanel::ShowAuthorized() {
    authorizedPanel->SetActive(true);
    nonAuthorizedPanel->SetActive(false);
}

void SyncPanel::Begin(Routine operation) {
    if (!running.IsRunning()) {
        // A warning can outlive the panel, which the player closed just as it came.
        OpenPanel(object());
        running = StartRoutine(RunBusy(std::move(operation)));
    }
}

Routine SyncPanel::RunBusy(Routine operation) {
    loadngImage->SetActive(true);
    // The answer opens over the button that asked for it, a load's or a warning's yes. It comes no sooner than a panel
    // takes to close, so that the second half of a double tap meets the busy veil or the closing warning, and not the
    // answer's button before it could be read.
    co_await RealSeconds(PanelControler::DisappearSeconds);
    co_await operation;
    loadngImage->SetActive(false);
}

Routine SyncPanel::Prepare(Container<bool> success, Container<bool> isDamaged) {
    isDamaged.Value() = false;
    co_await ConnectionChecker::CheckInternetConnection(success);
    if (success.Value() && !FirebaseSystem::instance->isAuthorized) {
        co_await GooglePlayServicesSystem::instance->AutoAuthenticateWithFirebase(success);
    }
    if (success.Value()) {
        ProgressSystem::ResetTime();
        co_await FirebaseSystem::instance->CheckPlayedTime(success);
        isDamaged.Value() = !success.Value() && FirebaseSystem::instance->cloudSaveIsDamaged;
    }
    if (!success.Value() && !isDamaged.Value()) {
        syncNoticePanel->ShowError(SyncErrorType::NoConnection);
    }
}

Routine SyncPanel::Save(bool ignoringDanger) {
    const Container<bool> success;
    const Container<bool> isDamaged;
    co_await Prepare(success, isDamaged);
    // A damaged save in the cloud would otherwise stand in the way of every save to come.
    if (isDamaged.Value() && !ignoringDanger) {
        syncWarningPanel->ShowWarning(SyncWarningType::DamagedSaving);
        co_return;
    }
    if (!success.Value() && !isDamaged.Value()) {
        co_return;
    }
    if (!ignoringDanger && !ProgressSystem::LocalTimeIsBigger(FirebaseSystem::instance->playedTime)) {
        syncWarningPanel->ShowWarning(SyncWarningType::DangerousSaving);
        co_return;
    }
    co_await ProgressSystem::SaveAndSendProgress(success);
    if (!success.Value()) {
        syncNoticePanel->ShowError(SyncErrorType::NoConnection);
        co_return;
    }
    syncNoticePanel->ShowSuccess(SyncSuccessType::SuccessSaving);
    if (ignoringDanger) {
        FirebaseSystem::LogIfEnabled(AnalyticsEventType::OverwriteFullProgress);
    }
}

Routine SyncPanel::Load(bool ignoringDanger) {
    const Container<bool> success;
    const Container<bool> isDamaged;
    co_await Prepare(success, isDamaged);
    if (isDamaged.Value()) {
        syncNoticePanel->ShowError(SyncErrorType::Damaged);
        co_return;
    }
    if (!success.Value()) {
        co_return;
    }
    const int timeInDatabase = FirebaseSystem::instance->playedTime;
    if (!FirebaseSystem::instance->cloudHoldsSave) {
        syncNoticePanel->ShowError(SyncErrorType::NoSave);
        co_return;
    }
    if (!ignoringDanger && ProgressSystem::LocalTimeIsBigger(timeInDatabase)) {
        syncWarningPanel->ShowWarning(SyncWarningType::DangerousLoading);
        co_return;
    }
    co_await ProgressSystem::GetAndReplace(success);
    if (!success.Value()) {
        // A download that held nothing to load, or a damaged one, which changed nothing here.
        const FirebaseSystem& backend = *FirebaseSystem::instance;
        syncNoticePanel->ShowError(backend.cloudSaveIsDamaged ? SyncErrorType::Damaged
                                   : backend.cloudHoldsSave   ? SyncErrorType::NoConnection
                                                              : SyncErrorType::NoSave);
        co_return;
    }
    syncNoticePanel->ShowSuccess(SyncSuccessType::SuccessLoading);
    if (ignoringDanger) {
        FirebaseSystem::LogIfEnabled(AnalyticsEventType::OverloadFullProgress);
    }
}

Routine SyncPanel::AuthFacebook() {
    const Container<bool> success;
    co_await ConnectionChecker::CheckInternetConnection(success);
    if (!success.Value()) {
        syncNoticePanel->ShowError(SyncErrorType::NoConnection);
        co_return;
    }
    co_await FacebookSystem::instance->AutoAuthenticateWithFirebase(success);
    if (success.Value()) {
        ShowAuthorized();
    } else {
        syncNoticePanel->ShowError(SyncErrorType::NoAuthorization);
    }
}

} // namespace purrlark
