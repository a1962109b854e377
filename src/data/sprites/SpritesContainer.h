#pragma once

#include <vector>

#include "data/types/ExtraMarkType.h"
#include "data/types/SimpleMarkType.h"
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace purrlark {

/// The banners of one language, by TextEffectType.
struct TextEffectContainer {
    std::vector<Sprite> sprites;
};

/// The catalogue of the board's pictures. What it has no picture for gives the empty sprite.
struct SpritesContainer {
    // By ExtraMarkType.
    std::vector<Sprite> spriteBrocolli;
    std::vector<Sprite> spriteCheese;
    std::vector<Sprite> spriteFish;
    std::vector<Sprite> spriteRaspberry;
    std::vector<Sprite> spriteMeat;
    std::vector<Sprite> spriteMilk;
    std::vector<Sprite> spriteMushroom;
    std::vector<Sprite> spriteYogurt;

    // By SimpleMarkType, then ExtraMarkType: the specials under ice and in a bubble. Empty for what has no specials.
    std::vector<std::vector<Sprite>> specialsInIce;
    std::vector<std::vector<Sprite>> specialsInBubble;
    /// By ExtraMarkType: the heads of a line special's arrows alone, which go over its chain. Empty for the rest.
    std::vector<Sprite> arrowsOverChain;

    // By SimpleMarkType.
    std::vector<Sprite> spritesInIce;
    std::vector<Sprite> spritesInBubble;
    std::vector<Sprite> orderSprites;
    std::vector<Sprite> spriteDrops;
    /// The tints of the fragments of a destroyed piece.
    std::vector<Color> partMaterials;

    // By variation; the cakes by stage, from the first.
    std::vector<Sprite> spritesFodder;
    std::vector<Sprite> spritesBox;
    std::vector<Sprite> spritesCake;

    Sprite spriteLBox;
    Sprite spriteTimeMark;
    Sprite spriteSubYogurt;
    Sprite spriteSubWaffle;
    Sprite spriteSubHoney;
    Sprite spritePurrlark;

    /// By language index.
    std::vector<TextEffectContainer> spritesTextEffectsLocalized;
    TextEffectContainer spritesTextEffectsCurrent;

    /// The game's own, made on first use.
    static const SpritesContainer& Shipped();
    /// The empty sprite beyond either end.
    static Sprite At(const std::vector<Sprite>& sprites, int index);

    Sprite SpriteFromType(SimpleMarkType type, ExtraMarkType extraType, bool isSubMark, int variation, bool isIce,
                          bool isBubble) const;
    void SetSpriteEffectContainer(int languageIndex);
};

} // namespace purrlark
