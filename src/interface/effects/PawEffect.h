#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace purrlark {

/// A paw's stroke along a matched line. Its object's animator has a clip for each length, which ends with Disable().
class PawEffect : public Component {
public:
    static constexpr int LongestStroke = 9;

    static std::string ClipName(int lengthInCells);

    /// A line longer than the longest stroke gets that one.
    void PlayEffect(int lengthInCells, float customAngle);
    void Disable();
};

} // namespace purrlark
