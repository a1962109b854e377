/*
 * Chooses a hint once, on start, and shows its text and, if it has a prefab, its picture. A hint
 * tied to the current level wins; otherwise one is drawn from those whose required level is open.
 */
#include "data/loading/LoadingSceneHintObject.h"

#include "data/localization/LocalizedText.h"
#include "data/progress/SerializeManager.h"
#include "data/utilities/ListExtensions.h"

namespace purrlark {

void LoadingSceneHintObject::Start() {
    const LoadingSceneHint* hint = ChooseHint();
    if (hint == nullptr) {
        return;
    }
    object().Get<LocalizedText>()->SetKey(hint->textLocalizationId);
    if (hint->imagePrefab) {
        Object::Instantiate(hint->imagePrefab, "HintImage", placeForImage);
    }
}

const LoadingSceneHint* LoadingSceneHintObject::ChooseHint() const {
    if (const auto* own = FindBy(settings.hints, SerializeManager::levelIndex(), &LoadingSceneHint::concreteLevelId)) {
        return own;
    }
    std::vector<const LoadingSceneHint*> eligible;
    for (const LoadingSceneHint& hint : settings.hints) {
        // A hint tied to another level joins the draw too: concreteLevelId is not looked at here.
        if (hint.requiredOpenedLevelId <= SerializeManager::GetLastOpenedIndex()) {
            eligible.push_back(&hint);
        }
    }
    return eligible.empty() ? nullptr : eligible[RandomIndex(eligible, Random::Decoration())];
}

} // namespace purrlark
