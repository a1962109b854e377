/*
 * Polls the load once a frame to move the bar.
 */
#include "data/loading/LoadingSteps.h"

#include "engine/ui/Slider.h"

namespace purrlark {

Routine ShowLoadProgress(std::shared_ptr<SceneLoad> load, Ref<Slider> bar, float start, float scale) {
    while (load->progress < SceneLoad::Ready) {
        bar->SetValue(start + load->progress * scale);
        co_await NextFrame();
    }
    // The loop stops short of this value, and skips a finished load.
    bar->SetValue(start + SceneLoad::Ready * scale);
}

} // namespace purrlark
