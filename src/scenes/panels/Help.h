#pragma once

#include "engine/scene/Object.h"
#include "interface/help/HelpPanelSettings.h"

namespace purrlark {

/// Its entries are in the settings file HelpPanelSettings.
Object& AddHelpPanel(Object& canvas);
/// The title, picture and words of one entry, in about 900 x 680 pixels.
void BuildHelpPage(Object& page, const HelpPanelButtonElement& element);

} // namespace purrlark
