#pragma once

#include "gameplay/bar/Bar.h"

namespace purrlark {

class ScoreRenderer;

/// Builds the table above the board with its seats, plates and signs, and gives the score view the count of waiting
/// cats. Returns the scene's share of what the bar needs.
BarInitData BuildBar(ScoreRenderer& scoreRenderer);

} // namespace purrlark
