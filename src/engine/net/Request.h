#pragma once

#include <memory>
#include <string>

#include "engine/scene/Routine.h"

namespace purrlark {

/// A question put to something outside the game. Copies share one answer; when the last of them goes while it is still
/// running, the request is abandoned. So a routine that is stopped leaves nothing behind.
class Request {
public:
    enum class State { Running, Completed, Faulted, Cancelled };

    struct Answer {
        State state = State::Running;
        std::string body;
        /// Why it faulted. Never holds the address, which may carry a secret.
        std::string error;
        /// The HTTP status; 0 when no server has answered.
        int status = 0;
        /// The server answered with more than the limits allow, which was not taken.
        bool isTooLarge = false;
    };

    /// Whoever keeps `pending` fills it in.
    explicit Request(std::shared_ptr<Answer> pending) : answer(std::move(pending)) {}

    /// Requests that have already ended.
    static Request Completed(std::string body = {});
    static Request Faulted(std::string error);

    State CurrentState() const { return answer->state; }
    bool IsRunning() const { return answer->state == State::Running; }
    bool HasSucceeded() const { return answer->state == State::Completed; }
    const std::string& Body() const { return answer->body; }
    const std::string& Error() const { return answer->error; }
    int Status() const { return answer->status; }
    bool IsTooLarge() const { return answer->isTooLarge; }

    /// Nothing once it has ended.
    void Cancel() const;

    /// Looks once per tick, and costs no tick when the request has already ended. This is what drives the network.
    Routine WaitForEnd() const { return Wait(*this); }

private:
    static Routine Wait(Request request);

    std::shared_ptr<Answer> answer;
};

} // namespace purrlark
