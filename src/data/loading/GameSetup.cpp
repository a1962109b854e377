/*
 * Sizes textures to the screen's width on waking: the narrower the screen, the higher the limit.
 */
#include "data/loading/GameSetup.h"

#include "data/DataManager.h"
#include "engine/render/Screen.h"

namespace purrlark {
namespace {

// Both bounds are inclusive: 360 gives 2, 361 to 540 give 1, and 541 gives 0.
int TextureLimitFor(int screenWidth) {
    constexpr int QuarterSizeWidth = 360;
    constexpr int HalfSizeWidth = 540;
    if (screenWidth <= QuarterSizeWidth) {
        return 2;
    }
    return screenWidth <= HalfSizeWidth ? 1 : 0;
}

} // namespace

void GameSetup::Wake() {
    Screen::textureLimit = TextureLimitFor(Screen::width);
    Screen::targetFrameRate = 60;
    if (DataManager::instance->commonSettings.blockSleep) {
        Screen::canSleep = false;
    }
}

} // namespace purrlark
