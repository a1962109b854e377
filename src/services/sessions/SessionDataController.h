#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace purrlark {

/// Stores how long this session has been, for the next one to report. It must outlive every scene.
class SessionDataController : public Component {
public:
    static std::string_view GetTimeGroup(float timeInSeconds);

private:
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override { StoreLength(); }

    static void StoreLength();
};

} // namespace purrlark
