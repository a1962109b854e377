#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Object.h"

namespace purrlark {

class PromoCityButton;
class PromoCityPanel;

/// Plans the bonus city, and shows its button or its prize. It goes with the map, and checks when that opens and when
/// the game is resumed. Without the server's time it shows nothing.
class PromoCityHandler : public Component {
public:
    Ref<PromoCityButton> promoCityButton;
    Ref<PromoCityPanel> victoryPanel;
    /// The first two are shown outside the bonus city, and the third in it.
    Ref<Object> promoButtons;
    Ref<Object> cityButtons;
    Ref<Object> backButton;
    /// Uses the test city.
    bool debugMode = false;

    void Initialize();
    void ConfigureBonusCity(bool isBonusCity);
    /// Also sends the player home from a bonus city whose window has closed.
    void TryActivateButton(DateTime nowTime);
    void DeactivatePromoCityButton();

private:
    void Start() override;
    void OnApplicationPause(bool isPaused) override;

    void InitializeIfConfigured();
    Routine GetTimeAndActivateButton();

    RoutineHandle check;
    /// What this map was set up for. The player may have set off for another city before the server's time comes, and
    /// the buttons hidden here must then stay hidden until the next map shows its own.
    bool showsBonusCity = false;
};

} // namespace purrlark
