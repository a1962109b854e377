#pragma once

#include "engine/render/SpriteRenderer.h"
#include "interface/rewards/Bezier.h"
#include "interface/rewards/FlyFish.h"

namespace purrlark {

/// One pooled picture of a reward.
class RewardObject : public Component {
public:
    Ref<SpriteRenderer> image;
    Ref<FlyFish> flyFish;

    /// Appears within `positionDeviation` of the middle of the screen, waits and flies.
    void Send(Sprite sprite, Object& aim, float waitTime, float positionDeviation) {
        object().SetPosition(InsideUnitCircle(Random::Decoration()) * positionDeviation);
        SetImage(sprite);
        SetAim(aim);
        SetAwaitTime(waitTime);
        object().SetActive(true);
    }

    void SetImage(Sprite sprite) { image->sprite = sprite; }
    void SetAim(Object& aim) { flyFish->aimTransform = aim; }
    void SetAwaitTime(float waitTime) { flyFish->waitTime = waitTime; }
};

} // namespace purrlark
