/*
 * Checks what happens when shipped content is replaced by files from another folder. Replace
 * writes such a file and points the content at the folder, after which settings, maps and texts
 * are read the way the game reads them. A settings or map file with any fault gives way to the
 * shipped one, with a single warning that names the place. Texts follow the same rule, except that
 * keys missing from a replacement are filled in from the shipped file, and a faulty file with no
 * shipped counterpart is left out.
 */
#include <gmock/gmock.h>

#include "data/localization/LocalizationData.h"
#include "data/settings/CommonSettings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/storage/TemporaryFolder.h"
#include "features/rewards/DailyRewardSystem.h"
#include "interface/help/HelpPanelSettings.h"
#include "interface/map/CityLayout.h"
#include "interface/shops/ShopSettings.h"
#include "platform/Deployment.h"

namespace purrlark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A folder laid over the shipped content, and the warnings logged while it is.
class ReplacedContent : public testing::Test {
protected:
    ReplacedContent() {
        Log::SetListener([this](Log::Severity severity, std::string_view line) {
            (severity == Log::Severity::Warning ? warnings : errors).emplace_back(line);
        });
    }

    ~ReplacedContent() override {
        // Both settings are global, and the listener points into this fixture, so they have to be
        // withdrawn before its members are destroyed.
        Log::SetListener({});
        Content::SetOverrideFolder({});
    }

    void Replace(std::string_view path, std::string_view text) {
        // The file is written before the folder is set. Files from earlier calls stay in the
        // folder, so two calls can replace two files together, and a second call for the same path
        // overwrites the first.
        WriteFileAtomically(folder.Path() / path, text);
        Content::SetOverrideFolder(folder.Path());
    }

    TemporaryFolder folder;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

// One faulty replacement. Unlike a bare record, the path is that of the content file, so settings
// and city maps can share one table.
struct Damage {
    std::string path;
    std::string text;
    /// Where the warning points.
    std::string field;
    /// The file as the game reads it, as JSON.
    std::function<std::string()> read;
};

template <class Record>
std::function<std::string()> Reads(std::string_view name) {
    // The closure keeps only a view of the name, so the characters must live as long as the table
    // does. The string literals passed to it do.
    return [name] { return ToJson(LoadSettings<Record>(name)); };
}

std::string ReadMap() {
    return ToJson(CityLayout::Load(City::Village));
}

/// A whole shop, where `fridge` is the fridge's price and count.
std::string ShopWithAFridgeOf(std::string_view fridge) {
    // The doubled braces come out as single ones. All the other goods are complete, so a fault
    // reported for this shop can only be the fridge's: a count of 3 is refused there, while a cost
    // and count of 1 are accepted.
    return fmt::format(R"({{"bomb": {{"Cost": 150, "Count": 3}}, "purrlark": {{"Cost": 240, "Count": 3}},
                            "paw": {{"Cost": 90, "Count": 3}}, "fridge": {}, "oneLife": {{"Cost": 30, "Count": 1}},
                            "allLives": {{"Cost": 100, "Count": 5}}, "infiniteLives": {{"Cost": 200, "Count": 1}}}})",
                       fridge);
}

/// One page of the help, of a board before and after a move.
std::string HelpWithBoards(std::string_view before, std::string_view after, std::string_view touch) {
    // Both boards are lists of rows, and the touches are pairs of column and row. On a board of
    // one row and two columns, [1, 0] is therefore a cell and [1, 2] is not. With the boards and
    // the touch in order, the fault moves on to the list of elements, since one page alone does
    // not make a full help file.
    return fmt::format(R"({{"elements": [{{"name": "help.match", "sprite": "pieces/fish", "needOpenedLevelIndex": 1,
                             "tutorialPrefab": {{"textKey": "help.match_text", "before": {}, "after": {},
                                                 "touch": {}}}}}]}})",
                       before, after, touch);
}

