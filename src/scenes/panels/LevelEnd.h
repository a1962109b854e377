/*
 * Declares the builders of the victory and defeat panels; each returns the panel's behaviour
 * component.
 */
#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class DefeatPanel;
class PauseMenu;
class VictoryPanel;
struct TopBar;

VictoryPanel& AddVictoryPanel(Object& canvas, const TopBar& bar, PauseMenu& pauseMenu);
DefeatPanel& AddDefeatPanel(Object& canvas, PauseMenu& pauseMenu);

} // namespace purrlark
