#pragma once

#include <string>
#include <vector>

#include "data/utilities/ListExtensions.h"
#include "engine/render/SpriteField.h"
#include "interface/help/TutorialType.h"

namespace purrlark {

/// A cell of a board in the help: its pictures, bottom first. In a file they are joined by "+", "." is an empty cell,
/// and a name without a folder is one of "pieces/".
struct HelpCell {
    std::vector<Sprite> layers;
};

void Transfer(Archive& archive, HelpCell& cell);

/// One page of the help: a board before and after a move, or else a guest and what he orders.
struct HelpTutorial {
    using Board = std::vector<std::vector<HelpCell>>;

    std::string textKey;
    /// Rows from the top.
    Board before;
    Board after;
    /// Cells as column and row. The hand swipes from the first to the last, and so taps when there is only one.
    std::vector<Vec2> touch;
    /// The folder of the guest's pictures.
    std::string guest;
    Sprite order;

    /// So that both boards fit their page side by side.
    static constexpr std::size_t MostRows = 4;
    static constexpr std::size_t MostColumns = 5;

    void Fields(Archive& archive);
};

struct HelpPanelButtonElement {
    /// The text key of its title.
    std::string name;
    TutorialType type = TutorialType::SimpleCombo;
    Sprite sprite;
    float sizeMultiplier = 1;
    HelpTutorial tutorialPrefab;
    /// It is locked until this level has been opened.
    int needOpenedLevelIndex = 0;

    void Fields(Archive& archive);
};

struct HelpPanelSettings {
    /// One for each type of tutorial.
    std::vector<HelpPanelButtonElement> elements;

    /// The first of that type, or null.
    const HelpPanelButtonElement* GetElementForTutorial(TutorialType type) const {
        return FindBy(elements, type, &HelpPanelButtonElement::type);
    }

    void Fields(Archive& archive);
};

} // namespace purrlark
