/*
 * Plays one clip at a time, firing its cues and posing objects by the progress through it. Time is
 * not ticked: elapsed seconds are worked out from a mark on the clock, and CatchUp moves on past
 * clips that have ended when the state is needed. Cues must fire unasked, so a routine sleeps
 * until the next cue or the clip's end, and WatchCues replaces it when the clip, the speed or the
 * waiting trigger changes.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace purrlark {
namespace {

/// More than the slack of a routine's wait, so that what was waited for is due.
constexpr double Tolerance = 1e-3;
/// A chain of clips that is longer than this has come round on itself.
constexpr int LongestChain = 8;

} // namespace

// The list is shared and constant, so an Animator can hold plain pointers to clips for as long as
// its controller keeps the list.
AnimatorController::AnimatorController(std::vector<Clip> all)
    : clips(std::make_shared<const std::vector<Clip>>(std::move(all))) {}

const Clip* AnimatorController::Find(std::string_view name) const {
    if (!clips) {
        return nullptr;
    }
    const auto found = std::ranges::find(*clips, name, &Clip::Name);
    return found != clips->end() ? &*found : nullptr;
}

// `controller` must be declared before `clip`, since members are initialised in order of
// declaration.
Animator::Animator(AnimatorController clips, Timing clock)
    : Visual(Role::Animator), controller(std::move(clips)), timing(clock), clip(controller.First()) {}

void Animator::SetController(AnimatorController clips) {
    controller = std::move(clips);
    Restart();
}

void Animator::SetTrigger(std::string_view name) {
    const Clip* wanted = Require(name);
    if (wanted == nullptr) {
        return;
    }
    // Without this, the test below could judge a clip that has already ended.
    CatchUp();
    if (IsLive() && clip->isUninterrupted && Elapsed() < clip->length) {
        // Only one trigger can wait; a later one takes its place.
        waiting = wanted;
        WatchCues();
    } else {
        Begin(wanted, 0);
    }
}

void Animator::ResetTrigger(std::string_view name) {
    // A trigger whose turn has already come is started here, and can then no longer be withdrawn.
    if (waiting != nullptr) {
        CatchUp();
    }
    if (waiting != nullptr && waiting->name == name) {
        waiting = nullptr;
        WatchCues();
    }
}

void Animator::Play(std::string_view name, float progress) {
    if (const Clip* wanted = Require(name)) {
        Begin(wanted, progress * wanted->length);
    }
}

std::string_view Animator::CurrentClip() {
    CatchUp();
    return clip != nullptr ? clip->name : std::string_view();
}

bool Animator::IsPlaying(std::string_view name) {
    return CurrentClip() == name && clip != nullptr && Elapsed() < clip->length;
}

void Animator::SetSpeed(float newSpeed) {
    // Banks the time played at the old speed before the new one applies: 2 seconds at speed 1,
    // then 1 at speed 2, make 4 seconds of clip.
    elapsedAtMark = Elapsed();
    mark = Now();
    speed = std::max(newSpeed, 0.0f);
    WatchCues();
}

void Animator::AddPoses(Poses& poses) {
    CatchUp();
    if (clip == nullptr) {
        return;
    }
    // A clip without length shows its final pose.
    const float progress = clip->length > 0 ? Clamp01(static_cast<float>(Elapsed()) / clip->length) : 1;
    for (const Clip::Track& track : clip->tracks) {
        if (Object* target = track.target.empty() ? &object() : object().FindChild(track.target)) {
            track.Apply(progress, *target, poses[target]);
        }
    }
}

void Animator::OnEnable() {
    // An older mark would count the time spent disabled as played.
    mark = Now();
    WatchCues();
}

void Animator::OnDisable() {
    Restart();
}

double Animator::Now() const {
    return timing == Timing::Real ? Time::RealNow() : Time::Now();
}

double Animator::Elapsed() const {
    return elapsedAtMark + (IsLive() ? (Now() - mark) * speed : 0);
}

const Clip* Animator::Require(std::string_view name) const {
    const Clip* found = controller.Find(name);
    if (found == nullptr && controller.First() != nullptr) {
        Log::Error("the animator of \"{}\" has no clip named \"{}\"", object().name, name);
    }
    return found;
}

const Clip* Animator::Following() const {
    // A waiting trigger goes before the clip's own `next`; with neither, the result is null and
    // the clip stays on its end.
    return waiting != nullptr || clip->next.empty() ? waiting : Require(clip->next);
}

void Animator::Begin(const Clip* first, double skippedSeconds) {
    clip = first;
    waiting = nullptr;
    mark = Now();
    elapsedAtMark = skippedSeconds;
    nextCue = 0;
    // Cue times are fractions of the length. Starting a 2-second clip at 1 second skips a cue at
    // 0.25, while one at 0.5 still fires.
    while (clip != nullptr && nextCue < clip->cues.size() && clip->cues[nextCue].time * clip->length < skippedSeconds) {
        ++nextCue;
    }
    WatchCues();
}

void Animator::CatchUp() {
    // The bound ends a ring of clips without length, which would otherwise loop forever.
    for (int step = 0; step < LongestChain && clip != nullptr; ++step) {
        // A clip with unfired cues is not left even when its time is up, so that RunCues can still
        // fire them.
        const bool hasEnded = Elapsed() + Tolerance >= clip->length && nextCue == clip->cues.size();
        const Clip* following = hasEnded ? Following() : nullptr;
        if (following == nullptr) {
            return;
        }
        const bool isSilentLoop = following == clip && clip->cues.empty() && clip->length > 0;
        // A silent loop drops its whole rounds at once: 7.5 seconds into a 2-second clip leaves
        // 1.5. Otherwise one length comes off, and the surplus carries over into the next clip.
        elapsedAtMark -= clip->length * (isSilentLoop ? std::floor((Elapsed() + Tolerance) / clip->length) : 1);
        clip = following;
        waiting = nullptr;
        nextCue = 0;
    }
}

bool Animator::HasCuesAhead() const {
    if (nextCue < clip->cues.size()) {
        return true;
    }
    const Clip* later = Following();
    // Clips without cues must be waited through too if a later one has some. A clip that follows
    // itself ends the search, its own cues having just been checked.
    for (int step = 0; step < LongestChain && later != nullptr; ++step) {
        if (!later->cues.empty()) {
            return true;
        }
        later = later->next.empty() || later->next == later->name ? nullptr : controller.Find(later->next);
    }
    return false;
}

void Animator::WatchCues() {
    std::exchange(cueRoutine, {}).Stop();
    // Tells a routine that is in the middle of a cue's action that it has been replaced.
    ++cueRuns;
    if (clip != nullptr && IsLive() && object().IsActive() && speed > 0 && HasCuesAhead()) {
        cueRoutine = StartRoutine(RunCues());
    }
}

Routine Animator::RunCues() {
    const unsigned run = cueRuns;
    const auto secondsLeft = [this] {
        // In seconds of clip time, to the next cue or else to the clip's end; dividing by the
        // speed gives clock time. WatchCues starts this only at a speed above zero.
        return (nextCue < clip->cues.size() ? clip->cues[nextCue].time : 1) * clip->length - Elapsed();
    };
    while (HasCuesAhead()) {
        const auto wait = static_cast<float>(secondsLeft() / speed);
        if (timing == Timing::Real) {
            co_await RealSeconds(wait);
        } else {
            co_await Seconds(wait);
        }
        for (CatchUp(); nextCue < clip->cues.size() && secondsLeft() <= Tolerance;) {
            // Moves on before the action runs, so that anything the action calls sees this cue as
            // fired.
            const Clip::Action action = clip->cues[nextCue++].action;
            Guarded([&] { action(object()); });
            if (run != cueRuns) {
                co_return;
            }
        }
        // Once the last cue has fired the clip may be left, which the earlier call had to refuse.
        CatchUp();
    }
}

} // namespace purrlark
