#pragma once

#include <optional>
#include <vector>

#include "data/sprites/SpritesContainer.h"
#include "data/sprites/VisitorSpritesPackage.h"
#include "data/types/TextEffectType.h"
#include "engine/scene/Component.h"

namespace purrlark {

/// Static access to the board's pictures. The level scene holds one, which picks the banners' language; the pieces'
/// pictures can be asked for anywhere, the cats' only while there is a LevelSceneBundleManager.
class SpritesManager : public Component {
public:
    static inline Ref<SpritesManager> instance;

    purrlark::SpritesContainer SpritesContainer = purrlark::SpritesContainer::Shipped();

    /// Puts this component's catalogue in use.
    void RetrieveFromSerialized() { instance = this; }
    /// The catalogue in use: the instance's, else the shipped one.
    static const purrlark::SpritesContainer& spritesContainer();

    static Sprite SpriteFromType(SimpleMarkType type, ExtraMarkType extraType = ExtraMarkType::None,
                                 bool isSubMark = false, int variation = 0, bool isIce = false, bool isBubble = false);
    static Sprite ArrowsOverChain(ExtraMarkType extraType);
    static Sprite OrderSpriteFromType(SimpleMarkType type);
    static Sprite dropSpriteFromType(SimpleMarkType type);
    static Sprite TextEffectSpriteeFromType(TextEffectType textEffectType);
    /// Stages count from 1.
    static Sprite CakeSprite(int growingLevel);
    static const std::vector<Color>& GetPartMaterials() { return spritesContainer().partMaterials; }

    static const std::vector<VisitorSpritesPackage>& GetVisitorSpritesPackages();
    static VisitorSpritesPackage GetBusinessCatSpritesPackage();
    static VisitorSpritesPackage GetHoneyCatSpritesPackage();
    static VisitorSpritesPackage GetBirthdayCatSpritesPackage();
    static VisitorSpritesPackage GetWaffleCatSpritesPackage();
    /// The bonus city has no boss of its own.
    static std::optional<VisitorSpritesPackage> GetCurrentCityBossSpritesPackage();

private:
    void Wake() override;
    void OnEnable() override { RetrieveFromSerialized(); }
};

} // namespace purrlark
