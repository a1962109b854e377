#pragma once

#include <functional>

/// The lab as a new player, who does by touches whatever the tutorial and the tutor cats ask.
namespace purrlark {

class Driver;

/// A sequence is running, or a tutor cat's message is open.
bool IsBeingTaught();

/// Waits until something is asked, and does that one thing. Returns false once nothing has been asked for a moment, or
/// when a panel that is no part of the lesson is in front.
bool FollowOnce(Driver& driver, const std::function<void()>& beforeActing = {});
void Follow(Driver& driver);

/// Prepares the save of a player who has seen the intro, every lesson and every tutor cat, and had none of their gifts.
void MakeVeteran();
/// Records only the sequences that an event would have started before that level.
void SkipLessonsBefore(int level);

} // namespace purrlark
