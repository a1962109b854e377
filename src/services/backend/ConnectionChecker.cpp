/*
 * Pings the database, waits for the request to end and leaves the verdict in the caller's box.
 */
#include "services/backend/ConnectionChecker.h"

#include "platform/Platform.h"

namespace purrlark {

Routine ConnectionChecker::CheckInternetConnection(Container<bool> success) {
    const Request ping = Platform::Current().database->Ping();
    co_await ping.WaitForEnd();
    success.Value() = Database::IsReachable(ping);
}

} // namespace purrlark