/// A map with room for the daily tasks, and these levels and cats.
std::string MapWith(std::string_view levels, std::string_view cats) {
    // The nine spawn points meet the map's own demand for them, so that the cases built on this
    // text can fail only through their levels or cats.
    return fmt::format(R"({{"width": 1440, "height": 4096, "levels": {}, "cats": {},
                            "spawnPoints": [[300, 1000], [400, 1000], [500, 1000], [600, 1000], [700, 1000],
                                            [800, 1000], [900, 1000], [1000, 1000], [1100, 1000]]}})",
                       levels, cats);
}

// The rows go from text that is no JSON, being empty, cut short, nested a hundred deep or
// ill-formed UTF-8, through values of the wrong type or size, to files whose parts do not fit
// together, such as two levels with the index 2. Where a list is too short the list is named, as
// with a single daily reward; with seven rewards the check gets as far as the bad count in
// dailyRewards[2].
const std::vector<Damage> Damages{
    {"settings/CommonSettings.json", "", "line 1", Reads<CommonSettings>("CommonSettings")},
    {"settings/CommonSettings.json", R"({"lifesMaximum": 3, "gravityScale": )", "line 1",
     Reads<CommonSettings>("CommonSettings")},
    {"settings/CommonSettings.json", R"({"lifesMaximum": "five"})", "lifesMaximum",
     Reads<CommonSettings>("CommonSettings")},
    {"settings/CommonSettings.json", R"({"lifesMaximum": 1e300})", "lifesMaximum",
     Reads<CommonSettings>("CommonSettings")},
    {"settings/CommonSettings.json", std::string(100, '[') + std::string(100, ']'), "nested",
     Reads<CommonSettings>("CommonSettings")},
    {"settings/CommonSettings.json", "{\"lifesMaximum\": 2, \"x\": \"\xff\xfe\"}", "ill-formed UTF-8",
     Reads<CommonSettings>("CommonSettings")},
    {"settings/ShopSettings.json", R"({"bomb": {"Cost": -5, "Count": 3}})", "bomb.Cost",
     Reads<ShopSettings>("ShopSettings")},
    {"settings/ShopSettings.json", R"({"oneLife": {"Cost": 5, "Count": -1}})", "oneLife.Count",
     Reads<ShopSettings>("ShopSettings")},
    {"settings/ShopSettings.json", R"({"continueCost": -9})", "continueCost", Reads<ShopSettings>("ShopSettings")},
    {"settings/ShopSettings.json", R"({"stepsToAddCount": -5})", "stepsToAddCount",
     Reads<ShopSettings>("ShopSettings")},
    {"settings/ShopSettings.json", R"({"paw": {"Cost": 90, "Count": 1e9}})", "paw.Count",
     Reads<ShopSettings>("ShopSettings")},
    {"settings/ShopSettings.json", ShopWithAFridgeOf(R"({"Cost": 250})"), "fridge",
     Reads<ShopSettings>("ShopSettings")},
    {"settings/ShopSettings.json", ShopWithAFridgeOf(R"({"Cost": 250, "Count": 3})"), "fridge.Count",
     Reads<ShopSettings>("ShopSettings")},
    {"settings/HelpPanelSettings.json", R"({"elements": [{}]})", "elements[0].name",
     Reads<HelpPanelSettings>("HelpPanelSettings")},
    {"settings/HelpPanelSettings.json", R"({"elements": [{"tutorialPrefab": {"textKey": "help.match_text",
                                                                           "guest": "nobody"}}]})",
     "elements[0].tutorialPrefab.guest", Reads<HelpPanelSettings>("HelpPanelSettings")},
    {"settings/HelpPanelSettings.json", HelpWithBoards(R"([["fish"], ["fish", "fish"]])", R"([["fish"]])", "[]"),
     "elements[0].tutorialPrefab.before", Reads<HelpPanelSettings>("HelpPanelSettings")},
    {"settings/HelpPanelSettings.json", HelpWithBoards(R"([["fish", "fish"]])", R"([["fish"]])", "[]"),
     "elements[0].tutorialPrefab.after", Reads<HelpPanelSettings>("HelpPanelSettings")},
    {"settings/HelpPanelSettings.json", HelpWithBoards(R"([["fish", "fish"]])", R"([["fish", "."]])", "[[1, 2]]"),
     "elements[0].tutorialPrefab.touch[0]", Reads<HelpPanelSettings>("HelpPanelSettings")},
    {"settings/HelpPanelSettings.json", HelpWithBoards(R"([["fish", "fish"]])", R"([["fish", "."]])", "[[1, 0]]"),
     "elements: LineExploder", Reads<HelpPanelSettings>("HelpPanelSettings")},
    {"settings/Deployment.json", R"({"requestTimeoutInSec": -1})", "requestTimeoutInSec",
     Reads<Deployment>("Deployment")},
    {"settings/Deployment.json", "{}", "achievementIds", Reads<Deployment>("Deployment")},
    {"settings/Deployment.json", R"({"userId": ")" + std::string(70'000, 'x') + "\"}",
     "userId: is longer than any text", Reads<Deployment>("Deployment")},
    {"settings/DailyRewardSettings.json", R"({"dailyRewards": [{"rewardType": "Goldfish", "count": 5}]})",
     "dailyRewards", Reads<DailyRewardSettings>("DailyRewardSettings")},
    {"settings/DailyRewardSettings.json",
     R"({"dailyRewards": [{}, {}, {"rewardType": "Goldfish", "count": -50}, {}, {}, {}, {}]})", "dailyRewards[2].count",
     Reads<DailyRewardSettings>("DailyRewardSettings")},
    {"settings/maps/village.json", "", "line 1", ReadMap},
    {"settings/maps/village.json", R"({"width": 2048, "height": 5000, "levels": [{"index": -3}]})", "levels[0].index",
     ReadMap},
    {"settings/maps/village.json", R"({"width": 2048, "height": 5000, "levels": []})", "levels", ReadMap},
    {"settings/maps/village.json", R"({"width": 0, "height": 5000, "levels": [{"index": 1}]})", "width", ReadMap},
    {"settings/maps/village.json", R"({"spawnPoints": 7})", "spawnPoints", ReadMap},
    {"settings/maps/village.json", R"({"width": 1e23, "height": 4096, "levels": [{"index": 1}]})", "width", ReadMap},
    {"settings/maps/village.json", R"({"width": 1440, "height": 4096, "levels": [{"index": 1}], "spawnPoints": []})",
     "spawnPoints", ReadMap},
    {"settings/maps/village.json",
     R"({"width": 1440, "height": 4096, "levels": [{"index": 1}, {"index": 2}, {"index": 2}, {"index": 4}]})",
     "levels[2].index", ReadMap},
    {"settings/maps/village.json", MapWith(R"([{"index": 1, "x": 100, "y": 2000}])", "[]"), "levels", ReadMap},
    {"settings/maps/village.json", MapWith(R"([{"index": 1, "x": 700, "y": 2000}])", "[[700, 300]]"), "cats", ReadMap},
};

