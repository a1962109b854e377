#include "platform/analytics/EventFile.h"

namespace purrlark {

void EventFile::Append(std::string_view, const EventFields&) const {} // TODO

} // namespace purrlark
