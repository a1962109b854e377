/*
 * Gives static access to the pictures of the board and of the cats. Piece, order, drop, banner and
 * cake sprites are looked up in one SpritesContainer, the instance's or the shipped one, while cat
 * packages come from LevelSceneBundleManager. Wake chooses the banner language for the instance's
 * container.
 */
#include "data/sprites/SpritesManager.h"

#include "data/localization/LocalizationManager.h"
#include "data/sprites/LevelSceneBundleManager.h"
#include "interface/map/CitySelecter.h"

namespace purrlark {

const SpritesContainer& SpritesManager::spritesContainer() {
    // After the arrow the name is the member, and before the colons it is the type. Without an
    // instance, callers still get pictures, with English banners.
    return instance ? instance->SpritesContainer : SpritesContainer::Shipped();
}

Sprite SpritesManager::SpriteFromType(SimpleMarkType type, ExtraMarkType extraType, bool isSubMark, int variation,
                                      bool isIce, bool isBubble) {
    return spritesContainer().SpriteFromType(type, extraType, isSubMark, variation, isIce, isBubble);
}

Sprite SpritesManager::ArrowsOverChain(ExtraMarkType extraType) {
    return SpritesContainer::At(spritesContainer().arrowsOverChain, ToIndex(extraType));
}

Sprite SpritesManager::OrderSpriteFromType(SimpleMarkType type) {
    return SpritesContainer::At(spritesContainer().orderSprites, ToIndex(type));
}

Sprite SpritesManager::dropSpriteFromType(SimpleMarkType type) {
    return SpritesContainer::At(spritesContainer().spriteDrops, ToIndex(type));
}

Sprite SpritesManager::TextEffectSpriteeFromType(TextEffectType textEffectType) {
    return SpritesContainer::At(spritesContainer().spritesTextEffectsCurrent.sprites, ToIndex(textEffectType));
}

Sprite SpritesManager::CakeSprite(int growingLevel) {
    // Levels count from 1 and positions from 0: in the shipped list, level 1 gives pieces/cake_1,
    // and level 0 or 5 gives the empty sprite.
    return SpritesContainer::At(spritesContainer().spritesCake, growingLevel - 1);
}

const std::vector<VisitorSpritesPackage>& SpritesManager::GetVisitorSpritesPackages() {
    // Needs the level scene's manager. The reference is to the manager's own list, so it must not
    // be kept after the manager is gone.
    return LevelSceneBundleManager::instance->GetAllRegularVisitorSpritesPackages();
}

VisitorSpritesPackage SpritesManager::GetBusinessCatSpritesPackage() {
    return LevelSceneBundleManager::GetBusinessCatSpritesPackage();
}

VisitorSpritesPackage SpritesManager::GetHoneyCatSpritesPackage() {
    return LevelSceneBundleManager::GetHoneyCatSpritesPackage();
}

VisitorSpritesPackage SpritesManager::GetBirthdayCatSpritesPackage() {
    return LevelSceneBundleManager::GetBirthdayCatSpritesPackage();
}

VisitorSpritesPackage SpritesManager::GetWaffleCatSpritesPackage() {
    return LevelSceneBundleManager::GetWaffleCatSpritesPackage();
}

std::optional<VisitorSpritesPackage> SpritesManager::GetCurrentCityBossSpritesPackage() {
    // Needs CitySelecter::instance, and gives nothing in the bonus city.
    return LevelSceneBundleManager::GetCityBossPackage(CitySelecter::instance->CurrentCity());
}

void SpritesManager::Wake() {
    RetrieveFromSerialized();
    // Comes after the retrieval, because choosing a language copies from the container's own
    // localized banners.
    SpritesContainer.SetSpriteEffectContainer(LocalizationManager::instance->GetCurrentLocalizationIndex());
}

} // namespace purrlark
