#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

class LoseLifePanel;
class PanelControler;
class PauseMenu;

/// It makes way for the help and the shop, and comes back when they close.
Object& AddPausePanel(Object& canvas, PauseMenu& pauseMenu, PanelControler& help, PanelControler& shop);
/// The defeat panel and the continuation offer are left for the caller to set.
LoseLifePanel& AddLoseLifePanel(Object& canvas, PauseMenu& pauseMenu);

} // namespace purrlark
