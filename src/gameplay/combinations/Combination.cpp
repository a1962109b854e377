/*
 * Keeps an ordered set of distinct pieces, answers questions about it and applies effects of its
 * removal. Growth here goes through `Add()`, which drops null and repeats, so matches that overlap
 * can be joined without counting a piece twice. `marksType` is settled by the constructor and does
 * not follow pieces added here later. Several const methods still alter the pieces, since the set
 * holds only pointers to them.
 */
#include "gameplay/combinations/Combination.h"

#include <array>
#include <stdexcept>

#include "board/marks/SimpleMark.h"
#include "interface/effects/EffectManager.h"
#include "interface/sound/SoundSystem.h"

namespace purrlark {
namespace {

struct RemovalSound {
    Sound sound;
    bool (*applies)(const SimpleMark&);
};

constexpr std::array<RemovalSound, 9> RemovalSounds{{
    {Sound::ChainExplode, [](const SimpleMark& mark) { return mark.isChained; }},
    {Sound::FodderInflate, [](const SimpleMark& mark) { return mark.isNotFullPackage(); }},
    {Sound::FodderExplode, [](const SimpleMark& mark) { return mark.isPackage() && !mark.isNotFullPackage(); }},
    {Sound::BubbleExplode, [](const SimpleMark& mark) { return mark.isBubbled; }},
    {Sound::CakeTake, [](const SimpleMark& mark) { return mark.isCompleteCake(); }},
    {Sound::LightBoxExplode, [](const SimpleMark& mark) { return mark.type == SimpleMarkType::LightBox; }},
    {Sound::BoxExplode, [](const SimpleMark& mark) { return mark.type == SimpleMarkType::Box; }},
    {Sound::IceCrash, [](const SimpleMark& mark) { return mark.isBreakable; }},
    {Sound::YogurtSpread, [](const SimpleMark& mark) { return mark.type == SimpleMarkType::Yogurt; }},
}};

} // namespace

Combination::Combination(std::vector<SimpleMark*> pieces, Direction runDirection, bool round)
    : direction(runDirection), isRound(round), marks(std::move(pieces)) {
    // Runs in the body because it reads `marks`, which must be filled first.
    marksType = GetCombinationMarkType();
}

SimpleMarkType Combination::GetCombinationMarkType() const {
    for (const SimpleMark* mark : marks) {
        // A Purrlark special gives no type while other pieces are present: with a Purrlark special
        // first and a cake second, the cake's type is returned. Alone, it gives its own `type`.
        if (mark->extraType != ExtraMarkType::Purrlark || marks.size() == 1) {
            return mark->type;
        }
    }
    throw std::invalid_argument("В коллекции фишек не найдена ни одна фишка имеющая конкретный тип!");
}

void Combination::Add(SimpleMark* mark) {
    if (mark != nullptr && !Contains(mark)) {
        marks.push_back(mark);
    }
}

void Combination::Add(std::span<SimpleMark* const> pieces) {
    for (SimpleMark* mark : pieces) {
        Add(mark);
    }
}

void Combination::AddByExtra(SimpleMark* mark) {
    if (mark != nullptr && mark->isDieByExtra()) {
        Add(mark);
    }
}

bool Combination::Contains(const Combination& other) const {
    // An empty `other` counts as contained.
    return std::ranges::all_of(other.marks, [this](const SimpleMark* mark) { return Contains(mark); });
}

bool Combination::ContainsType(SimpleMarkType type, bool includeSub) const {
    return IfAny([=](const SimpleMark& mark) { return mark.type == type || (includeSub && mark.subType() == type); });
}

bool Combination::ContainsAtLeastOneType(std::span<const SimpleMarkType> types, bool includeSub) const {
    return std::ranges::any_of(types, [&](SimpleMarkType type) { return ContainsType(type, includeSub); });
}

bool Combination::ContainsBreakable() const {
    return IfAny(&SimpleMark::isBreakable);
}

void Combination::MarkAsAbleToMakeInvertSub() const {
    SetAllMarks([](SimpleMark& mark) { mark.isAbleToMakeInvertSub = true; });
}

void Combination::MultiplyCosts(float multiplier) const {
    for (SimpleMark* mark : marks) {
        if (mark->canDestroyedNow()) {
            // The product is written back to the piece, so a second call compounds: at a
            // multiplier of 2, a cost of 10 becomes 20, then 40.
            mark->costInPoints = RoundToInt(static_cast<float>(mark->costInPoints) * multiplier);
        }
    }
}

void Combination::AppendTypes(std::span<const SimpleMarkType> findTypes) {
    // Neighbours are gathered apart, because adding to `marks` inside the loop would invalidate
    // its iterators. They are not searched in turn, so only pieces next to the original set join.
    Combination adjacent;
    for (const SimpleMark* mark : marks) {
        adjacent.Append(mark->GetNearMarksOfType(findTypes));
    }
    Append(adjacent);
}

void Combination::CreatePawEffect(EffectManager& effectManager) const {
    // The length starts at 2, so nothing is drawn until a longer run has been recorded.
    if (straightLength >= 3 && LastStraightMark != nullptr) {
        effectManager.CreatePawEffect(LastStraightMark->Position(), straightLength,
                                      direction == Direction::Up ? 90.0f : 0.0f);
    }
}

void Combination::CheckForSounds() const {
    // Each sound plays at most once per call, however many pieces ask for it, and one piece may
    // set off several.
    for (const auto& [sound, applies] : RemovalSounds) {
        if (IfAny(applies)) {
            SoundSystem::instance->PlaySound(sound);
        }
    }
}

void Combination::UseSub(ScoreContainer& scoreContainer, SimpleMarkType& autoComboFilledType) const {
    bool isWaffle = false;
    for (SimpleMark* mark : marks) {
        mark->UseSub(scoreContainer, autoComboFilledType, isWaffle);
    }
    // The sounds wait until every piece has been handled, so several waffles give one sound.
    if (isWaffle) {
        SoundSystem::instance->PlaySound(Sound::WaffleExplode);
    }
    if (autoComboFilledType != SimpleMarkType::None) {
        SoundSystem::instance->PlaySound(Sound::HoneySpread);
    }
}

} // namespace purrlark
