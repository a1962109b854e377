/*
 * Builds the catalogue of board pictures from name parts and decides which picture a piece shows.
 * The helpers join a kind's name, a special's suffix and a covering into paths, and put each
 * sprite at the index of its enum value. MakeShipped gathers these lists into one container, which
 * Shipped keeps for the rest of the run. SpriteFromType turns a piece's types and states into a
 * lookup in those lists. The order of Kinds, SpecialSuffixes and Banners must therefore follow the
 * enums, or pieces would show each other's pictures.
 */
#include "data/sprites/SpritesContainer.h"

#include <fmt/core.h>
#include <array>
#include <string_view>

#include "engine/core/Enum.h"

namespace purrlark {
namespace {

// The name is the stem of the picture paths, as cheese is in pieces/cheese_ice; crumbs goes into
// partMaterials.
struct Kind {
    std::string_view name;
    Color crumbs;
};

/// By SimpleMarkType.
constexpr std::array<Kind, SimpleMarkTypeCount - 1> Kinds{{
    {"broccoli", Color::Hex(0x5fbf3f)},
    {"cheese", Color::Hex(0xffc928)},
    {"fish", Color::Hex(0x3fa9f5)},
    {"raspberry", Color::Hex(0xec4aa0)},
    {"meat", Color::Hex(0xe8602f)},
    {"milk", Color::Hex(0xe9f7ff)},
    {"yogurt", Color::Hex(0xffb3c7)},
    {"purrlark", Color::Hex(0xffffff)},
    {"light_box", Color::Hex(0xd9a866)},
    {"waffle", Color::Hex(0xe8b04f)},
    {"honey", Color::Hex(0xffb81f)},
    {"fodder", Color::Hex(0xb5723a)},
    {"box", Color::Hex(0xa8683a)},
    {"mushroom", Color::Hex(0x9a62e8)},
    {"coffee", Color::Hex(0x8a5433)},
    {"cake", Color::Hex(0xffd7e3)},
}};

/// By ExtraMarkType. The Purrlark has a picture of its own.
constexpr std::array SpecialSuffixes{"",           "_vertical",    "_horizontal",  "_both",          "_bomb",
                                     "",           "_super_bomb",  "_super",       "_vertical_wide", "_horizontal_wide",
                                     "_both_wide", "_both_wide_v", "_both_wide_h", "_angled"};

/// By TextEffectType, after None.
constexpr std::array Banners{"wonder_purr", "meow_meow_meow", "holy_meow", "meow_tastic", "no_moves"};

// Makes one sprite for each suffix, so a position is an ExtraMarkType index. Cheese covered with
// "_ice" has pieces/cheese_ice at 0 and pieces/cheese_vertical_ice at 1.
std::vector<Sprite> WithSpecials(SimpleMarkType food, std::string_view covering = "") {
    std::vector<Sprite> sprites;
    for (const char* suffix : SpecialSuffixes) {
        sprites.emplace_back(fmt::format("pieces/{}{}{}", Kinds[ToIndex(food)].name, suffix, covering));
    }
    return sprites;
}

/// By SimpleMarkType.
std::vector<std::vector<Sprite>> SpecialsCovered(std::string_view covering) {
    using enum SimpleMarkType;
    // Sized for all kinds at once: those not filled below keep an empty row, and the others stay
    // at their own index.
    std::vector<std::vector<Sprite>> sprites(Kinds.size());
    for (const SimpleMarkType food : {Brocolli, Cheese, Fish, Raspberry, Meat, Milk, Yogurt, Mushroom}) {
        sprites[ToIndex(food)] = WithSpecials(food, covering);
    }
    return sprites;
}

std::vector<Sprite> ArrowsAlone() {
    using enum ExtraMarkType;
    std::vector<Sprite> sprites;
    for (std::size_t special = 0; special < SpecialSuffixes.size(); ++special) {
        const auto type = static_cast<ExtraMarkType>(special);
        const bool hasArrows = type != None && type != Bomb && type != Purrlark && type != SuperBomb;
        // The empty sprite holds the place of a special without arrows; leaving it out would shift
        // the ones after it.
        sprites.push_back(hasArrows ? Sprite(fmt::format("pieces/arrows{}", SpecialSuffixes[special])) : Sprite());
    }
    return sprites;
}

std::vector<Sprite> EveryKind(std::string_view suffix) {
    std::vector<Sprite> sprites;
    for (const Kind& kind : Kinds) {
        sprites.emplace_back(fmt::format("pieces/{}{}", kind.name, suffix));
    }
    return sprites;
}

// Both ends are included, and a sprite's position is its number less first: cakes 1 to 4 lie at 0
// to 3.
std::vector<Sprite> Numbered(std::string_view name, int first, int last) {
    std::vector<Sprite> sprites;
    for (int number = first; number <= last; ++number) {
        sprites.emplace_back(fmt::format("pieces/{}_{}", name, number));
    }
    return sprites;
}

TextEffectContainer BannersIn(std::string_view language) {
    // The empty sprite takes the place of None, so the first banner lies at 1.
    TextEffectContainer banners{{Sprite()}};
    for (const char* name : Banners) {
        banners.sprites.emplace_back(fmt::format("fx/banner_{}_{}", name, language));
    }
    return banners;
}

SpritesContainer MakeShipped() {
    SpritesContainer catalogue{
        .spriteBrocolli = WithSpecials(SimpleMarkType::Brocolli),
        .spriteCheese = WithSpecials(SimpleMarkType::Cheese),
        .spriteFish = WithSpecials(SimpleMarkType::Fish),
        .spriteRaspberry = WithSpecials(SimpleMarkType::Raspberry),
        .spriteMeat = WithSpecials(SimpleMarkType::Meat),
        .spriteMilk = WithSpecials(SimpleMarkType::Milk),
        .spriteMushroom = WithSpecials(SimpleMarkType::Mushroom),
        .spriteYogurt = WithSpecials(SimpleMarkType::Yogurt),
        .specialsInIce = SpecialsCovered("_ice"),
        .specialsInBubble = SpecialsCovered("_bubble"),
        .arrowsOverChain = ArrowsAlone(),
        .spritesInIce = EveryKind("_ice"),
        .spritesInBubble = EveryKind("_bubble"),
        .orderSprites = EveryKind(""),
        .spriteDrops = EveryKind("_drop"),
        .spritesFodder = Numbered("fodder", 0, 3),
        .spritesBox = Numbered("box", 0, 3),
        .spritesCake = Numbered("cake", 1, 4),
        .spriteLBox = Sprite("pieces/light_box"),
        .spriteTimeMark = Sprite("pieces/coffee"),
        .spriteSubYogurt = Sprite("pieces/sub_yogurt"),
        .spriteSubWaffle = Sprite("pieces/sub_waffle"),
        .spriteSubHoney = Sprite("pieces/sub_honey"),
        .spritePurrlark = Sprite("pieces/purrlark"),
        .spritesTextEffectsLocalized = {BannersIn("en"), BannersIn("ru")},
    };
    for (const Kind& kind : Kinds) {
        catalogue.partMaterials.push_back(kind.crumbs);
    }
    // spritesTextEffectsCurrent is empty until a language is chosen, and index 0 is English.
    // Shipped hands the catalogue out as const, so its banners stay English.
    catalogue.SetSpriteEffectContainer(0);
    return catalogue;
}

} // namespace

const SpritesContainer& SpritesContainer::Shipped() {
    static const SpritesContainer shipped = MakeShipped();
    return shipped;
}

// An empty list misses at every index, which lets SpriteFromType fall through for kinds without
// specials.
Sprite SpritesContainer::At(const std::vector<Sprite>& sprites, int index) {
    return index >= 0 && index < std::ssize(sprites) ? sprites[index] : Sprite();
}

// The checks run in order of precedence: Purrlark, sub mark, covering, then the plain piece. Ice
// wins when a bubble is set too. The variation counts just for an uncovered Fodder or Box.
Sprite SpritesContainer::SpriteFromType(SimpleMarkType type, ExtraMarkType extraType, bool isSubMark, int variation,
                                        bool isIce, bool isBubble) const {
    if (extraType == ExtraMarkType::Purrlark) {
        return spritePurrlark;
    }
    if (isSubMark) {
        switch (type) {
        case SimpleMarkType::Yogurt: return spriteSubYogurt;
        case SimpleMarkType::Waffle: return spriteSubWaffle;
        case SimpleMarkType::Honey: return spriteSubHoney;
        default: return {};
        }
    }
    if (isIce || isBubble) {
        const auto& specials = isIce ? specialsInIce : specialsInBubble;
        const int kind = ToIndex(type);
        // The range is checked here because specials[kind] is a bare index, unlike the lookups
        // through At.
        if (extraType != ExtraMarkType::None && kind >= 0 && kind < std::ssize(specials)) {
            // A vertical cheese in ice gets pieces/cheese_vertical_ice. A box has an empty row, so
            // a special box in ice falls back to pieces/box_ice.
            if (const Sprite special = At(specials[kind], ToIndex(extraType))) {
                return special;
            }
        }
        return At(isIce ? spritesInIce : spritesInBubble, ToIndex(type));
    }

    const int special = ToIndex(extraType);
    switch (type) {
    case SimpleMarkType::Brocolli: return At(spriteBrocolli, special);
    case SimpleMarkType::Cheese: return At(spriteCheese, special);
    case SimpleMarkType::Fish: return At(spriteFish, special);
    case SimpleMarkType::Raspberry: return At(spriteRaspberry, special);
    case SimpleMarkType::Meat: return At(spriteMeat, special);
    case SimpleMarkType::Milk: return At(spriteMilk, special);
    case SimpleMarkType::Yogurt: return At(spriteYogurt, special);
    case SimpleMarkType::Mushroom: return At(spriteMushroom, special);
    case SimpleMarkType::LightBox: return spriteLBox;
    case SimpleMarkType::Waffle: return spriteSubWaffle;
    case SimpleMarkType::Honey: return spriteSubHoney;
    case SimpleMarkType::Fodder: return At(spritesFodder, variation);
    case SimpleMarkType::Box: return At(spritesBox, variation);
    case SimpleMarkType::TimeMark: return spriteTimeMark;
    // A cake is given its first stage here, whatever its variation; SpritesManager::CakeSprite
    // picks by stage.
    case SimpleMarkType::Cake: return At(spritesCake, 0);
    default: return {};
    }
}

// Copies the banners of that language, so it has to run again when the language changes. An
// unknown index falls back to 0: with two languages, 2 or -1 gives English. With no languages at
// all, at throws.
void SpritesContainer::SetSpriteEffectContainer(int languageIndex) {
    const bool isKnown = languageIndex >= 0 && languageIndex < std::ssize(spritesTextEffectsLocalized);
    spritesTextEffectsCurrent = spritesTextEffectsLocalized.at(isKnown ? languageIndex : 0);
}

} // namespace purrlark
