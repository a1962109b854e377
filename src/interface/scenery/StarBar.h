#pragma once

#include <array>

#include "engine/ui/Image.h"

namespace purrlark {

class ScoreManager;

/// The fill of the bar under a level's stars. It glides after the score, and reaches each star as that is earned.
class StarBar : public Image {
public:
    /// Where the stars stand, as shares of the bar.
    static constexpr std::array<float, 3> StarPlaces{0.32f, 0.64f, 0.96f};

    explicit StarBar(Sprite picture) : Image(picture) { fillAmount = 0; }

    Ref<ScoreManager> scoreManager;

    void Draw(DrawList& list) override;
    /// It glides as it is drawn.
    bool LooksAsRemembered() override { return false; }

private:
    float EarnedShare() const;

    double lastDrawn = 0;
};

} // namespace purrlark
