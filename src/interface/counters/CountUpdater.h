#pragma once

#include "engine/scene/Component.h"

namespace purrlark {

class Text;

enum class CountMode { LifesCount, CoinsCount, BombCount, PurrlarkCount, PawCount };

/// Keeps the text on its object in step with one of the player's stocks, counting smoothly to each new value.
class CountUpdater : public Component {
public:
    explicit CountUpdater(CountMode mode) : countMode(mode) {}

    const CountMode countMode;
    /// Unused.
    bool showPlusImageIfZero = false;
    /// Optional: shown in place of a zero.
    Ref<Object> plusImage;

    /// Shows the present value at once.
    void FastUpdate();
    void UpdateCount();
    void CheckPlusImage(int count);

private:
    void Wake() override;
    void OnEnable() override { FastUpdate(); }
    void Start() override;

    int CurrentCount() const;
    void Show(int count);
    Routine SmoothUpdate();

    Ref<Text> thisText;
    int shownCount = 0;
    int needCount = 0;
    RoutineHandle updating;
};

} // namespace purrlark
