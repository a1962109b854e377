#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

class BuyProposalPanel;

/// Offers a refill, but only while lives are missing.
class RestoreLivesButton : public Component {
public:
    Ref<BuyProposalPanel> buyProposalPanel;

    void OpenProposalPanelIfCan();
};

} // namespace purrlark
