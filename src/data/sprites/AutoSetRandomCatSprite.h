#pragma once

#include "data/sprites/VisitorSpritesPackage.h"
#include "engine/scene/Component.h"

namespace purrlark {

/// Shows the faces of one of the level's regular cats on its object's picture. Only in a level scene.
class AutoSetRandomCatSprite : public Component {
public:
    /// The face with which it appears, each time.
    VisitorAnimationState VisitorAnimation = VisitorAnimationState::Pleasant;

    void SetJoy() { Show(spritesPackage.spriteJoy); }
    void SetPleasant() { Show(spritesPackage.spritePleasant); }
    void SetSad() { Show(spritesPackage.spriteSad); }

private:
    void Start() override;
    void OnEnable() override { ShowFirstFace(); }

    void ShowFirstFace();

    void Show(Sprite face);

    VisitorSpritesPackage spritesPackage;
};

} // namespace purrlark
