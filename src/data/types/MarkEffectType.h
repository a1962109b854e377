/*
 * Names the effects that can be shown on the board, numbered from zero with None first. No number
 * is written out, so inserting or moving an entry renumbers those that come after it.
 */
#pragma once

namespace purrlark {

/// A pooled board effect.
enum class MarkEffectType {
    None,
    SimpleMarkDestroy,
    BombDestroy,
    PurrlarkBonus,
    PawBonus,
    ExtraCombo,
    ChainDestroy,
    SuperAbility,
    CardBoxDestroy,
    SuperBombDestroy,
    ExtraExploder,
    BubbleDestroy,
    SuperAbilityReady,
    Portal,
    SuperPurrlark,
    SwapPlaces,
    ZipMark,
    MatchPoint,
    MarkDestroyBrocolli,
    MarkDestroyCheese,
    MarkDestroyFish,
    MarkDestroyRaspberry,
    MarkDestroyMeat,
    MarkDestroyMilk,
    MarkDestroyMushroom,
    PlateEffect,
    BubbleExplosion,
    GeomSplash,
    YogurtDestroy,
    IceDestroy,
    BoxDestroy,
    BoxHit,
    ClewHit,
    CoffeeDestroy,
    FodderDestroy,
    GeomSplashsWide,
    GeomSplashStar,
    MarkSwapParticles,
};

} // namespace purrlark
