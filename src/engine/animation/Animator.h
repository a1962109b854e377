#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/render/Renderer.h"

namespace purrlark {

/// A set of clips. The first plays whenever the animator is enabled: make it `Clip("Idle")` for nothing to happen.
/// Copies share the clips, so a template keeps its controller in a static.
class AnimatorController {
public:
    AnimatorController() = default;
    AnimatorController(std::initializer_list<Clip> all) : AnimatorController(std::vector<Clip>(all)) {}
    explicit AnimatorController(std::vector<Clip> all);

    bool operator==(const AnimatorController&) const = default;

    const Clip* First() const { return clips && !clips->empty() ? &clips->front() : nullptr; }
    const Clip* Find(std::string_view name) const;

private:
    std::shared_ptr<const std::vector<Clip>> clips;
};

/// Plays one clip at a time. A clip changes only how objects are drawn: their places, colliders and touch areas stay
/// where they are, and a clip without events costs nothing in a tick. Several animators may move the same object.
class Animator : public Visual {
public:
    using Poses = std::unordered_map<const Object*, Pose>;

    enum class Timing { Game, Real };

    explicit Animator(AnimatorController clips = {}, Timing clock = Timing::Game);

    /// Starts its first clip.
    void SetController(AnimatorController clips);

    /// Plays the clip of that name from its start, or after the present one if that is uninterrupted. On an inactive
    /// object it plays on activation. An unknown name is a logged error, unless there are no clips at all.
    void SetTrigger(std::string_view name);
    /// Forgets that trigger, if it is still waiting.
    void ResetTrigger(std::string_view name);
    /// Like a trigger that never waits. `progress` is the share of the clip to skip.
    void Play(std::string_view name, float progress = 0);
    /// Back to the start of the first clip.
    void Restart() { Begin(controller.First(), 0); }

    /// Empty without clips.
    std::string_view CurrentClip();
    /// That clip is the current one and has not reached its end.
    bool IsPlaying(std::string_view name);

    float Speed() const { return speed; }
    void SetSpeed(float newSpeed);

    /// Adds this moment's poses to those of the frame being drawn.
    void AddPoses(Poses& poses);

private:
    void OnEnable() override;
    void OnDisable() override;

    double Now() const;
    double Elapsed() const;
    const Clip* Require(std::string_view name) const;
    const Clip* Following() const;
    void Begin(const Clip* first, double skippedSeconds);
    /// Moves on through the clips that have ended since it was last asked.
    void CatchUp();
    bool HasCuesAhead() const;
    void WatchCues();
    Routine RunCues();

    AnimatorController controller;
    Timing timing;
    float speed = 1;

    const Clip* clip = nullptr;
    const Clip* waiting = nullptr;
    /// The clip had run for `elapsedAtMark` when the clock read `mark`.
    double mark = 0;
    double elapsedAtMark = 0;
    std::size_t nextCue = 0;
    RoutineHandle cueRoutine;
    /// Tells a cue routine that one of its own events has replaced it.
    unsigned cueRuns = 0;
};

} // namespace purrlark
