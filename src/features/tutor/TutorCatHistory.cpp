/*
 * Finds shown messages by their id and writes the whole history out at each Add().
 */
#include "features/tutor/TutorCatHistory.h"

#include "data/utilities/ListExtensions.h"
#include "engine/storage/DataFolder.h"

namespace purrlark {

const TutorCatHistoryElement* TutorCatHistory::operator[](std::string_view id) const {
    return FindBy(elements, id, &TutorCatHistoryElement::elementId);
}

void TutorCatHistory::Add(std::string_view id) {
    // A known id gets no second entry, but the file is still written, which makes up for an
    // earlier save that failed.
    if (!TutorialHasSeen(id)) {
        elements.push_back({std::string(id)});
    }
    SaveToJSON();
}

bool TutorCatHistory::SaveToJSON() const {
    return DataFolder::Save(FileName, *this);
}

} // namespace purrlark
