/*
 * Keeps one entry per offer name in a list ordered by first appearance, and writes the whole list
 * to its file after each change.
 */
#include "features/promo/PromoHistory.h"

#include "data/utilities/ListExtensions.h"
#include "engine/storage/DataFolder.h"

namespace purrlark {

// The pointer leads into the vector, so adding or removing an entry may invalidate it.
const LocalPromoContainer* PromoHistory::Get(std::string_view promoName) const {
    return FindBy(PromoContainers, promoName, &LocalPromoContainer::PromoName);
}

std::string PromoHistory::GetLastPromoName() const {
    return PromoContainers.empty() ? std::string() : PromoContainers.back().PromoName;
}

void PromoHistory::AddOrReplace(const LocalPromoContainer& offer) {
    // Replacing in place keeps the order, on which GetLastPromoName depends.
    if (LocalPromoContainer* stored = FindBy(PromoContainers, offer.PromoName, &LocalPromoContainer::PromoName)) {
        *stored = offer;
    } else {
        PromoContainers.push_back(offer);
    }
    SaveToJSON();
}

bool PromoHistory::Add(const LocalPromoContainer& offer) {
    // An existing entry stays as it is, and nothing is written.
    if (Get(offer.PromoName) != nullptr) {
        return false;
    }
    AddOrReplace(offer);
    return true;
}

bool PromoHistory::Remove(std::string_view promoName) {
    const auto stored = std::ranges::find(PromoContainers, promoName, &LocalPromoContainer::PromoName);
    if (stored == PromoContainers.end()) {
        return false;
    }
    PromoContainers.erase(stored);
    SaveToJSON();
    return true;
}

bool PromoHistory::SaveToJSON() const {
    return DataFolder::Save(FileName, *this);
}

} // namespace purrlark
