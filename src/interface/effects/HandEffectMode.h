/*
 * Lists the hand's states; HandEffect hides the hand for None and builds its animator trigger from
 * the name of the others, so renaming one changes the trigger.
 */
#pragma once

namespace purrlark {

enum class HandEffectMode { None, Clicking, Swiping, Idle };

} // namespace purrlark
