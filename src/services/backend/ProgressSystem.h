#pragma once

#include "engine/scene/Singleton.h"

namespace purrlark {

// TODO: only the interface so far.
class ProgressSystem : public Singleton<ProgressSystem> {
public:
    static void ResetTime() {}
    static int TimePlayedInSeconds() { return 0; }

private:
    void Wake() override { ClaimPersistent(); }
};

} // namespace purrlark
