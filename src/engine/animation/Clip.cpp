/*
 * Builds clips through chained calls and works out what their tracks show at a given progress. The
 * building calls change the clip itself and return it, so their order counts: a track keeps the
 * target that On() named last before it. Track::Apply() adds offsets and angles but multiplies
 * scales and opacity, which lets several tracks shape one pose.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace purrlark {

Clip& Clip::On(std::string descendant) {
    currentTarget = std::move(descendant);
    return *this;
}

Clip& Clip::AddTrack(Channel channel, Keys keys) {
    // Evaluate() needs at least one key, so a track without keys is dropped here.
    if (!keys.empty()) {
        tracks.push_back({currentTarget, channel, std::move(keys)});
    }
    return *this;
}

Clip& Clip::Frames(const std::vector<std::string>& spriteNames) {
    return Drive([sprites = std::vector<Sprite>(spriteNames.begin(), spriteNames.end())](Object& target, float t) {
        if (auto* renderer = target.Get<SpriteRenderer>(); renderer != nullptr && !sprites.empty()) {
            // At t = 1 four sprites would give frame 4, so the index is held at the last one, 3.
            const auto frame = static_cast<std::size_t>(t * static_cast<float>(sprites.size()));
            renderer->sprite = sprites[std::min(frame, sprites.size() - 1)];
        }
    });
}

Clip& Clip::Drive(Driver driver) {
    tracks.push_back({currentTarget, Channel::Custom, {}, std::move(driver)});
    return *this;
}

Clip& Clip::At(float time, Action action) {
    // Inserting behind events of the same time keeps those in the order they were added.
    cues.insert(std::ranges::upper_bound(cues, time, {}, &Cue::time), {time, std::move(action)});
    return *this;
}

Clip& Clip::Then(std::string nextClip) {
    next = std::move(nextClip);
    return *this;
}

Clip& Clip::Uninterrupted() {
    isUninterrupted = true;
    return *this;
}

float Clip::Track::Evaluate(float progress) const {
    const auto to = std::ranges::upper_bound(keys, progress, {}, &Key::time);
    if (to == keys.begin()) {
        return to->value;
    }
    const Key& from = *(to - 1);
    if (to == keys.end()) {
        return from.value;
    }
    // The ease is that of the key ahead: at 0.15, halfway from {0, 1} to {0.3, 1.25}, Smooth gives
    // 0.5 and the value is 1.125.
    return Lerp(from.value, to->value, Eased(to->ease, InverseLerp(from.time, to->time, progress)));
}

void Clip::Track::Apply(float progress, Object& object, Pose& pose) const {
    const float value = keys.empty() ? 0 : Evaluate(progress);
    switch (channel) {
    case Channel::X: pose.offset.x += value; break;
    case Channel::Y: pose.offset.y += value; break;
    case Channel::Angle: pose.angle += value; break;
    case Channel::Scale: pose.scale *= value; break;
    case Channel::ScaleX: pose.scale.x *= value; break;
    case Channel::ScaleY: pose.scale.y *= value; break;
    // A value of 0.8 draws the object 1.2 times as wide and 0.8 times as high.
    case Channel::Squash: pose.scale = pose.scale * Vec2{2 - value, value}; break;
    case Channel::Opacity: pose.tint.a *= Clamp01(value); break;
    case Channel::Custom: driver(object, progress); break;
    }
}

void Deactivate(Object& object) {
    object.SetActive(false);
}

} // namespace purrlark
