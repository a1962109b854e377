/*
 * Works out every particle afresh from the seed, its id and the time since the start, so that no
 * particle is stored from one frame to the next. Play() sets the clock and the seed;
 * GetParticles() goes through the ids that may still be alive and has Evaluate() rebuild each, and
 * Draw() paints that list. Only two things are remembered: the lives changed by SetRemainingLife()
 * and, when particles stay behind, where the object has been.
 */
#include "engine/render/ParticleSystem.h"

#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace purrlark {
namespace {

constexpr float Forever = std::numeric_limits<float>::infinity();

float Pick(RandomSource& random, Spread spread) {
    return random.Range(spread.min, spread.max);
}

template <class T>
T Pick(RandomSource& random, const std::vector<T>& choices) {
    return choices.empty() ? T{} : choices[static_cast<std::size_t>(random.Range(0, static_cast<int>(choices.size())))];
}

float FactorAt(const Curve& curve, float progress) {
    return curve.keys.empty() ? 1 : curve.Evaluate(progress);
}

} // namespace

float ParticleStyle::Length() const {
    return rate > 0 && duration <= 0 ? Forever : delay + duration + life.max;
}

ParticleSystem::ParticleSystem(ParticleStyle ownStyle, int sortingOrder)
    : ParticleSystem(std::make_shared<const ParticleStyle>(std::move(ownStyle)), sortingOrder) {}

ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleStyle> sharedStyle, int sortingOrder)
    : style(std::move(sharedStyle)) {
    order = sortingOrder;
    blend = style->blend;
}

void ParticleSystem::Play() {
    isStarted = true;
    // While the delay runs, the time since the start is negative. Prewarming moves the start back
    // by the longest life, so without a delay the stream is already full at the first frame.
    startTime = Now() + style->delay - (style->isPrewarmed ? style->life.max : 0);
    stopTime = style->duration > 0 ? style->duration : Forever;
    seed = Random::Decoration().Next();
    // Ids begin again with each run, so an old cut would strike a new particle.
    cuts.clear();
    history.Clear();
}

void ParticleSystem::Stop() {
    // Stopping during the delay gives a negative time, by which GetParticles() knows that not even
    // the burst is to be born.
    stopTime = std::min(stopTime, Now() - startTime);
}

bool ParticleSystem::IsPlaying() const {
    return isStarted && Now() - startTime < (style->rate > 0 ? stopTime : 0) + style->life.max;
}

void ParticleSystem::GetParticles(std::vector<Particle>& particles) const {
    particles.clear();
    const double elapsed = Now() - startTime;
    if (!IsPlaying() || elapsed < 0 || stopTime < 0) {
        return;
    }
    const auto add = [&](std::int64_t id, double birth) {
        if (const auto particle = Evaluate(id, birth, elapsed)) {
            particles.push_back(*particle);
        }
    };
    for (int i = 0; i < style->burst; ++i) {
        // Negative ids keep the burst apart from the stream, which counts from 0.
        add(-1 - i, 0);
    }
    if (const double rate = style->rate; rate > 0) {
        const auto last = static_cast<std::int64_t>(std::min(elapsed, stopTime) * rate);
        // Only ids young enough to be alive are tried: at 10 a second, 5 seconds in, with lives of
        // up to 2, these are 30 to 50. Evaluate() drops those whose own life was shorter.
        for (auto id = static_cast<std::int64_t>(std::max(elapsed - style->life.max, 0.0) * rate); id <= last; ++id) {
            add(id, static_cast<double>(id) / rate);
        }
    }
}

Vec2 ParticleSystem::WorldPosition(const Particle& particle) const {
    float unitsPerPixel = 1 / Camera::PixelsPerUnit;
    for (const Object* place = &object(); place != nullptr; place = place->Parent()) {
        if (const auto* group = place->Get<RenderGroup>(); group != nullptr && group->isPixelSpace) {
            unitsPerPixel = 1;
        }
    }
    return object().ToWorld().Point(particle.position * unitsPerPixel) + particle.lag;
}

