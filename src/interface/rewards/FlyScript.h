#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Object.h"

namespace purrlark {

class ParticleSystem;
class SpriteRenderer;
enum class SimpleMarkType;

/// A pooled item that flies from the board to a cat or to the move counter. Below it are a sprite and, each on an
/// inactive object of its own, one particle trail for each of the MealLooks.
class FlyScript : public Component {
public:
    using Arrival = std::function<void(Object&, SimpleMarkType)>;

    /// In real time. Without its sprite it only waits, and arrives all the same. Afterwards it frees itself.
    Routine FlyTo(Vec2 aimPosition, SimpleMarkType type, bool showSprite, Arrival actionAfterFly);

private:
    void Wake() override;

    Routine FollowCurve(Vec2 aim);

    Ref<SpriteRenderer> spriteRenderer;
    Vec2 spriteDefaultScale;
    std::vector<Ref<ParticleSystem>> particles;
    /// A type without a trail of its own keeps the last flight's.
    std::size_t activeParticlesIndex = 0;
};

} // namespace purrlark
