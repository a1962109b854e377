#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "features/tutor/TutorCatSettings.h"

namespace purrlark {

class Button;
class Image;
class LocalizedText;

/// Shows a tutor cat's message page by page. The scene wires the OK button to close it.
class TutorCatPanel : public Component {
public:
    Ref<LocalizedText> tutorText;
    std::vector<Ref<LocalizedText>> titleTextes;
    Ref<Button> okButton;
    Ref<Button> nextButton;
    Ref<Object> placeToAdditionPrefab;
    Ref<Image> catImage;
    /// Builds a message's pictures onto a fresh object.
    std::function<void(Object&, const TutorCatElement&)> buildAddition;
    /// Raised for every page, the first too.
    Event<> onPageShown;

    void Initialize(const TutorCatElement& tutorial, std::function<void()> action);
    void OnNextButtonPressed();

    void SetImage();
    void SetTitleText(const std::string& key);
    void SuddenTextChange(const std::string& key);
    void SetupOkButton();

    /// The speaker at rest; `catImage` may be pulling a face.
    Sprite Portrait() const { return portrait; }

private:
    void ShowPage(std::size_t index);
    void ShowAddition();
    void Confirm();

    std::function<void()> actionOnComplete;
    TutorCatElement currentTutorial;
    std::size_t currentTutorialTextIndex = 0;
    Sprite portrait;
};

} // namespace purrlark
