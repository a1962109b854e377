#pragma once

#include <memory>
#include <string>
#include <vector>

namespace purrlark {

/// A database on this machine that speaks the REST form, and like the real kind drops empty lists. It can be told to
/// misbehave.
class LoopbackServer {
public:
    enum class Fault { None, Hang, ServerError, Forbidden, Garbage, HalfDocument, BrokenOff, Huge };
    /// Over TLS it shows a certificate that nobody has signed for.
    enum class Protocol { Http, Https };

    explicit LoopbackServer(Protocol protocol = Protocol::Http);
    ~LoopbackServer();

    const std::string& Url() const { return url; }

    /// For the requests whose line, as in Requests(), contains `pattern`. Any request that hangs is let go.
    void SetFault(Fault fault, std::string pattern = {});
    /// From now on connections are refused.
    void Stop();

    /// A pointer such as "/users/tom". An absent node reads as "null".
    std::string Get(const std::string& pointer) const;
    void Set(const std::string& pointer, const std::string& json);

    /// Such as "PUT /users/tom.json?auth=secret".
    std::vector<std::string> Requests() const;

private:
    struct State;

    std::unique_ptr<State> state;
    std::string url;
};

} // namespace purrlark
