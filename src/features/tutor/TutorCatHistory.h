#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Record.h"

namespace purrlark {

struct TutorCatHistoryElement {
    /// The key of the message's first page.
    std::string elementId;

    PURRLARK_RECORD(elementId)
};

/// The tutor cats' messages that are shown only once, and have been.
struct TutorCatHistory {
    static constexpr std::string_view FileName = "TutorCatHistory.json";

    std::vector<TutorCatHistoryElement> elements;

    /// Null when it has not been shown.
    const TutorCatHistoryElement* operator[](std::string_view id) const;
    bool TutorialHasSeen(std::string_view id) const { return (*this)[id] != nullptr; }
    /// Saves.
    void Add(std::string_view id);
    bool SaveToJSON() const;

    /// An entry that cannot be read costs only itself.
    void Fields(Archive& archive) { archive.Salvage("elements", elements); }
};

} // namespace purrlark
