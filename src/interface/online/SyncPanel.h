#pragma once

#include "data/Container.h"
#include "engine/scene/Object.h"

namespace purrlark {

class SyncNoticePanel;
class SyncWarningPanel;

/// Saves to the cloud and loads from it by hand, and warns before newer progress is overwritten. One operation runs at
/// a time, and closing the panel abandons it.
class SyncPanel : public Component {
public:
    Ref<SyncNoticePanel> syncNoticePanel;
    Ref<SyncWarningPanel> syncWarningPanel;
    Ref<Object> authorizedPanel;
    Ref<Object> nonAuthorizedPanel;
    /// Shown for as long as an operation runs.
    Ref<Object> loadngImage;

    void TryToSave() { Begin(Save(false)); }
    void TryToSaveIgnoringDanger() { Begin(Save(true)); }
    void TryToLoad() { Begin(Load(false)); }
    void TryToLoadIgnoringDanger() { Begin(Load(true)); }
    void TryToAuthFacebook() { Begin(AuthFacebook()); }

private:
    void OnEnable() override;

    void ShowAuthorized();
    void Begin(Routine operation);
    Routine RunBusy(Routine operation);

    /// Connects, signs in and reads the cloud's played seconds; or tells the player that it could not, unless the
    /// cloud answered with a damaged save, which is for the caller to tell.
    Routine Prepare(Container<bool> success, Container<bool> isDamaged);
    Routine Save(bool ignoringDanger);
    Routine Load(bool ignoringDanger);
    Routine AuthFacebook();

    RoutineHandle running;
};

} // namespace purrlark
