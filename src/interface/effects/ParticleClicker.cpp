/*
 * Looks for a particle under the first touch when that touch ends, cuts its remaining life short
 * and raises onClick. At most one particle is taken per tap: the first in the list within reach,
 * not the nearest.
 */
#include "interface/effects/ParticleClicker.h"

#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/TouchTarget.h"

namespace purrlark {

void ParticleClicker::Update() {
    const auto& touch = Input::FirstTouch();
    if (!touch || touch->phase != TouchPhase::Ended) {
        return;
    }
    // A touch on a button or a panel is not meant for what drifts behind it.
    if (TouchRouter::Selected() != object().GetInParents<TouchTarget>()) {
        return;
    }
    particleSystem->GetParticles(particles);
    const auto tapped = std::ranges::find_if(particles, [&](const ParticleSystem::Particle& particle) {
        // Both sides are squares: a limit of 5 reaches about 2.24 units.
        return (particleSystem->WorldPosition(particle) - touch->worldPosition).SquaredLength() <= minSqrMagnitude;
    });
    // A tapped particle has no more than this life left, so tapping it again while it vanishes
    // neither prolongs it nor raises onClick twice.
    if (tapped != particles.end() && tapped->remainingLife > remainingLifetimeForClickedParticle) {
        particleSystem->SetRemainingLife(*tapped, remainingLifetimeForClickedParticle);
        onClick.Raise();
    }
}

} // namespace purrlark
