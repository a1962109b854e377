#include "interface/effects/ParticleClicker.h"

#include "engine/input/Input.h"

namespace purrlark {

void ParticleClicker::Update() {
    const auto& touch = Input::FirstTouch();
    if (!touch || touch->phase != TouchPhase::Ended) {
        return;
    }
    particleSystem->GetParticles(particles);
    const auto tapped = std::ranges::find_if(particles, [&](const ParticleSystem::Particle& particle) {
        return (particleSystem->WorldPosition(particle) - touch->worldPosition).SquaredLength() <= minSqrMagnitude;
    });
    if (tapped != particles.end() && tapped->remainingLife > remainingLifetimeForClickedParticle) {
        particleSystem->SetRemainingLife(*tapped, remainingLifetimeForClickedParticle);
        onClick.Raise();
    }
}

} // namespace purrlark
