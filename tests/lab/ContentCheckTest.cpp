/*
 * Feeds the content checker small spoilt inputs and compares the text of the faults it reports.
 * Two tests write files to a temporary folder, lay it over the content with
 * Content::SetOverrideFolder and call CheckContent, so the override has to be in place before the
 * check. The other two make a ContentCheck of their own and pass it to CheckBounds or
 * CheckSources, which leave their findings in that object for Faults to return.
 */
#include <gmock/gmock.h>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/storage/TemporaryFolder.h"
#include "lab/check/ContentCheck.h"

namespace purrlark {
namespace {

TEST(ContentCheck, NamesTheFileAndFieldOfEachKindOfFault) {
    const TemporaryFolder folder;
    const auto write = [&](std::string_view path, std::string_view text) {
        WriteFileAtomically(folder.Path() / path, text);
    };
    write("levels/Level_3.json",
          R"({"firstRowY": 2, "usingMarks": [{"type": 1}], "orderPairs": [{"Type": 1, "Count": 5}]})");
    // Three rows of 3 give 9 cells, numbered 0 to 8, so the wall index 9 is the first that fits
    // none. The order asks for type 2, reported as Fish, while the level uses only type 1.
    write("levels/Level_5.json",
          R"({"rowsCount": [3, 3, 3], "usingMarks": [{"type": 1}], "wallDownIndexes": [9],
              "orderPairs": [{"Type": 2, "Count": 5}]})");
    // Field names are matched by case: the other levels write "Count", so "count" is unknown here.
    write("levels/Level_4.json", R"({"orderPairs": [{"count": 5}]})");
    // The two orders stand on either side of the limit: 9999 passes and 10000 does not.
    write("levels/Level_6.json", R"({"orderPairs": [{"Type": 0, "Count": 9999}, {"Type": 0, "Count": 10000}]})");
    // One key has no Russian counterpart. The other has a placeholder in English only, and the
    // Russian file below holds that key twice.
    write("text/ENG/zz.json",
          R"({"items": [{"key": "zz.lone", "value": "A"}, {"key": "zz.day", "value": "Day {X}"}]})");
    write("text/RUS/zz.json", R"({"items": [{"key": "zz.day", "value": "День"}, {"key": "zz.day", "value": "День"}]})");
    write("settings/Other.json", R"({"all": [{"icon": "icons/starr", "titleLocId": "Nowhere"}]})");
    write("settings/SoundSettings.json", R"({"musicClips": ["silence"]})");
    // Six empty rewards come first so that the fault has to carry the right index,
    // dailyRewards[6].
    write("settings/DailyRewardSettings.json", R"({"dailyRewards": [{}, {}, {}, {}, {}, {}, {"count": -1}]})");
    Content::SetOverrideFolder(folder.Path());

    const std::vector<std::string> faults = CheckContent();
    // Only the start of each fault is compared, and in any order, because one spoilt file may give
    // rise to further faults.
    for (const char* expected : {
             "levels/Level_3.json: firstRowY: 2 is out of range",
             "levels/Level_5.json: wallDownIndexes: 9",
             "levels/Level_5.json: orderPairs[0].Type: the board never has Fish",
             "levels/Level_4.json: orderPairs[0].count: is not a known field",
             "levels/Level_6.json: orderPairs[1].Count: ",
             "text/ENG/zz.json: zz.lone: missing from text/RUS",
             "text/ENG/zz.json: zz.day: has a placeholder",
             "text/RUS/zz.json: zz.day: this key is already in use",
             "settings/Other.json: all[0].icon: there is no picture",
             "settings/Other.json: all[0].titleLocId: there is no text",
             "settings/SoundSettings.json: musicClips: there is no clip",
             "settings/DailyRewardSettings.json: dailyRewards[6].count: -1 is out of range",
         }) {
        EXPECT_THAT(faults, testing::Contains(testing::StartsWith(expected)));
    }
    EXPECT_THAT(faults,
                testing::Not(testing::Contains(testing::StartsWith("levels/Level_6.json: orderPairs[0].Count"))));
}

// Mixes numbers with and without bounds at different depths: share and weights have none, and both
// lie in or under lists that are empty by default.
struct Sample {
    struct Order {
        int count = 1;
        float share = 0;
        std::vector<int> cells;