void ParticleSystem::SetRemainingLife(const Particle& particle, float seconds) {
    const double elapsed = Now() - startTime;
    // A cut older than the longest life belongs to a particle that would be dead without it too.
    std::erase_if(cuts, [&](const auto& cut) { return cut.second.time + style->life.max < elapsed; });
    cuts[particle.id] = {elapsed, seconds};
}

void ParticleSystem::Draw(DrawList& list) {
    static std::vector<Particle> particles;
    GetParticles(particles);
    const Affine toWorld = list.state.toWorld;
    for (const Particle& particle : particles) {
        const Vec2 shape = particle.sprite ? particle.sprite.Size() / particle.sprite.Size().x : Vec2{1, 1};
        const Rect area = Rect::Around({}, shape * Vec2{1, style->stretch} * particle.size);
        list.state.toWorld = toWorld * Affine::From(particle.position, particle.angle, {1, 1});
        list.state.toWorld.origin += particle.lag;
        if (particle.sprite) {
            list.Quad(particle.sprite, area, particle.color);
        } else {
            list.Fill(area, particle.color);
        }
    }
}

void ParticleSystem::Wake() {
    if (style->staysBehind) {
        WatchMoves();
    }
}

void ParticleSystem::OnEnable() {
    if (playsOnEnable) {
        Play();
    }
}

void ParticleSystem::OnMoved() {
    if (isStarted) {
        history.Record(Now() - startTime, object().Position(), style->life.max);
    }
}

double ParticleSystem::Now() const {
    return usesRealTime ? Time::RealNow() : Time::Now();
}

std::optional<ParticleSystem::Particle> ParticleSystem::Evaluate(std::int64_t id, double birth, double elapsed) const {
    // The same id gets the same draws at every call. Their order is part of that: a draw added in
    // the middle changes those that follow it.
    RandomSource random(RandomSource(seed + static_cast<std::uint64_t>(id)).Next());
    const float life = Pick(random, style->life);
    const auto age = static_cast<float>(elapsed - birth);
    float remaining = life - age;
    float progress = age / life;
    if (const auto cut = cuts.find(id); cut != cuts.end()) {
        remaining = cut->second.remainingLife - static_cast<float>(elapsed - cut->second.time);
        // A cut particle goes from the progress it had to 1 in the time left. With a life of 2,
        // cut at age 0.5 to 0.5 seconds, it starts from 0.25 and is at 0.625 halfway. A cut to 0
        // divides by zero, but then the function returns before progress is used.
        progress =
            Lerp(1.0f, static_cast<float>(cut->second.time - birth) / life, remaining / cut->second.remainingLife);
    }
    if (remaining <= 0) {
        return std::nullopt;
    }

    const Vec2 home = style->area * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    const Vec2 direction = UnitVector(Pick(random, style->direction));
    const float radius = Pick(random, style->radius);
    const float speed = Pick(random, style->speed);
    const float speedLeft = std::exp(-style->drag * age);
    // The integral of the decaying speed: 100 with a drag of 2 gets 43 far in 1 second and nears
    // 50. Without drag that would divide by zero.
    const float travelled = speed * (style->drag > 0 ? (1 - speedLeft) / style->drag : age);
    const float sway = style->sway * std::sin(age * 2.5f + random.Range(0.0f, 2 * Pi));

    Particle particle{.id = id, .remainingLife = remaining};
    particle.position = home + direction * (radius + travelled) + style->gravity * (age * age / 2) + Vec2{sway, 0};
    particle.size = Pick(random, style->size) * FactorAt(style->sizeOverLife, progress);
    particle.angle = Pick(random, style->angle);
    particle.angle += Pick(random, style->spin) * age;
    if (style->facesTravel) {
        particle.angle += AngleOf(speed != 0 ? direction * (speed * speedLeft) + style->gravity * age : direction);
    }
    particle.sprite = Pick(random, style->sprites);
    particle.color = Pick(random, style->colors);
    particle.color.a *= FactorAt(style->alphaOverLife, progress);
    if (!history.IsEmpty()) {
        // Cancels the object's own travel: born with it at x = 2 and now at 5, a lag of -3.
        particle.lag = history.At(birth) - object().Position();
    }
    return particle;
}

} // namespace purrlark
