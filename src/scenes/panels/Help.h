#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

/// Its entries are in the settings file HelpPanelSettings.
Object& AddHelpPanel(Object& canvas);

} // namespace purrlark
