/*
 * Leads the player through a tutor cat's message page by page. Initialize() sets the picture,
 * title and addition and opens page 0; the next button moves on until the last page, where the OK
 * button takes its place. Confirm() then runs the caller's action, raises the global event and
 * gives the reward.
 */
#include "features/tutor/TutorCatPanel.h"

#include "data/localization/LocalizedText.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "features/rewards/DailyRewardGiver.h"
#include "features/tutor/TutorCatSystem.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "interface/panels/PanelControler.h"

namespace purrlark {

void TutorCatPanel::Initialize(const TutorCatElement& tutorial, std::function<void()> action) {
    currentTutorial = tutorial;
    actionOnComplete = std::move(action);
    SetImage();
    SetTitleText(tutorial.titleLocalizationId);
    ShowAddition();

    // Hidden before ShowPage(0), which shows it again at once if the message has a single page.
    okButton->object().SetActive(false);
    nextButton->onClick.Clear();
    nextButton->onClick.Add(this, &TutorCatPanel::OnNextButtonPressed);
    OpenPanel(object());
    ShowPage(0);
}

void TutorCatPanel::OnNextButtonPressed() {
    ShowPage(currentTutorialTextIndex + 1);
}

void TutorCatPanel::ShowPage(std::size_t index) {
    const auto& pages = currentTutorial.textLocalizationIds;
    // A message needs at least one page, as at() throws beyond the end. The index is stored only
    // after that, so it always names a page that exists.
    SuddenTextChange(pages.at(index));
    currentTutorialTextIndex = index;

    // With three pages, index 2 is the last, since 2 + 1 equals 3.
    const bool isLast = index + 1 == pages.size();
    nextButton->object().SetActive(!isLast);
    if (isLast) {
        SetupOkButton();
    }
    // Raised last, so that listeners find the text and the buttons already in place.
    onPageShown.Raise();
}

void TutorCatPanel::ShowAddition() {
    // Removing the first child is enough, because this method adds no more than one and clears it
    // before the next.
    if (!placeToAdditionPrefab->Children().empty()) {
        placeToAdditionPrefab->Children().front()->DestroyNow();
    }
    if (!currentTutorial.additionPrefab.empty()) {
        const auto build = [this](Object& addition) { buildAddition(addition, currentTutorial); };
        Object::Instantiate(build, "Addition", placeToAdditionPrefab);
    }
}

void TutorCatPanel::SetImage() {
    // The city counts only when the message does not ask for the Purrlark picture.
    portrait = currentTutorial.isPurrlarkImage ? TutorCatSystem::GetTutorCatLark()
                                               : TutorCatSystem::GetTutorCatByCity(currentTutorial.cityForImage);
    catImage->sprite = portrait;
}

void TutorCatPanel::SetTitleText(const std::string& key) {
    for (LocalizedText* title : titleTextes) {
        title->SetKey(key);
    }
}

void TutorCatPanel::SuddenTextChange(const std::string& key) {
    tutorText->SetKey(key);
}

void TutorCatPanel::SetupOkButton() {
    // The panel is used again for later messages, and without this each would add another
    // Confirm() to the same press.
    okButton->onClick.Clear();
    okButton->onClick.Add(this, &TutorCatPanel::Confirm);
    okButton->object().SetActive(true);
}

void TutorCatPanel::Confirm() {
    // Copies, because the action or the event may bring up the next message.
    const DailyReward reward = currentTutorial.reward;
    // The member is emptied before the call, not after it. If the action opens another message,
    // Initialize() stores a new action there, which a later reset would wipe out.
    if (const auto action = std::exchange(actionOnComplete, {})) {
        action();
    }
    InteractiveTutorialSystem::GlobalEvents.Raise(GlobalEventType::CatTutorialFinished);
    DailyRewardGiver::GiveReward(reward, false);
}

} // namespace purrlark
