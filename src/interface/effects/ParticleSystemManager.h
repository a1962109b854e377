#pragma once

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

namespace purrlark {

/// Lets a button or an event set off the particles on its object.
class ParticleSystemManager : public Component {
public:
    void PlayParticleSystem() { object().Get<ParticleSystem>()->Play(); }
};

} // namespace purrlark
