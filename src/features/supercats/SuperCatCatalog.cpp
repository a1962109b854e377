/*
 * Keeps the list of owned cats and the use counters, and writes both to one JSON file. Lookups
 * search the list by type, while cycling goes by position in it. AddCard() and
 * IncreaseCatTypeCount() save the whole record after their change; AddNewCat() leaves that to its
 * caller. Fields() serves reading and writing, and after reading it also restores the rule that
 * each cat is owned once.
 */
#include "features/supercats/SuperCatCatalog.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "data/progress/UseCounters.h"
#include "data/utilities/ListExtensions.h"
#include "engine/storage/DataFolder.h"

namespace purrlark {

const SuperCatCard* SuperCatCatalog::operator[](SuperCatType type) const {
    return FindBy(superCats, type, &SuperCatCard::type);
}

int SuperCatCatalog::GetCardCount(SuperCatType type) const {
    const SuperCatCard* card = (*this)[type];
    return card != nullptr ? card->cardCount : 0;
}

bool SuperCatCatalog::AddCard(SuperCatType type, int count) {
    if (type == SuperCatType::None) {
        return false;
    }
    SuperCatCard* owned = FindBy(superCats, type, &SuperCatCard::type);
    const bool isNew = owned == nullptr;
    SuperCatCard& card = isNew ? AddNewCat(type) : *owned;
    // The limit applies to the sum: 9,990 cards and 20 more are stored as 9,999.
    card.cardCount = std::min(SaturatingAdd(card.cardCount, count), SuperCatCard::MostCards);
    SaveToJSON();
    return isNew;
}

SuperCatCard& SuperCatCatalog::AddNewCat(SuperCatType type) {
    // Growing the list may move every card in memory, so pointers and references to cards taken
    // earlier must not be used afterwards.
    return superCats.emplace_back(SuperCatCard{.type = type});
}

void SuperCatCatalog::IncreaseCatTypeCount(SuperCatType type) {
    // Slot 0 belongs to None, so the type's number is the index as it stands. An index past the
    // end throws.
    int& counter = UseCatCounters.at(ToIndex(type));
    counter = SaturatingAdd(counter, 1);
    SaveToJSON();
}

SuperCatType SuperCatCatalog::GetRandomExistingType(bool exceptMaxCollectedCards) const {
    std::vector<SuperCatType> types;
    for (const SuperCatCard& card : superCats) {
        if (!exceptMaxCollectedCards || card.cardLevel != SuperCatCard::MaxLevel) {
            types.push_back(card.type);
        }
    }
    return types.empty() ? SuperCatType::None : RandomElement(types);
}

SuperCatType SuperCatCatalog::GetNextCycleCat(SuperCatType startType, bool forward) const {
    // With no other cat to go to, the start comes back, even if it is not owned.
    if (superCats.size() < 2) {
        return startType;
    }
    const SuperCatCard* start = (*this)[startType];
    // The cards lie side by side, so the difference of the pointers is the position. A start that
    // is not owned counts as position 0. With three cats, forward from position 2 asks for 3,
    // which wraps to 0.
    const int position = start != nullptr ? static_cast<int>(start - superCats.data()) : 0;
    return superCats[ValidateIndex(superCats, position + (forward ? 1 : -1))].type;
}

std::string SuperCatCatalog::GetLargerCountCatName() const {
    return FavouriteName<SuperCatType>(UseCatCounters);
}

bool SuperCatCatalog::SaveToJSON() const {
    return DataFolder::Save(FileName, *this);
}

void SuperCatCatalog::Fields(Archive& archive) {
    // A cat that cannot be read costs only itself. The counters stand by the cats' types, so none is left out.
    archive.Salvage("superCats", superCats);
    archive.Field("UseCatCounters", UseCatCounters, Bounds{0, std::numeric_limits<int>::max()});
    if (!archive.IsReading()) {
        return;
    }
    // A saved list of another length is brought to one slot per type; added slots start at 0.
    UseCatCounters.resize(TypeCount);
    // A card is nothing without its cat, and a cat is owned once.
    std::vector<SuperCatCard> kept;
    // The first card of a type wins and the order is kept: Emma with 3, Leo with 1, Emma with 5
    // becomes Emma with 3, Leo with 1. Counts are not merged.
    for (const SuperCatCard& card : superCats) {
        std::string fault;
        if (card.type == SuperCatType::None) {
            fault = "a cat of no type is left out";
        } else if (FindBy(kept, card.type, &SuperCatCard::type) != nullptr) {
            fault = fmt::format("{} is owned twice: the second is left out", EnumName(card.type));
        } else {
            kept.push_back(card);
            continue;
        }
        // Has to stand before the next line, which uses the list of repairs that is checked here.
        archive.Require(archive.Repairs() != nullptr, "superCats", fault);
        archive.Repairs()->push_back(fmt::format("{}: superCats: {}", FileName, fault));
    }
    superCats = std::move(kept);
}

} // namespace purrlark
