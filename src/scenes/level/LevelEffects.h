#pragma once

namespace purrlark {

/// The level's EffectManager, with its templates, cell frames and banner.
void AddLevelEffects();

} // namespace purrlark
