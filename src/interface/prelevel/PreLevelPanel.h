#pragma once

#include <array>

#include "data/settings/ModeLevelContentSettings.h"
#include "engine/scene/Object.h"

namespace purrlark {

class BuyProposalPanel;
class HideableButton;
class Image;
class LocalizedText;
class MapLevel;
class SmallCatChoosePanel;
class Text;
class UiRect;

/// What the map shows of a level before it starts. The level's button fills it, and rebinds its play button.
class PreLevelPanel : public Component {
public:
    Ref<Image> star1;
    Ref<Image> star2;
    Ref<Image> star3;
    /// It carries a LocalizedText with the word that goes before the number.
    Ref<Text> levelText;
    Ref<Image> illustration;
    Ref<LocalizedText> modeText;
    ModeLevelContentSettings modeLevelContentSettings;

    /// The height of `mainPanel` without and with the chooser of super cats.
    float smallSize = 1030;
    float bigSize = 1380;
    Ref<UiRect> mainPanel;
    Ref<SmallCatChoosePanel> catPanel;

    /// By BonusType.
    std::array<Ref<HideableButton>, 3> bonusButtons;
    Ref<BuyProposalPanel> buyProposalPanel;

    /// None of these opens it.
    void Initialize(const MapLevel& mapLevel);
    void InitializeForCurrent();
    void InitializeWithoutMechanics(int index);

    void CheckForShortView();
    /// A booster's button is clickable only while it is unlocked and the player has none.
    void CheckButtonsInteractiable();
    void RemakeLevelText();
    void TryToBuyBonusIfThereIsNo(int bonusTypeAsInt);

private:
    void Start() override;
    void OnEnable() override;

    /// The number shown, which starts again from 1 in the bonus city.
    int levelIndex = 0;
};

} // namespace purrlark
