/*
 * Passes the name on to the FirebaseSystem singleton, which has to exist by then.
 */
#include "services/analytics/FirebaseEventManager.h"

#include "services/backend/FirebaseSystem.h"

namespace purrlark {

void FirebaseEventManager::LogEvent(std::string name) const {
    FirebaseSystem::instance->LogEvent(std::move(name));
}

} // namespace purrlark
