/*
 * Numbers the super cats, with None as 0.
 */
#pragma once

namespace purrlark {

// The order matters: UseCatCounters and the stored current cat go by these numbers, and TypeCount
// relies on Helga being last.
enum class SuperCatType { None, Frank, William, Michael, Hoshi, Emma, Leo, Miley, Ivan, Helga };

} // namespace purrlark
