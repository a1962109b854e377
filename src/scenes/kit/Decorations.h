#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "scenes/kit/Styles.h"

/// Life for a panel. All of it runs in real time, is only drawn, and costs nothing in a tick.
namespace purrlark {

/// One of "mascots/", alternating its two frames. The place is between its feet.
Object& AddMascot(Object& parent, std::string_view pose, Vec2 feet, float scale = 1);
/// Slowly turning rays over a glow, for behind a prize.
Object& AddRays(Object& parent, Vec2 position, float diameter, Color color = Palette::Gold);
/// Stars that twinkle within an area for as long as it is active.
Object& AddSparkles(Object& parent, Vec2 position, Vec2 area);
/// Turns for as long as it is active: something is being waited for.
Object& AddSpinner(Object& parent, Vec2 position, float diameter);
/// These two play once, each time they become active.
Object& AddStarBurst(Object& parent, Vec2 position = {});
Object& AddConfetti(Object& parent);

/// For the button that the player is meant to press.
void Pulse(Object& object);
void Bob(Object& object, float height = 10, float seconds = 2.2f);
/// Springs up from nothing each time it becomes active, and is whole this long after the delay.
constexpr float PopInSeconds = 0.35f;
void PopIn(Object& object, float delay = 0);

} // namespace purrlark
