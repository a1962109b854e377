#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace purrlark {

class MapLevel;

/// Keeps the buttons round the edges of the map off the level that it was centred on and the few after it, by
/// sliding the map sideways within the room that its edges leave. A button that shows or goes later slides it again,
/// for as long as the player leaves the map where it was put.
class MapClearance : public Component {
public:
    /// Each covers the top of its rectangle, as far down as its active children stack.
    std::vector<Ref<Object>> columns;
    /// Each covers its own rectangle at full size while it is active.
    std::vector<Ref<Object>> covers;

    /// The map's local position that puts that object of it in the middle of the view.
    static Vec2 OffsetThatCentres(const Object& object);

    /// Centres the map on the level, then slides it clear.
    void CentreOn(MapLevel& level);

private:
    void Update() override;

    /// Where the map would stand centred on the level and slid clear. It moves the map there to find it.
    Vec2 ClearPlace() const;
    /// Takes note of how the map stands, which only the player changes from now on.
    void Hold(const Object& map);
    std::vector<Rect> CoveredAreas() const;
    std::vector<bool> Shown() const;

    /// Empty once the player has moved the map.
    Ref<MapLevel> centredOn;
    Vec2 placedAt;
    float placedScale = 0;
    std::vector<bool> shown;
    /// Where a later slide is gliding to, at what speed in the world's units a second.
    Vec2 aim;
    float glideSpeed = 0;
};

} // namespace purrlark
