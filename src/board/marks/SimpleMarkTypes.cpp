/*
 * Decides a piece's type and special and derives its flags, lives and cost from them. ChangeType
 * first offers the piece to a pending combo reward; otherwise it takes the custom type or draws
 * one by weight, and may draw again to differ from the neighbours. Both routes end in ApplyType,
 * which brings the flags in line with the type. The combo request and its counter are static in
 * Level, so all pieces share them.
 */
#include "board/level/Level.h"
#include "board/marks/MarkCollection.h"
#include "board/marks/SimpleMark.h"
#include "data/DataManager.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"

namespace purrlark {
namespace {

// The full weight of a type. Modifiers are clamped to between 0 and this, and without modifiers
// each acceptable type gets it.
constexpr int Certain = 100;

/// One of the acceptable types, each as likely as its modifier makes it; nothing when none has a chance.
/// A draw by weight gives what drawing until one is accepted would, and always ends.
template <class Predicate>
std::optional<SimpleMarkType> DrawType(const MarkCollection& collection, bool useProbabilityModifiers,
                                       const SimpleMark::TypeList* customTypeList, Predicate isAcceptable) {
    const auto& types = customTypeList != nullptr ? *customTypeList : collection.filteredSimpleTypeList;
    const auto weightOf = [&](SimpleMarkType type) {
        const int chance = useProbabilityModifiers ? collection.probabilityModifiers[ToIndex(type)] : Certain;
        return isAcceptable(type) ? std::clamp(chance, 0, Certain) : 0;
    };

    int total = 0;
    for (const SimpleMarkType type : types) {
        total += weightOf(type);
    }
    // Weights of 100, 50 and 0 add up to 150: tickets 0 to 99 draw the first type, 100 to 149 the
    // second, and the third has no chance. Range must leave out its upper end, as a ticket of 150
    // would draw nothing. With a total of 0, a ticket of 0 does not fall below zero and nothing is
    // drawn.
    int ticket = Random::Range(0, total);
    for (const SimpleMarkType type : types) {
        ticket -= weightOf(type);
        if (ticket < 0) {
            return type;
        }
    }
    return std::nullopt;
}

} // namespace

// A reshuffle never hands out the cascade's reward: its next round would redraw the piece and hide the special.
void SimpleMark::ChangeType(SimpleMarkType customType, bool ControlNeighborsType, bool useProbabilityModifiers,
                            const TypeList* customTypeList, bool setTemporarilyChangeable) {
    // The order of the tests matters: the counter advances only while a request is pending and the
    // change is not a temporary one. With an index of 2 and a counter starting at 0, the third
    // such call tries for the reward. If it is refused, the piece gets an ordinary type below.
    if (Level::ComboExtraRequest && !setTemporarilyChangeable &&
        Level::ComboExtraRequestCounter++ == Level::ComboExtraRequestIndex &&
        SetComboExtraType(useProbabilityModifiers, customTypeList)) {
        return;
    }

    isCustomized = customType != SimpleMarkType::None;
    if (isCustomized) {
        type = customType;
    } else {
        SetRandomType(useProbabilityModifiers, customTypeList);
    }
    if (ControlNeighborsType && Random::Value() <= DataManager::instance->commonSettings.ControlTypeProbability) {
        AvoidNeighborTypes(useProbabilityModifiers, customTypeList);
    }

    ShowPlainSprite();
    ApplyType();
    // Once set, the flag survives later calls that do not ask for it.
    isTemporarilyChangeable |= setTemporarilyChangeable;
}

void SimpleMark::SetRandomType(bool useProbabilityModifiers, const TypeList* customTypeList) {
    const auto any = [](SimpleMarkType) { return true; };
    // When no type has a chance, the piece keeps the one it has.
    type = DrawType(*markCollection, useProbabilityModifiers, customTypeList, any).value_or(type);
}

// Each neighbour that matches at its turn causes one new draw, which excludes the shared type
// alone. The result may equal a neighbour seen earlier, so matches become rarer but are not ruled
// out. If nothing else can be drawn, the type stays.
void SimpleMark::AvoidNeighborTypes(bool useProbabilityModifiers, const TypeList* customTypeList) {
    for (const SimpleMark* neighbor : neighbors.Present()) {
        if (neighbor->type == type) {
            const auto differs = [this](SimpleMarkType other) { return other != type; };
            type = DrawType(*markCollection, useProbabilityModifiers, customTypeList, differs).value_or(type);
        }
    }
}

// A refusal changes nothing on the piece and leaves the request open. On success the request is
// closed and the counter returns to 0, so the next reward counts afresh.
bool SimpleMark::SetComboExtraType(bool useProbabilityModifiers, const TypeList* customTypeList) {
    const auto canCarry = [this](SimpleMarkType other) {
        return ExtraAbleType(other) && !markCollection->icelist[ToIndex(other)];
    };
    const auto drawn = DrawType(*markCollection, useProbabilityModifiers, customTypeList, canCarry);
    if (!drawn || isCovered() || !Level::level) {
        return false;
    }
    type = *drawn;
    SetExtraType(Level::level->BombMadnessModeIsEnabled ? ExtraMarkType::Bomb : ExtraMarkType::BothExploder, true);
    Level::ComboExtraRequest = false;
    Level::ComboExtraRequestCounter = 0;
    ApplyType();
    return true;
}

// Lives are set to their full number here, so calling this on a piece that has already been hit
// restores them.
void SimpleMark::ApplyType() {
    extraAble = isExtraAble();
    subGeneratingMark = type == SimpleMarkType::Yogurt;
    subDeletableMark = !isBox() && type != SimpleMarkType::TimeMark;
    lifes = isLongLife() ? DataManager::instance->commonSettings.boxLifesCount : 1;
    isBreakable = markCollection->icelist[ToIndex(type)];
    CheckIsBreakable();
}

void SimpleMark::SetExtraType(ExtraMarkType newExtraType, bool changeSprite) {
    const bool isSpecial = newExtraType != ExtraMarkType::None;
    // A plain piece told to stay plain keeps its cost and sprite untouched.
    if (!isSpecial && extraType == ExtraMarkType::None) {
        return;
    }
    extraType = newExtraType;
    const CommonSettings& settings = DataManager::instance->commonSettings;
    costInPoints = isSpecial ? settings.DefaultExtraSimpleMarkCost : settings.DefaultSimpleMarkCost;
    if (spriteRenderer) {
        ShowExtraType(changeSprite);
    }
    // Done after ShowExtraType, which therefore still sees the former type.
    if (extraType == ExtraMarkType::Purrlark) {
        type = SimpleMarkType::Special;
    }
}

// The waiting special is taken out as it is applied, so a second call returns false. Clearing the
// dying and hot flags lets the piece live on as its new special.
bool SimpleMark::SetNextExtraType() {
    if (nextExtraType == ExtraMarkType::None) {
        return false;
    }
    SetExtraType(std::exchange(nextExtraType, ExtraMarkType::None), true);
    isDying = false;
    isHot = false;
    isExtraHot = false;
    return true;
}

} // namespace purrlark
