/*
 * Creates requests that have already ended, and cancels or awaits running ones through the answer
 * that all copies share.
 */
#include "engine/net/Request.h"

#include "engine/net/Http.h"

namespace purrlark {

Request Request::Completed(std::string body) {
    return Request(std::make_shared<Answer>(Answer{.state = State::Completed, .body = std::move(body)}));
}

Request Request::Faulted(std::string error) {
    return Request(std::make_shared<Answer>(Answer{.state = State::Faulted, .error = std::move(error)}));
}

void Request::Cancel() const {
    if (IsRunning()) {
        *answer = {.state = State::Cancelled, .error = "cancelled"};
    }
}

// Taken by value, so the suspended routine itself keeps the answer alive.
Routine Request::Wait(Request request) {
    while (request.IsRunning()) {
        co_await NextFrame();
        Http::Poll();
    }
}

} // namespace purrlark
