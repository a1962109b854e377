#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "platform/AchievementBoard.h"
#include "platform/Deployment.h"
#include "platform/RemoteConfig.h"
#include "platform/RewardedVideo.h"
#include "platform/SignIn.h"
#include "platform/SocialLogin.h"
#include "platform/database/Database.h"

namespace purrlark {

/// The outside services, each in the form that the deployment settings choose. It is made on first use and lasts as
/// long as the world. A test may put a service of its own in place of one.
class Platform : public Component {
public:
    static Platform& Current();

    const Deployment deployment = Deployment::Load();
    std::unique_ptr<SignIn> signIn = std::make_unique<ProfileSignIn>(deployment.userId);
    std::unique_ptr<SocialLogin> socialLogin = std::make_unique<SocialLogin>();
    std::unique_ptr<Database> database = Database::Open(deployment);
    RemoteConfig remoteConfig{deployment};
    AchievementBoard achievements{deployment};
    RewardedVideo video;

    /// The answer is the date and time as text, in universal time.
    Request RequestServerTime() const;
};

} // namespace purrlark
