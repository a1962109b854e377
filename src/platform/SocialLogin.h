#pragma once

#include <functional>
#include <string>

namespace purrlark {

/// A social network's login. The desktop has none, so this one is ready at once and never logs anybody in.
class SocialLogin {
public:
    using Callback = std::function<void()>;
    /// Called with false while the network's own screens cover the game, and with true when they have gone.
    using VisibilityCallback = std::function<void(bool isGameShown)>;

    virtual ~SocialLogin() = default;

    virtual bool IsInitialized() const { return isInitialized; }
    virtual void Initialize(const Callback& onEnded, const VisibilityCallback& /*onVisibility*/) {
        isInitialized = true;
        onEnded();
    }
    virtual void ReportActivation() {}

    virtual void LogIn(const Callback& onEnded) { onEnded(); }
    virtual bool IsLoggedIn() const { return false; }
    /// Never logged or stored.
    virtual std::string AccessToken() const { return {}; }

private:
    bool isInitialized = false;
};

} // namespace purrlark
