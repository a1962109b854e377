#include "scenes/level/LevelScenery.h"

#include "interface/effects/MaterialManager.h"
#include "interface/level/MoveIfBossMode.h"
#include "interface/scenery/LevelBackground.h"
#include "interface/scenery/LevelForeground.h"
#include "scenes/kit/Decorations.h"
#include "scenes/kit/Widgets.h"
#include "scenes/level/VisitorTemplates.h"

namespace purrlark {
namespace {

constexpr int BackdropOrder = -100;
constexpr int ForegroundOrder = 99;
constexpr Vec2 CitySize{1080, 700};

/// A boss and the honey cat sit in a glory of their own, which on any other level is moved out of sight.
void AddGuestOfHonourRays(Object& backdrop) {
    Object& place = AddBox(backdrop, "GuestOfHonour", {0, BarTableTop + 170});
    AddRays(place, {}, 720);
    place.Add<MoveIfBossMode>().shift = {0, Camera::WorldBounds.Size().y};
}

} // namespace

void AddLevelScenery() {
    const float top = Camera::ScreenSize.y / 2;
    Object& backdrop = Canvas::Create("Backdrop", BackdropOrder);
    AddSlot(backdrop, "City", {0, top - CitySize.y / 2}, CitySize).object().Add<LevelBackground>();
    AddGuestOfHonourRays(backdrop);
    AddPicture(backdrop, "board/cloth", {0, Sprite("board/cloth").Size().y / 2 - top});

    Object& foreground = Canvas::Create("Foreground", ForegroundOrder);
    AddSlot(foreground, "Picture", {}, Camera::ScreenSize).object().Add<LevelForeground>();

    Object::Create("MaterialManager").Add<MaterialManager>();
}

} // namespace purrlark
