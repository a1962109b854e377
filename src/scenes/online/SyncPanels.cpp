/*
 * Builds the panel that saves progress and loads it, with the notice and the warning that belong
 * to it. The three are siblings on the canvas: SyncPanel holds the other two, and the warning
 * holds SyncPanel in turn. The main panel has one box for a player who is signed in and one for a
 * player who is not, with a busy veil above both. Where the database keeps its saves is looked up
 * once, and it chooses both the explanation and the words for a successful save.
 */
#include "data/behaviours/AuthStatusPanel.h"
#include "interface/online/SyncNoticePanel.h"
#include "interface/online/SyncPanel.h"
#include "interface/online/SyncWarningPanel.h"
#include "interface/settings/FlagButton.h"
#include "platform/Platform.h"
#include "platform/database/Database.h"
#include "scenes/kit/Panel.h"
#include "scenes/online/OnlineScreens.h"

namespace purrlark {
namespace {

constexpr Vec2 MessagePanelSize{880, 960};
// A message's label reaches down to -110 - 130 = -240, which leaves room for the answers beneath
// it; the panel itself ends at -480.
constexpr float AnswerY = -340;

/// A picture with a few lines under it, which its panel shows or hides as one.
Object& AddMessage(Object& body, const std::string& key, std::string_view icon, bool isGoodNews = false) {
    constexpr Vec2 IconPlace{0, 180};
    Object& message = AddBox(body, "Message");
    if (isGoodNews) {
        AddRays(message, IconPlace, 460);
        AddStarBurst(message, IconPlace);
    }
    Bob(AddIcon(message, icon, IconPlace, 250).object());
    AddLabel(message, key, {0, -110}, {740, 260});
    return message;
}

// The six messages lie in the same place, and each gets a field of its own so that the notice can
// show the one that fits. A message without a field would lie over the others.
SyncNoticePanel& AddNoticePanel(Object& canvas, Database::Place place) {
    const Panel panel = AddPanel(
        canvas, "SyncNoticePanel",
        {.heading = "sync.heading", .size = MessagePanelSize, .ribbon = Ribbon::Blue, .hasCloseButton = false});
    auto& notice = panel.root.Add<SyncNoticePanel>();
    notice.errorText = AddMessage(panel.body, "sync.no_connection", "icons/cloud_off");
    notice.errorNoSaveText = AddMessage(panel.body, "sync.no_save", "icons/cloud");
    notice.errorNoAuthorizationText = AddMessage(panel.body, "sync.no_authorization", "icons/user");
    notice.errorDamagedText = AddMessage(panel.body, "sync.damaged", "icons/cloud_off");
    // Any place but the server and the player's own folder counts as local. AddSyncPanel divides
    // the places in the same way, and the two must stay in step, or the explanation and the notice
    // would disagree.
    const char* saved = place == Database::Place::Server      ? "sync.saved"
                        : place == Database::Place::OwnFolder ? "sync.saved_folder"
                                                              : "sync.saved_local";
    notice.successSaveText = AddMessage(panel.body, saved, "icons/cloud_upload", true);
    notice.successLoadText = AddMessage(panel.body, "sync.loaded", "icons/cloud_download", true);
    notice.okButton = AddButton(panel.body, "OkSyncNotice", "common.ok", {0, AnswerY});
    Closes(*notice.okButton, panel.root);
    return notice;
}

// Without a close button, the player leaves by answering. No is wired here; Yes is only handed
// over, since one button serves all three warnings.
SyncWarningPanel& AddWarningPanel(Object& canvas, SyncPanel& sync) {
    const Panel panel = AddPanel(canvas, "SyncWarningPanel",
                                 {.heading = "sync.warning", .size = MessagePanelSize, .hasCloseButton = false});
    auto& warning = panel.root.Add<SyncWarningPanel>();
    warning.syncPanel = sync;
    warning.warningSaveText = AddMessage(panel.body, "sync.warning_save", "icons/warning");
    warning.warningLoadText = AddMessage(panel.body, "sync.warning_load", "icons/warning");
    warning.warningDamagedText = AddMessage(panel.body, "sync.warning_damaged", "icons/warning");
    AddButton(panel.body, "NoSyncWarning", "common.no", {-185, AnswerY}, Tone::Blue, SmallButtonSize)
        .onClick.Wire(warning, &SyncWarningPanel::DisablePanel);
    warning.yesButton =
        AddButton(panel.body, "YesSyncWarning", "common.yes", {185, AnswerY}, Tone::Red, SmallButtonSize);
    return warning;
}

void AddControls(Object& controls, SyncPanel& sync) {
    constexpr Vec2 Size{600, 150};
    AddButton(controls, "SaveToCloud", "sync.save", {0, -150}, Tone::Green, Size, "icons/cloud_upload")
        .onClick.Wire(sync, &SyncPanel::TryToSave);
    AddButton(controls, "LoadFromCloud", "sync.load", {0, -320}, Tone::Blue, Size, "icons/cloud_download")
        .onClick.Wire(sync, &SyncPanel::TryToLoad);

    // The label spans -340 to 160 in this row, and the switch begins at 260 - 90 = 170, so a wider
    // label would run into it.
    Object& row = AddPicture(controls, "ui/well", {0, -520}, {760, 150}).object();
    AddLabel(row, "sync.automatic", {-90, 0}, {500, 110}, TextStyles::Body.Aligned(Align::Start));
    Button& button = AddBareButton(row, "AutoSyncSwitch", {260, 0}, {180, 120});
    AddSlot(button.object(), "Sprite", {}, {170, 94});
    auto& flag = button.object().Add<FlagButton>();
    // The name is the key the choice is kept under, so changing it would forget what players have
    // set.
    flag.PrefsName = "IsAutoSynchActive";
    flag.defaultValue = false;
    flag.SpriteOn = Sprite("ui/toggle_on");
    flag.SpriteOff = Sprite("ui/toggle_off");
    button.onClick.Wire(flag, &FlagButton::ChangeState);
}

/// Tapping it copies the player's id, for a letter to support.
void AddAuthStatus(Object& parent) {
    Button& button = AddBareButton(parent, "CopyPlayerId", {0, -650}, {760, 96});
    auto& status = button.object().Add<AuthStatusPanel>();
    status.authProviderImage = AddSlot(button.object(), "Provider", {-335, 0}, {72, 72});
    status.authStatusText = AddText(button.object(), "AuthStatus", "", {0, 0}, {580, 96}, TextStyles::Note.Sized(30));
    status.authWithLocID = "account.signed_in_with";
    status.localProfileLocID = "account.local_profile";
    // The two are told apart by position alone, so their order must stay.
    status.providerSprites = {Sprite("icons/user"), Sprite("icons/globe")};
    AddIcon(button.object(), "icons/copy", {335, 0}, 60);
    button.onClick.Wire(status, &AuthStatusPanel::CopyText);
}

/// Covers the controls, and leaves the panel's close button free.
Object& AddBusyVeil(Object& body) {
    // The veil reaches from -50 down to -610, just past the top of the save button at -75 and the
    // bottom of the switch row at -595. If the controls move, it has to follow.
    Image& veil = AddPicture(body, "ui/well", {0, -330}, {780, 560});
    veil.object().name = "SyncBusy";
    // Takes the touches that would otherwise reach the controls beneath.
    veil.object().Add<TouchTarget>();
    AddSpinner(veil.object(), {0, 60}, 170);
    AddLabel(veil.object(), "sync.busy", {0, -120}, {680, 120});
    return veil.object();
}

} // namespace

Object& AddSyncPanel(Object& canvas) {
    const Panel panel =
        AddPanel(canvas, "SyncPanel", {.heading = "sync.heading", .size = {900, 1560}, .ribbon = Ribbon::Blue});
    Bob(AddMascot(panel.body, "cloud", {0, 160}, 0.72f));
    const Database::Place place = Database::Locate(Platform::Current().deployment);
    const char* explanation = place == Database::Place::Server      ? "sync.explanation"
                              : place == Database::Place::OwnFolder ? "sync.explanation_folder"
                                                                    : "sync.explanation_local";
    AddLabel(panel.body, explanation, {0, 45}, {760, 170}, TextStyles::Body.Sized(40));

    auto& sync = panel.root.Add<SyncPanel>();
    sync.authorizedPanel = AddBox(panel.body, "Authorized");
    AddControls(*sync.authorizedPanel, sync);
    AddAuthStatus(*sync.authorizedPanel);
    sync.nonAuthorizedPanel = AddBox(panel.body, "NotAuthorized");
    AddButton(*sync.nonAuthorizedPanel, "SignIn", "sync.sign_in", {0, -300}, Tone::Blue, ButtonSize, "icons/user")
        .onClick.Wire(sync, &SyncPanel::TryToAuthFacebook);
    // Added after both boxes, so that it lies over whichever is shown.
    sync.loadngImage = AddBusyVeil(panel.body);
    // The notice and the warning hang on the canvas and not on this panel's body, and they come
    // after it so as to open above it.
    sync.syncNoticePanel = AddNoticePanel(canvas, place);
    sync.syncWarningPanel = AddWarningPanel(canvas, sync);
    return panel.root;
}

} // namespace purrlark
