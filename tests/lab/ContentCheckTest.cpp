#include <gmock/gmock.h>

#include "engine/storage/Files.h"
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
    write("levels/Level_5.json",
          R"({"rowsCount": [3, 3, 3], "usingMarks": [{"type": 1}], "wallDownIndexes": [9],
              "orderPairs": [{"Type": 2, "Count": 5}]})");
    write("levels/Level_4.json", R"({"orderPairs": [{"count": 5}]})");
    write("levels/Level_6.json", R"({"orderPairs": [{"Type": 0, "Count": 9999}, {"Type": 0, "Count": 10000}]})");
    write("text/ENG/zz.json",
          R"({"items": [{"key": "zz.lone", "value": "A"}, {"key": "zz.day", "value": "Day {X}"}]})");
    write("text/RUS/zz.json", R"({"items": [{"key": "zz.day", "value": "День"}, {"key": "zz.day", "value": "День"}]})");
    write("settings/Other.json", R"({"all": [{"icon": "icons/starr", "titleLocId": "Nowhere"}]})");
    write("settings/SoundSettings.json", R"({"musicClips": ["silence"]})");
    write("settings/DailyRewardSettings.json", R"({"dailyRewards": [{}, {}, {}, {}, {}, {}, {"count": -1}]})");
    Content::SetOverrideFolder(folder.Path());

    const std::vector<std::string> faults = CheckContent();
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

TEST(ContentCheck, FindsMisspeltNamesInCodeButAcceptsStems) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() / "Panel.cpp",
                        "Add('\"', \"ui/pannel\", \"ui/panel\"); // \"ui/remark\"\n"
                        "Add(\"ui/tile\", \"shop.\", \"save.json\", \"shop.titel\");\n");
    ContentCheck check;
    check.pictureNames = {"ui/panel", "ui/tile_1"};
    check.textKeys = {"shop.title"};
    CheckSources(check, folder.Path());
    EXPECT_THAT(check.Faults(),
                testing::ElementsAre(testing::EndsWith("line 1: there is no picture named ui/pannel"),
                                     testing::EndsWith("line 2: there is no text with the key \"shop.titel\"")));
}

} // namespace
} // namespace purrlark
