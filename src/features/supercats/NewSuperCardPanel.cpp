/*
 * Shows one cat's card, ability and texts in one of two modes, picked by whether the choose button
 * is hidden. With the button it's an announcement with a celebration; without it, information with
 * a story. Initialize refills the same panel for each showing, and the two click handlers close
 * it.
 */
#include "features/supercats/NewSuperCardPanel.h"

#include "data/localization/LocalizedText.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "features/supercats/SuperCatCardObject.h"
#include "features/supercats/SuperCatSystem.h"
#include "interface/map/MapCatButton.h"
#include "interface/panels/PanelControler.h"

namespace purrlark {
namespace {

void Choose(SuperCatType type) {
    SuperCatSystem::instance->ChooseCatAsCurrent(type);
    if (MapCatButton::instance) {
        MapCatButton::instance->SetCurrentCatView();
    }
}

} // namespace

// An announcement waits to be read. Mere information belongs to the scene that asked for it.
void NewSuperCardPanel::Wake() {
    Scenes::OnLoaded.Add(this, [this](const std::string&, LoadMode mode) {
        // The choose button's own active flag doubles as the record of the mode, so anything else
        // that hides the button would make an announcement vanish with the scene.
        if (mode == LoadMode::Single && !chooseButton->object().IsActiveSelf()) {
            object().SetActive(false);
        }
    });
}

void NewSuperCardPanel::Initialize(SuperCatType type, bool hideChooseButton, std::function<void()> closePanelAction) {
    LocalizedText::ResetAllIn(object());
    superCatCard->Initialize(type, false, {});
    ability.Show(type);
    heading->SetKey(hideChooseButton ? "cats.about" : "cats.new");
    const SuperCatSetting* setting = SuperCatSystem::instance->GetCatSetting(type);
    storyText->SetKey(hideChooseButton && setting != nullptr ? setting->storyLocId : "");

    // The panel is reused, so handlers of the previous showing must go first; otherwise one click
    // would also choose the earlier cat or run the earlier close action.
    closeButton->onClick.Clear();
    closeButton->onClick.Add(this, [this, action = std::move(closePanelAction)] { OnCloseButtonClick(action); });
    chooseButton->onClick.Clear();
    chooseButton->onClick.Add(this, [this, type] { OnChooseButtonClick(type); });
    chooseButton->object().SetActive(!hideChooseButton);
    celebration->SetActive(!hideChooseButton);
    OpenPanel(object());
}

void NewSuperCardPanel::OnChooseButtonClick(SuperCatType type) {
    Choose(type);
    ClosePanel(object());
}

// With exactly one owned cat, closing also makes it the current one; with several, the player's
// choice is left alone. The close action is optional and runs before the panel closes.
void NewSuperCardPanel::OnCloseButtonClick(const std::function<void()>& closePanelAction) {
    // The owned cat, not the one shown: that may be for sale.
    if (const auto& owned = SuperCatSystem::instance->catalog.superCats; owned.size() == 1) {
        Choose(owned.front().type);
    }
    if (closePanelAction) {
        closePanelAction();
    }
    ClosePanel(object());
}

} // namespace purrlark
