#pragma once

namespace purrlark {

/// Centres the map on a level, and stores where it stood. Only for use in the map scene.
class MapPositionHistory {
public:
    /// The place of the level clicked last, if there is one. The map never reads it back.
    static void SaveLastMapPosition();
    /// Does nothing when the next level is in another city.
    static void MoveMapToNextLevelPosition();
    static void MoveMapToLastOpenedLevelPosition();
};

} // namespace purrlark
