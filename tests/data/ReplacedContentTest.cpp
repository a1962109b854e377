#include <gmock/gmock.h>

#include "data/localization/LocalizationData.h"
#include "data/settings/CommonSettings.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"
#include "engine/storage/TemporaryFolder.h"
#include "features/rewards/DailyRewardSystem.h"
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
        Log::SetListener({});
        Content::SetOverrideFolder({});
    }

    void Replace(std::string_view path, std::string_view text) {
        WriteFileAtomically(folder.Path() / path, text);
        Content::SetOverrideFolder(folder.Path());
    }

    TemporaryFolder folder;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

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
    return [name] { return ToJson(LoadSettings<Record>(name)); };
}

std::string ReadMap() {
    return ToJson(CityLayout::Load(City::Village));
}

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
    {"settings/Deployment.json", R"({"requestTimeoutInSec": -1})", "requestTimeoutInSec",
     Reads<Deployment>("Deployment")},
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
    {"settings/maps/village.json",
     R"({"width": 2048, "height": 5000, "levels": [{"index": 1, "x": 10, "y": 10}], "cats": [[10, 10], [10, 5001]]})",
     "cats", ReadMap},
    {"settings/maps/village.json", R"({"width": 2048, "height": 5000, "levels": [{"index": 1, "x": -1, "y": 10}]})",
     "levels", ReadMap},
};

TEST_F(ReplacedContent, AFaultyFileIsWarnedOfOnceAndTheShippedOneReadInItsPlace) {
    for (const Damage& damage : Damages) {
        Content::SetOverrideFolder({});
        const std::string shipped = damage.read();
        Replace(damage.path, damage.text);
        warnings.clear();

        EXPECT_EQ(damage.read(), shipped) << damage.text;
        EXPECT_EQ(damage.read(), shipped) << damage.text;
        EXPECT_THAT(warnings, ElementsAre(AllOf(testing::StartsWith(damage.path + ": "), HasSubstr(damage.field),
                                                testing::EndsWith("the shipped file is used in its place"))))
            << damage.text;
    }
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ReplacedContent, ASoundReplacementIsRead) {
    Replace("settings/ShopSettings.json", R"({"continueCost": 4, "bomb": {"Cost": 1, "Count": 1}})");
    EXPECT_EQ(LoadSettings<ShopSettings>("ShopSettings").continueCost, 4);
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(ReplacedContent, TextsGiveWayWholeAndAnAddedFileThatIsFaultyIsLeftOut) {
    TextTable shipped;
    AddTexts(shipped, "text/ENG/common.json");
    ASSERT_FALSE(shipped.empty());

    const std::string key = shipped.begin()->first;
    Replace("text/ENG/common.json", fmt::format(R"({{"items": [{{"key": "a.new", "value": "New"}},
                                                             {{"key": "{0}", "value": "1"}},
                                                             {{"key": "{0}", "value": "2"}}]}})",
                                                key));
    Replace("text/ENG/added.json", R"({"items": [{"key": "added.one", "value": 1}]})");
    TextTable texts;
    AddTexts(texts, "text/ENG/common.json");
    AddTexts(texts, "text/ENG/added.json");

    EXPECT_EQ(texts, shipped);
    EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr("text/ENG/common.json: " + key + ": this key is already in use"),
                                            testing::EndsWith("the shipped file is used in its place")),
                                      AllOf(HasSubstr("text/ENG/added.json: items[0].value"),
                                            testing::EndsWith("it is left out"))));
}

TEST_F(ReplacedContent, ATextThatAReplacementLacksIsTheShippedOne) {
    TextTable shipped;
    AddTexts(shipped, "text/ENG/tutorial.json");
    ASSERT_GT(shipped.size(), 7u);

    const auto& [kept, keptText] = *shipped.begin();
    Replace(
        "text/ENG/tutorial.json",
        fmt::format(R"({{"items": [{{"key": "{}", "value": "Changed"}}, {{"key": "a.new", "value": "New"}}]}})", kept));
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
    EXPECT_THAT(warnings, ElementsAre(AllOf(testing::StartsWith("text/ENG/tutorial.json: " + lacked + ", "),
                                            HasSubstr(fmt::format(" and {} more: missing", shipped.size() - 6)))));
}

} // namespace
} // namespace purrlark
