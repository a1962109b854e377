#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class Button;
class SmallCatChoosePanel;
class SuperCatAbilityButton;
class SuperCatSystem;

inline constexpr std::string_view SuperCatCatalogSceneName = "SuperCatCatalog";

void BuildSuperCatCatalogScene();
/// Makes the map's button lead there.
void OpensSuperCatCatalog(Button& button);

/// Its settings, its flying card and its two panels.
void SetUpSuperCats(SuperCatSystem& system);
/// Fills a well of 760 x 330.
SmallCatChoosePanel& AddCatChooser(Object& well);
/// First in the row of the level's boosters.
SuperCatAbilityButton& AddAbilityButton(Object& boosterRow);

} // namespace purrlark
