/*
 * Creates the Platform on first use, on an object marked to persist, and answers the server time
 * from this machine's clock when no functions address is set.
 */
#include "platform/Platform.h"

#include "engine/core/Clock.h"
#include "engine/net/Url.h"
#include "engine/scene/Object.h"

namespace purrlark {

Platform& Platform::Current() {
    static Ref<Platform> current;
    // Tested at each call, so an emptied reference leads to a new Platform.
    if (!current) {
        Object& holder = Object::Create("Platform");
        holder.Persist();
        current = holder.Add<Platform>();
    }
    return *current;
}

Request Platform::RequestServerTime() const {
    if (deployment.functionsUrl.empty()) {
        return Request::Completed(Clock::UtcNow().ToString());
    }
    return Http::Send(Http::Method::Get, Url::Join(deployment.functionsUrl, "getDateTime"), deployment.RequestLimits());
}

} // namespace purrlark
