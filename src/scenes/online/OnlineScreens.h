#pragma once

#include "engine/scene/Object.h"

/// The screens of the online services. Panels are returned closed.
namespace purrlark {

class AdFish;
class Button;
class ServiceScreens;
struct Notice;

/// Starts the persistent services and the session, and signs in.
void BuildFirstScene();

/// With its notice and its warning.
Object& AddSyncPanel(Object& canvas);

struct AdFishOffer {
    AdFish& fish;
    /// Explains the offer. It is for the button that the player presses to get more goldfish.
    Object& panel;
};

/// The fish, which appears while a video can be watched, and its manager. The scene's CoinsManager pays.
AdFishOffer AddAdFish(Object& canvas, Vec2 position);

/// Gives it the five below.
void SetUpServiceScreens(ServiceScreens& screens);
Object& AddAchievementsPanel(Object& canvas);
Object& AddCartoon(Object& canvas);
void AddNotice(Object& canvas, const Notice& notice);
Button& AddWarning(Object& canvas, const Notice& notice);
void RefreshNotice(Object& canvas, const Notice& notice);

} // namespace purrlark
