#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/render/MotionHistory.h"
#include "engine/render/Renderer.h"

namespace purrlark {

/// Each particle draws its own value from between the two.
struct Spread {
    constexpr Spread(float value = 0) : min(value), max(value) {}
    constexpr Spread(float low, float high) : min(low), max(high) {}

    float min;
    float max;
};

/// Lengths are design pixels, angles degrees and times seconds. Write it with designated initialisers.
struct ParticleStyle {
    /// Each particle takes one of the sprites and one of the colours.
    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    Blend blend = Blend::Normal;

    /// So many at once, and then so many a second for `duration`, or for ever when it is zero.
    int burst = 0;
    float rate = 0;
    float duration = 0;
    float delay = 0;
    Spread life = 1;

    /// Born within this box around the object, then `radius` further along their direction.
    Vec2 area;
    Spread radius = 0;
    Spread direction{0, 360};
    Spread speed = 0;
    /// How quickly it slows: it gets `speed / drag` far at most.
    float drag = 0;
    Vec2 gravity;
    /// How far it swings from side to side, as a falling leaf does.
    float sway = 0;

    /// The width; the height keeps the sprite's shape, times `stretch`.
    Spread size = 32;
    float stretch = 1;
    Spread angle = 0;
    Spread spin = 0;
    /// Adds its direction of travel to its angle.
    bool facesTravel = false;

    /// Over its life, from 0 to 1. An empty curve is 1 throughout.
    Curve sizeOverLife;
    Curve alphaOverLife{{{0.6f, 1}, {1, 0}}};

    /// Particles stay where they were born when the object moves on.
    bool staysBehind = false;
    /// Starts as if it had long been running.
    bool isPrewarmed = false;

    /// From the start until the last particle is gone; infinite when it never stops.
    float Length() const;
};

/// Particles that are worked out from the time when they are asked for, so that they cost nothing in a tick.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        std::int64_t id = 0;
        /// In design pixels from the object.
        Vec2 position;
        /// In world units: from the object to where it was at this particle's birth.
        Vec2 lag;
        float remainingLife = 0;
        float size = 0;
        float angle = 0;
        Sprite sprite;
        Color color;
    };

    explicit ParticleSystem(ParticleStyle ownStyle, int sortingOrder = 0);
    /// For pooled effects, whose copies share one style.
    explicit ParticleSystem(std::shared_ptr<const ParticleStyle> sharedStyle, int sortingOrder = 0);

    bool playsOnEnable = true;
    bool usesRealTime = false;

    /// Starts afresh.
    void Play();
    /// No more are born; the living ones finish.
    void Stop();
    bool IsPlaying() const;
    /// Moves it on by that long, on top of the time that passes anyway.
    void Advance(float seconds) { startTime -= seconds; }

    /// Fills the buffer with the living particles, oldest first.
    void GetParticles(std::vector<Particle>& particles) const;
    Vec2 WorldPosition(const Particle& particle) const;
    /// What is left of its life plays out in that time.
    void SetRemainingLife(const Particle& particle, float seconds);

    void Draw(DrawList& list) override;

private:
    struct Cut {
        double time;
        float remainingLife;
    };

    void Wake() override;
    void OnEnable() override;
    void OnDisable() override { isStarted = false; }
    void OnMoved() override;

    double Now() const;
    std::optional<Particle> Evaluate(std::int64_t id, double birth, double elapsed) const;

    std::shared_ptr<const ParticleStyle> style;
    bool isStarted = false;
    double startTime = 0;
    /// Since the start.
    double stopTime = 0;
    std::uint64_t seed = 0;
    std::map<std::int64_t, Cut> cuts;
    MotionHistory history;
};

} // namespace purrlark
