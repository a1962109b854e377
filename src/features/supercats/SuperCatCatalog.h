#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Record.h"
#include "features/supercats/SuperCatType.h"

namespace purrlark {

/// The player's cards of one cat.
struct SuperCatCard {
    static constexpr int MaxLevel = 4;
    /// As many as the catalogue can show.
    static constexpr int MostCards = 9'999;

    int cardCount = 0;
    int cardLevel = 1;
    /// None only for a cat whose type could not be read, which the catalogue leaves out.
    SuperCatType type = SuperCatType::None;

    void Fields(Archive& archive) {
        PURRLARK_BOUNDED(archive, cardCount, 0, MostCards);
        PURRLARK_BOUNDED(archive, cardLevel, 1, MaxLevel);
        archive.Field("type", type);
    }
};

/// The super cats that the player owns, and how often each one's ability has been used.
struct SuperCatCatalog {
    static constexpr std::string_view FileName = "SuperCatCatalog.json";
    static constexpr int TypeCount = ToIndex(SuperCatType::Helga) + 1;

    /// In the order obtained.
    std::vector<SuperCatCard> superCats;
    /// By SuperCatType.
    std::vector<int> UseCatCounters = std::vector<int>(TypeCount);

    /// Null for a cat that is not owned.
    const SuperCatCard* operator[](SuperCatType type) const;
    bool Contains(SuperCatType type) const { return (*this)[type] != nullptr; }
    int GetCardCount(SuperCatType type) const;

    /// Saves, and returns whether the cat is new. Nothing for None. The count stops at MostCards.
    bool AddCard(SuperCatType type, int count);
    /// With no cards yet. Does not save.
    SuperCatCard& AddNewCat(SuperCatType type);
    /// Counts one use of its ability, and saves.
    void IncreaseCatTypeCount(SuperCatType type);

    /// None when there is none.
    SuperCatType GetRandomExistingType(bool exceptMaxCollectedCards) const;
    /// The owned cat after or before that one, going round.
    SuperCatType GetNextCycleCat(SuperCatType startType, bool forward) const;
    /// The favourite cat, for the analytics.
    std::string GetLargerCountCatName() const;

    bool SaveToJSON() const;
    void Fields(Archive& archive);
};

} // namespace purrlark
