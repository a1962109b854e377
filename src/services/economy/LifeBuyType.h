/*
 * Tells a purchase of simple lives from one of infinite lives.
 */
#pragma once

namespace purrlark {

enum class LifeBuyType { None, SimpleLife, InfiniteLife };

} // namespace purrlark
