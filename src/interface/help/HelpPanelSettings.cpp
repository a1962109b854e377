/*
 * Carries the help's settings through an archive and checks them on the way. The settings hand
 * over their elements, each element its page, and each page the cells of its boards. The same
 * functions serve both reading and writing.
 */
#include "interface/help/HelpPanelSettings.h"

#include <fmt/core.h>

#include <sstream>

#include "data/progress/ProgressFile.h"
#include "engine/core/Enum.h"

namespace purrlark {

// Joins the layers' names into one string, passes that through the archive and rebuilds the layers
// from what comes back, so reading and writing share one path. Both "." and an empty string give a
// cell without layers.
void Transfer(Archive& archive, HelpCell& cell) {
    std::string names;
    for (const Sprite& layer : cell.layers) {
        names += (names.empty() ? "" : "+") + layer.Name();
    }
    archive.Value(names);

    cell.layers.clear();
    std::istringstream list(names == "." ? "" : names);
    for (std::string name; std::getline(list, name, '+');) {
        // The folder is completed before the picture is looked up: "a+fx/b" asks for "pieces/a"
        // and "fx/b".
        if (name.find('/') == std::string::npos) {
            name.insert(0, "pieces/");
        }
        if (!Sprite::Exists(name)) {
            archive.Fail("", "there is no picture named " + name);
        }
        cell.layers.emplace_back(name);
    }
}

void HelpTutorial::Fields(Archive& archive) {
    PURRLARK_FIELDS(archive, textKey, before, after);
    archive.Field("touch", touch, Bounds{0, MostColumns});
    PURRLARK_FIELDS(archive, guest, order);
    if (!archive.IsReading()) {
        return;
    }
    archive.Require(!textKey.empty(), "textKey", "needs a text");
    if (!guest.empty()) {
        // The guest is a folder, and each of these names carries its own slash, so the folder is
        // given without one at the end.
        for (const char* picture : {"/pleasant", "/joy", "/paws"}) {
            archive.Require(Sprite::Exists(guest + picture), "guest", "there is no guest " + guest);
        }
        archive.Require(!order.Name().empty(), "order", "a guest orders a food");
        // A guest's page has no use for boards, so their checks are skipped.
        return;
    }
    const auto requireBoard = [&](std::string_view field, const Board& board) {
        // The row count has to be checked before the columns, because front() needs at least one
        // row.
        archive.Require(!board.empty() && board.size() <= MostRows, field,
                        fmt::format("needs one to {} rows, or a guest", MostRows));
        const std::size_t columns = board.front().size();
        archive.Require(columns > 0 && columns <= MostColumns &&
                            std::ranges::all_of(board, [columns](const auto& row) { return row.size() == columns; }),
                        field, fmt::format("every row needs the same number of cells, one to {}", MostColumns));
    };
    requireBoard("before", before);
    requireBoard("after", after);
    archive.Require(after.size() == before.size() && after.front().size() == before.front().size(), "after",
                    "must be as large as the board before");
    // Columns come first, as in a touch: four rows of five cells give (5, 4).
    const Vec2 size{static_cast<float>(before.front().size()), static_cast<float>(before.size())};
    for (std::size_t i = 0; i < touch.size(); ++i) {
        // The field's own bounds, 0 to 5, know nothing of this board's size. On a board of 3
        // columns and 2 rows, (3, 2) passes and (4, 1) does not.
        archive.Require(touch[i].x <= size.x && touch[i].y <= size.y, fmt::format("touch[{}]", i),
                        "must lie on the board");
    }
}

void HelpPanelButtonElement::Fields(Archive& archive) {
    PURRLARK_FIELDS(archive, name, type, sprite);
    PURRLARK_BOUNDED(archive, sizeMultiplier, 0.5, 2);
    PURRLARK_FIELDS(archive, tutorialPrefab);
    PURRLARK_BOUNDED(archive, needOpenedLevelIndex, 1, ProgressFile::MainLevelCount);
    archive.Require(!name.empty(), "name", "needs a title");
    archive.Require(!sprite.Name().empty(), "sprite", "needs a picture");
    archive.Require(type != TutorialType::None, "type", "needs a type");
}

void HelpPanelSettings::Fields(Archive& archive) {
    PURRLARK_FIELDS(archive, elements);
    for (const TutorialType type : EnumValues<TutorialType>()) {
        const auto count = std::ranges::count(elements, type, &HelpPanelButtonElement::type);
        // Every real type must be listed exactly once, so a second Ice is refused just as a
        // missing one is, and None must not be listed. This lets GetElementForTutorial() find one
        // clear match.
        archive.Require(count == (type == TutorialType::None ? 0 : 1), "elements",
                        fmt::format("{} needs one entry", EnumName(type)));
    }
}

} // namespace purrlark
