#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Object.h"

namespace purrlark {

class Image;
class Text;

/// Counts down, in the text on its object, to the next life or to the end of infinite lives. The scene's LifeController
/// drives it, also while it is inactive; it is enabled only while there is something to wait for.
class DeltaTimeText : public Component {
public:
    Ref<Text> lifesCountText;
    Ref<Image> infinityImage;
    /// The key of what it says when the lives are full.
    std::string maxTextLocId;
    /// The time left.
    TimeSpan DeltaTime;

    /// "05:03", or "1:59:59".
    static std::string Format(TimeSpan time);

    void StartChecking();
    void CheckEnabled();
    /// Goes by the wall clock, so that neither a paused level nor a sleeping machine makes it late.
    void SecondDecrement();

private:
    void OnEnable() override { StartRoutine(Tick()); }
    void OnDisable() override { StopAllRoutines(); }
    void OnApplicationPause(bool isPaused) override;

    Routine Tick();
    void ShowTime();

    DateTime deadline;
};

} // namespace purrlark
