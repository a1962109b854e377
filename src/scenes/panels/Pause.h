#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class LoseLifePanel;
class PauseMenu;

Object& AddPausePanel(Object& canvas, PauseMenu& pauseMenu, Object& help);
/// The defeat panel and the continuation offer are left for the caller to set.
LoseLifePanel& AddLoseLifePanel(Object& canvas, PauseMenu& pauseMenu);

} // namespace purrlark
