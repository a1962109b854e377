#pragma once

#include <vector>

#include "engine/scene/Singleton.h"

namespace purrlark {

class PanelControler;

/// The stack of open panels, by which an exclusive panel hides the one below it and later brings it back.
class PanelSystem : public Singleton<PanelSystem> {
public:
    void RegisterOpeningPanel(PanelControler& panelControler, bool exclusiveMode);
    /// Takes the panel out wherever it lies. Only one that was on top brings back the panel below.
    void RegisterClosingLastPanel(PanelControler& panelControler, bool exclusiveMode);
    void OpenPreviousPanel();

private:
    void Wake() override { ClaimPersistent(); }

    /// Forgets the panels that have gone with their scene.
    PanelControler* Top();

    std::vector<Ref<PanelControler>> panelsStack;
};

} // namespace purrlark