        void Fields(Archive& archive) {
            PURRLARK_BOUNDED(archive, count, 1, 99);
            archive.Field("share", share);
            // For a list of numbers the bounds count for the list as a whole, so cells must not
            // show up among the faults.
            PURRLARK_BOUNDED(archive, cells, 0, 80);
        }
    };

    struct Named {
        std::string name;

        void Fields(Archive& archive) {
            archive.Field("name", name);
            // A default element has an empty name and fails here, which makes Named the type that
            // cannot be built from an empty object.
            archive.Require(!name.empty(), "name", "needs a name");
        }
    };

    float speed = 1;
    std::vector<Order> orders;
    std::vector<float> weights;
    std::vector<Named> named;

    void Fields(Archive& archive) {
        PURRLARK_BOUNDED(archive, speed, 0.5, 60);
        PURRLARK_FIELDS(archive, orders, weights, named);
    }
};

// Numbers inside a list that the defaults leave empty must have bounds too.
TEST(ContentCheck, ListsEveryNumberWithoutBoundsOnceForEachRecord) {
    const ContentRecord level = ContentRecordOf<Sample>("levels/Level_2.json");
    ContentCheck check;
    // The two level records share one type and are reported under the common name "levels", so
    // each of their faults is told once. The settings file keeps its full path.
    CheckBounds(check, {ContentRecordOf<Sample::Order>("settings/One.json"), level,
                        ContentRecordOf<Sample>("levels/Level_3.json")});
    EXPECT_THAT(check.Faults(),
                testing::ElementsAre("settings/One.json: share: has no bounds",
                                     "levels: orders[0].share: has no bounds", "levels: weights: has no bounds"));

    // An element that cannot be read from nothing stays out, and the rest of the record is declared all the same.
    EXPECT_EQ(DumpJson(*level.declared, JsonStyle::Compact),
              R"({"speed":1.0,"orders":[{"count":1,"share":0.0,"cells":[]}],"weights":[],"named":[]})");
}

TEST(ContentCheck, TellsAFaultyMapOnceAndNoLevelAsMissingForIt) {
    const TemporaryFolder folder;
    // Starts from the real map and changes a single coordinate, so that any other fault in the
    // result would be a false one.
    Json paris = ParseJson(Content::Read("settings/maps/paris.json"), "paris");
    // Within what any map may hold, but off this one.
    paris["levels"][0]["x"] = paris["width"].get<double>() + 10;
    WriteFileAtomically(folder.Path() / "settings/maps/paris.json", DumpJson(paris));
    Content::SetOverrideFolder(folder.Path());

    std::vector<std::string> faults = CheckContent();
    // Missing bounds belong to the declared records and not to this map, so they are left out of
    // the comparison.
    std::erase_if(faults, [](const std::string& fault) { return fault.ends_with("has no bounds"); });
    Content::SetOverrideFolder({});
    EXPECT_THAT(
        faults,
        testing::ElementsAre(
            "settings/maps/paris.json: levels: every point must lie on the ground, 120 inside the map's edges"));
}

TEST(ContentCheck, FindsMisspeltNamesInCodeButAcceptsStems) {
    const TemporaryFolder folder;
    // The quote in the character literal must not open a string, or everything after it would be
    // read inside out. The name in the trailing comment must be ignored. On the second line
    // "ui/tile" and "shop." are accepted as beginnings of known names, and "save.json" is not
    // taken for a text key.
    WriteFileAtomically(folder.Path() / "Panel.cpp",
                        "Add('\"', \"ui/pannel\", \"ui/panel\"); // \"ui/remark\"\n"
                        "Add(\"ui/tile\", \"shop.\", \"save.json\", \"shop.titel\");\n");
    ContentCheck check;
    // The known names are given by hand, so the result does not hang on which pictures and texts
    // the game has.
    check.pictureNames = {"ui/panel", "ui/tile_1"};
    check.textKeys = {"shop.title"};
    CheckSources(check, folder.Path());
    EXPECT_THAT(check.Faults(),
                testing::ElementsAre(testing::EndsWith("line 1: there is no picture named ui/pannel"),
                                     testing::EndsWith("line 2: there is no text with the key \"shop.titel\"")));
}

} // namespace
} // namespace purrlark
