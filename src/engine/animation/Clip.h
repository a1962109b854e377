#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/core/Color.h"

namespace purrlark {

class Object;

/// How an object is drawn, on top of its own place and colour.
struct Pose {
    /// In design pixels, along its parent's axes.
    Vec2 offset;
    float angle = 0;
    Vec2 scale{1, 1};
    Color tint;
};

/// One animation, written as a chain of calls:
///
///     Clip("Pulse", 0.4f).Scale({{0, 1}, {0.3f, 1.25f}, {1, 1, Ease::OutBack}}).Then("Idle")
///     Clip("Hide", 0.3f).Fade(1, 0).On("Panel").MoveY(0, -400, Ease::InBack).AtEnd(Deactivate)
///
/// The times of keys and events are shares of its length, from 0 to 1. Without Loop() or Then() it holds its end.
class Clip {
public:
    struct Key {
        float time = 0;
        float value = 0;
        /// Of the way from the key before.
        Ease ease = Ease::Smooth;
    };

    using Keys = std::vector<Key>;
    /// Given the animator's object.
    using Action = std::function<void(Object&)>;
    /// Given the target and the clip's progress.
    using Driver = std::function<void(Object&, float)>;

    explicit Clip(std::string clipName, float seconds = 0) : name(std::move(clipName)), length(seconds) {}

    /// The tracks after this move the descendant of that name; those before it, the animator's own object.
    Clip& On(std::string descendant);

    Clip& MoveX(Keys keys) { return AddTrack(Channel::X, std::move(keys)); }
    Clip& MoveY(Keys keys) { return AddTrack(Channel::Y, std::move(keys)); }
    Clip& Turn(Keys keys) { return AddTrack(Channel::Angle, std::move(keys)); }
    Clip& Scale(Keys keys) { return AddTrack(Channel::Scale, std::move(keys)); }
    Clip& ScaleX(Keys keys) { return AddTrack(Channel::ScaleX, std::move(keys)); }
    Clip& ScaleY(Keys keys) { return AddTrack(Channel::ScaleY, std::move(keys)); }
    /// Scales the height, and the width the other way.
    Clip& Squash(Keys keys) { return AddTrack(Channel::Squash, std::move(keys)); }
    Clip& Fade(Keys keys) { return AddTrack(Channel::Opacity, std::move(keys)); }

    Clip& MoveX(float from, float to, Ease ease = Ease::Smooth) { return MoveX({{0, from}, {1, to, ease}}); }
    Clip& MoveY(float from, float to, Ease ease = Ease::Smooth) { return MoveY({{0, from}, {1, to, ease}}); }
    Clip& Turn(float from, float to, Ease ease = Ease::Smooth) { return Turn({{0, from}, {1, to, ease}}); }
    Clip& Scale(float from, float to, Ease ease = Ease::Smooth) { return Scale({{0, from}, {1, to, ease}}); }
    Clip& Fade(float from, float to, Ease ease = Ease::Smooth) { return Fade({{0, from}, {1, to, ease}}); }

    /// Shows these sprites in turn on the target's SpriteRenderer.
    Clip& Frames(const std::vector<std::string>& spriteNames);
    /// For any other look. Like every track it runs only when a frame is drawn.
    Clip& Drive(Driver driver);

    /// Events run in the tick, drawn or not, unless another clip has taken over by then.
    Clip& At(float time, Action action);
    Clip& AtEnd(Action action) { return At(1, std::move(action)); }

    Clip& Loop() { return Then(name); }
    Clip& Then(std::string nextClip);
    /// A trigger set while this plays waits for its end.
    Clip& Uninterrupted();

    const std::string& Name() const { return name; }
    float Length() const { return length; }

private:
    friend class Animator;

    enum class Channel { X, Y, Angle, Scale, ScaleX, ScaleY, Squash, Opacity, Custom };

    struct Track {
        std::string target;
        Channel channel;
        Keys keys;
        Driver driver;

        float Evaluate(float progress) const;
        void Apply(float progress, Object& object, Pose& pose) const;
    };

    struct Cue {
        float time;
        Action action;
    };

    Clip& AddTrack(Channel channel, Keys keys);

    std::string name;
    float length;
    std::string next;
    bool isUninterrupted = false;
    std::string currentTarget;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Cue> cues;
};

/// The usual last event of an effect or a closing panel.
void Deactivate(Object& object);

} // namespace purrlark
