#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

enum class BonusType;
enum class RewardType;

// TODO: only the interface so far.
class BuyProposalPanel : public Component {
public:
    void Initialize(RewardType, BonusType) {}
};

} // namespace purrlark
