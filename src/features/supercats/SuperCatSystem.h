#pragma once

#include "engine/scene/Singleton.h"
#include "features/supercats/SuperCatType.h"

namespace purrlark {

// TODO: only the interface so far.
class SuperCatSystem : public Singleton<SuperCatSystem> {
public:
    SuperCatType CurrentCatType() const { return SuperCatType::None; }
    void AddSuperCatCard(SuperCatType, int /*count*/, bool /*openNewCardPanel*/) {}

private:
    void Wake() override { ClaimPersistent(); }
};

} // namespace purrlark
