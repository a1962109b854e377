#include "scenes/level/LevelScenery.h"

#include "interface/effects/MaterialManager.h"
#include "interface/scenery/LevelBackground.h"
#include "interface/scenery/LevelForeground.h"
#include "scenes/kit/Widgets.h"

namespace purrlark {
namespace {

constexpr int BackdropOrder = -100;
constexpr int ForegroundOrder = 99;
constexpr Vec2 CitySize{1080, 700};

} // namespace

void AddLevelScenery() {
    const float top = Camera::ScreenSize.y / 2;
    Object& backdrop = Canvas::Create("Backdrop", BackdropOrder);
    AddSlot(backdrop, "City", {0, top - CitySize.y / 2}, CitySize).object().Add<LevelBackground>();
    AddPicture(backdrop, "board/cloth", {0, Sprite("board/cloth").Size().y / 2 - top});

    Object& foreground = Canvas::Create("Foreground", ForegroundOrder);
    AddSlot(foreground, "Picture", {}, Camera::ScreenSize).object().Add<LevelForeground>();

    Object::Create("MaterialManager").Add<MaterialManager>();
}

} // namespace purrlark