TEST_F(ReplacedContent, AFaultyFileIsWarnedOfOnceAndTheShippedOneReadInItsPlace) {
    for (const Damage& damage : Damages) {
        // Takes the previous replacement away, so that the value to compare with comes from the
        // shipped file.
        Content::SetOverrideFolder({});
        const std::string shipped = damage.read();
        // Several rows share a path, so a new text in the same file has to be warned of again,
        // even though the one before it already was.
        Replace(damage.path, damage.text);
        warnings.clear();

        EXPECT_EQ(damage.read(), shipped) << damage.text;
        // The second reading has to give the same result without a second warning, which the
        // matcher for exactly one line below would catch.
        EXPECT_EQ(damage.read(), shipped) << damage.text;
        EXPECT_THAT(warnings, ElementsAre(AllOf(testing::StartsWith(damage.path + ": "), HasSubstr(damage.field),
                                                testing::EndsWith("the shipped file is used in its place"))))
            << damage.text;
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ReplacedContent, ASoundReplacementIsRead) {
    // Guards against a check that refuses everything: the same template, with a fridge inside its
    // bounds, has to be read and not replaced.
    Replace("settings/ShopSettings.json", ShopWithAFridgeOf(R"({"Cost": 1, "Count": 1})"));
    EXPECT_EQ(LoadSettings<ShopSettings>("ShopSettings").fridge.Cost, 1);
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(ReplacedContent, TextsGiveWayWholeAndAnAddedFileThatIsFaultyIsLeftOut) {
    TextTable shipped;
    AddTexts(shipped, "text/ENG/common.json");
    // The first entry is used below, and an empty table has none.
    ASSERT_FALSE(shipped.empty());

    const std::string key = shipped.begin()->first;
    // One new key is sound, but the shipped key appears twice. The new text must not survive
    // either, since the file is taken or refused as a whole.
    Replace("text/ENG/common.json", fmt::format(R"({{"items": [{{"key": "a.new", "value": "New"}},
                                                             {{"key": "{0}", "value": "1"}},
                                                             {{"key": "{0}", "value": "2"}}]}})",
                                                key));
    // There is no shipped file of this name to fall back on. Its value is a number where a text is
    // needed, so nothing of it is added.
    Replace("text/ENG/added.json", R"({"items": [{"key": "added.one", "value": 1}]})");
    TextTable texts;
    AddTexts(texts, "text/ENG/common.json");
    AddTexts(texts, "text/ENG/added.json");

    // Equality with the shipped table shows both results at once: neither a.new nor added.one has
    // got in.
    EXPECT_EQ(texts, shipped);
    // The warnings are matched in the order of the two AddTexts calls. Their endings differ,
    // because only the first file has a shipped one to take its place.
    EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr("text/ENG/common.json: " + key + ": this key is already in use"),
                                            testing::EndsWith("the shipped file is used in its place")),
                                      AllOf(HasSubstr("text/ENG/added.json: items[0].value"),
                                            testing::EndsWith("it is left out"))));
}

