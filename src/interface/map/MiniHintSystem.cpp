/*
 * Places a hint bubble at an object, pulls it inside the screen and hides it after a delay or when
 * a scene loads.
 */
#include "interface/map/MiniHintSystem.h"

#include "data/localization/LocalizedText.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiRect.h"

namespace purrlark {

void MiniHintSystem::Wake() {
    if (!ClaimPersistent()) {
        return;
    }
    Scenes::OnLoaded.Add(this, [this](const std::string&, LoadMode) {
        // The old timer must stop too, or it could hide a bubble shown soon after in the new
        // scene.
        hiding.Stop();
        miniHintObj->SetActive(false);
    });
}

void MiniHintSystem::ShowMiniHint(const Object& obj, std::string_view locId) {
    if (miniHintObj->IsActiveSelf()) {
        return;
    }
    miniHintObj->SetPosition(obj.Position());
    KeepOnScreen();
    hintText->SetKey(std::string(locId));
    miniHintObj->SetActive(true);
    hiding = StartRoutine(HideLater());
}

void MiniHintSystem::KeepOnScreen() {
    // How far the bubble's centre may be from the middle of the screen. With a width of 1000, a
    // bubble of 200 and a padding of 24 it is 400 - 24 = 376 to either side.
    const Vec2 reach = (Camera::ScreenSize - miniHintRect->Size()) / 2 - Vec2{paddingValue, paddingValue};
    const Vec2 place = miniHintObj->LocalPosition();
    miniHintObj->SetLocalPosition({std::clamp(place.x, -reach.x, reach.x), std::clamp(place.y, -reach.y, reach.y)});
}

Routine MiniHintSystem::HideLater() {
    co_await RealSeconds(secondsShown);
    miniHintObj->SetActive(false);
}

} // namespace purrlark
