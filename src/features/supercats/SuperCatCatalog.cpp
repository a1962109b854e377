#include "features/supercats/SuperCatCatalog.h"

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
    card.cardCount = SaturatingAdd(card.cardCount, count);
    SaveToJSON();
    return isNew;
}

SuperCatCard& SuperCatCatalog::AddNewCat(SuperCatType type) {
    return superCats.emplace_back(SuperCatCard{.type = type});
}

void SuperCatCatalog::IncreaseCatTypeCount(SuperCatType type) {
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
    if (superCats.size() < 2) {
        return startType;
    }
    const SuperCatCard* start = (*this)[startType];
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
    archive.Field("UseCatCounters", UseCatCounters);
    if (archive.IsReading()) {
        UseCatCounters.resize(TypeCount);
    }
}

} // namespace purrlark