TEST_F(ReplacedContent, ATextThatAReplacementLacksIsTheShippedOne) {
    TextTable shipped;
    AddTexts(shipped, "text/ENG/tutorial.json");
    // Ensures that there are more missing keys than the warning lists by name, so that its closing
    // count is present and at least 2.
    ASSERT_GT(shipped.size(), 7u);

    // These are references into the shipped table, so that table has to stay as it is; the changes
    // below go into a copy.
    const auto& [kept, keptText] = *shipped.begin();
    Replace(
        "text/ENG/tutorial.json",
        fmt::format(R"({{"items": [{{"key": "{}", "value": "Changed"}}, {{"key": "a.new", "value": "New"}}]}})", kept));
    // The expected table is a mixture: the changed text and the new key from the replacement, and
    // the rest as shipped.
    TextTable expected = shipped;
    expected[kept] = "Changed";
    expected["a.new"] = "New";
    // Each change of language reads the texts again, but the fault is told once.
    for (int reading = 0; reading < 2; ++reading) {
        TextTable texts;
        AddTexts(texts, "text/ENG/tutorial.json");
        EXPECT_EQ(texts, expected);
    }
    const std::string lacked = std::next(shipped.begin())->first;
    // All but one of the shipped keys are missing, and the warning names five of them before it
    // counts the rest. With 10 shipped texts, 9 are missing, 5 are named and 4 more are counted,
    // which is 10 - 6.
    EXPECT_THAT(warnings, ElementsAre(AllOf(testing::StartsWith("text/ENG/tutorial.json: " + lacked + ", "),
                                            HasSubstr(fmt::format(" and {} more: missing", shipped.size() - 6)))));
}

} // namespace
} // namespace purrlark
