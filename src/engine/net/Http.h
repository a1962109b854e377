#pragma once

#include <cstddef>
#include <string>

#include "engine/net/Request.h"

namespace purrlark {

/// Asynchronous HTTP and HTTPS on the main thread. Certificates are verified and redirections are not followed. A
/// request completes only with a status of 2xx and its whole body. Nothing is set up before the first one.
class Http {
public:
    enum class Method { Get, Put, Post };

    struct Limits {
        /// Seconds of the machine's time, from the start to the last byte.
        float timeout = 10;
        std::size_t maxBodySize = 2 * 1024 * 1024;
    };

    /// `json` is the body of a PUT or POST.
    static Request Send(Method method, const std::string& url, const Limits& limits, const std::string& json = {});

    /// Moves all requests on, at most once per tick and without waiting. The exception is a simulated clock, whose
    /// ticks would outrun any server: then a tick lasts its full length for as long as a request is running.
    static void Poll();
};

} // namespace purrlark
