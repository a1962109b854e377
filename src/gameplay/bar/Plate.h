#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace purrlark {

class Animator;
class Object;
enum class SimpleMarkType;

/// The dish in front of a seat. Deactivating it empties it for the next visitor.
class Plate : public Component {
public:
    Ref<Object> aimForFlyingFood;
    /// A food without a picture shows nothing.
    std::map<SimpleMarkType, Ref<Object>> plateFoodImages;
    Ref<Object> plateBossImage;
    Ref<Object> plateSprites;
    /// Replaces the plate under a cake.
    Ref<Object> platterSprites;
    /// Has the clip "Bowl Meal".
    Ref<Animator> plateSpriteAnimator;
    /// Food lies on it.
    bool isCrowded = false;

    void Crowd(SimpleMarkType type, bool isBoss);
    void ChangeViewToPlatter();
    void PlayAnim();

private:
    void OnDisable() override;
};

} // namespace purrlark
