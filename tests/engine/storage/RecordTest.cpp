/*
 * Reads and writes one record, Basket, as JSON and checks what is accepted, what is refused and
 * how a fault is worded. FromJson throws a DataError that names the file and the field, while
 * FromSave leaves out or mends a damaged value, notes it in a list of repairs and reads on.
 * FromSave still throws where the structure itself is broken, since there is then no telling where
 * a value ends.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <clocale>
#include <limits>

#include "engine/core/Random.h"
#include "engine/storage/Record.h"

namespace purrlark {
namespace {

enum class Fruit { Apple, Pear };
// The gap between the two flags makes a sum easy to tell apart: both together are 1 + 1048576 =
// 1048577.
enum class Topping { Cream = 1, Nuts = 1 << 20 };

} // namespace

// The unnamed namespace is closed around this because a template can be specialised only in a
// namespace that encloses it.
template <>
inline constexpr bool IsFlags<Topping> = true;

namespace {

struct Line {
    // Neither zero nor a count used in the texts below, so a 7 in a result means that the default
    // was kept.
    int count = 7;
    Fruit fruit = Fruit::Apple;

    bool operator==(const Line&) const = default;
    PURRLARK_RECORD(count, fruit)
};

struct Basket {
    float weight = 0.2f;
    std::vector<Line> lines;
    std::optional<std::string> note;
    std::map<Fruit, int> prices;
    Topping toppings{};
    Vec2 place;
    Color colour;
    Curve curve;

    // The order here is the order in which the fields are written.
    PURRLARK_RECORD(weight, lines, note, prices, toppings, place, colour, curve)
};

std::string FaultOf(const std::string& text, UnknownKeys unknownKeys = UnknownKeys::Ignore) {
    try {
        FromJson<Basket>(text, "Basket.json", unknownKeys);
    } catch (const DataError& error) {
        return error.what();
    }
    // A text that is read without complaint gives this, which matches none of the expected faults.
    return "no fault";
}

TEST(Record, AbsentKeysKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    const auto basket = FromJson<Basket>(R"({"new": [1], "lines": [{"fruit": 1}, {"count": 2, "new": 0}]})", "");
    EXPECT_EQ(basket.weight, 0.2f);
    EXPECT_EQ(basket.lines, (std::vector<Line>{{7, Fruit::Pear}, {2, Fruit::Apple}}));
    EXPECT_FALSE(basket.note);
}

TEST(Record, ReadsTheLegibleFormsAndWritesNumbersInDeclaredOrder) {
    const auto basket = FromJson<Basket>(R"({"curve": [[0, 1.5]], "colour": "#ff000000", "place": [1, 2],
        "toppings": ["Cream", "Nuts"], "prices": {"Pear": 3}, "lines": [{"fruit": "Pear"}]})",
                                         "");
    const std::string text = ToJson(basket, JsonStyle::Compact);
    // An enum value is written as its number but a map key as its name, and the empty note is left
    // out. The colour's digits are read as red, green, blue, alpha, so "#ff000000" is a red with
    // alpha 0.
    EXPECT_EQ(text, R"({"weight":0.2,"lines":[{"count":7,"fruit":1}],"prices":{"Pear":3},"toppings":1048577,)"
                    R"("place":{"x":1.0,"y":2.0},"colour":{"r":1.0,"g":0.0,"b":0.0,"a":0.0},)"
                    R"("curve":[{"time":0.0,"value":1.5}]})");
    EXPECT_EQ(ToJson(FromJson<Basket>(text, ""), JsonStyle::Compact), text);
}

TEST(Record, FloatsSurviveTheRoundTrip) {
    std::setlocale(LC_ALL, "ru_RU.UTF-8"); // A decimal comma, on machines that have this locale.
    using Limits = std::numeric_limits<float>;
    // The ends of the range and the smallest denormal, joined below by 240 random values with
    // exponents from -120 to 119.
    std::vector<float> floats{Limits::max(), Limits::lowest(), Limits::denorm_min(), 7.038531e-26f};
    RandomSource random;
    for (int exponent = -120; exponent < 120; ++exponent) {
        floats.push_back(std::ldexp(random.Value(), exponent));
    }
    EXPECT_EQ(FromJson<std::vector<float>>(ToJson(floats), ""), floats);
}

TEST(Record, AFaultNamesTheFileAndTheField) {
    // Expected faults are beginnings only, so the parser's own wording may vary. 1e39 fits a
    // double but not a float, so the field can be named; 1e999 fits neither and fails while
    // parsing, before there is a field. 2147483648 is one more than an int holds.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Basket.json: parse error"},
        {R"({"weight": 1)", "Basket.json: parse error"},
        {"[]", "Basket.json: expected an object"},
        {R"({"weight": "heavy"})", "Basket.json: weight: expected a number"},
        {R"({"weight": 1e39})", "Basket.json: weight: 1e+39 is out of range"},
        {R"({"weight": 1e999})", "Basket.json: number overflow"},
        {R"({"lines": null})", "Basket.json: lines: expected a list"},
        {R"({"lines": [{}, {"count": 1.5}]})", "Basket.json: lines[1].count: expected a whole number"},
        {R"({"lines": [{"count": 2147483648}]})", "Basket.json: lines[0].count: 2147483648 is out of range"},
        {R"({"lines": [{"count": 18446744073709551615}]})", "Basket.json: lines[0].count: "},
        {R"({"lines": [{"fruit": 2}]})", "Basket.json: lines[0].fruit: 2 is out of range"},
        {R"({"lines": [{"fruit": "Plum"}]})", "Basket.json: lines[0].fruit: expected a known name"},
        {R"({"place": [1]})", "Basket.json: place: expected a list of 2"},
        {R"({"curve": [[1, 0], [0, 0]]})", "Basket.json: curve[1]: the keys are not in order"},
        {R"({"note": )" + std::string(1'000'000, '['), "Basket.json: note: nested more than"},
    };
    for (const auto& [text, fault] : cases) {
        EXPECT_THAT(FaultOf(text), testing::StartsWith(fault));
    }
    // The same misspelt key would give "no fault" under the default, Ignore.
    EXPECT_EQ(FaultOf(R"({"lines": [{"cuont": 1}]})", UnknownKeys::Refuse),
              "Basket.json: lines[0].cuont: is not a known field");
}

/// As a damaged save holds it: a note, and lines whose second one is given.
std::string SavedBasket(std::string_view secondLine, std::string_view note) {
    // Doubled braces stand for single ones in a format string. The weight and the lines on either
    // side of the second are whole, to show that damage does not spread to them.
    return fmt::format(R"({{"weight": 0.5, "lines": [{{"count": 1}}, {}, {{"count": 3}}], "note": {}}})", secondLine,
                       note);
}

TEST(Record, DamageWithinASavedValueCostsOnlyThatValue) {
    using namespace std::string_literals;
    // Far too deep to read, but every bracket is closed, so the reader can find the end of the
    // value and go on after it.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    // The count is 7, the default, where the count itself is damaged. Each repair is the beginning
    // of the first one noted. The text with \0 needs the s suffix, as a plain literal would end at
    // that byte.
    const struct {
        std::string text;
        std::optional<std::string> note;
        int secondCount;
        std::string repair;
    } cases[] = {
        {SavedBasket(R"({"count": 1e400})", R"("kept")"), "kept", 7,
         "Basket.json: lines[1].count: 1e400 is beyond any number; it is left out"},
        {SavedBasket(R"({"count": 2, "fruit": )" + deep + "}", R"("kept")"), "kept", 2,
         "Basket.json: lines[1].fruit[0][0]"},
        {SavedBasket(R"({"count": 2})", "\"ke\apt\""), std::nullopt, 2,
         "Basket.json: note: holds the control byte 0x07; it is left out"},
        {SavedBasket(R"({"count": 2})", "\"ke\0pt\""s), std::nullopt, 2,
         "Basket.json: note: holds the control byte 0x00"},
        {SavedBasket(R"({"count": 2})", R"("\ud800")"), std::nullopt, 2, "Basket.json: note: holds an escape"},
        {SavedBasket(R"({"count": 2})", '"' + std::string(100'000, 'W') + '"'), std::nullopt, 2,
         "Basket.json: note: holds 100000 bytes, more than any text"},
        {SavedBasket(R"({"count": 2})", deep), std::nullopt, 2, "Basket.json: note[0]"},
        {SavedBasket(R"({"count": 2, ")" + std::string(2000, 'k') + R"(": 1})", R"("kept")"), "kept", 2,
         "Basket.json: lines[1]." + std::string(40, 'k') + "…: the key holds 2000 bytes"},
        {SavedBasket("{\"count\": 2, \"fruit\": \"Pe\xe1r\"}", "\"k\xffpt\\u00e9\""), "k\uFFFDpt\u00e9", 2,
         "Basket.json: lines[1].fruit: bytes that are not UTF-8 were replaced"},
    };
    for (const auto& [text, note, secondCount, repair] : cases) {
        std::vector<std::string> repairs;
        const Basket basket = FromSave<Basket>(text, "Basket.json", repairs);
        EXPECT_EQ(basket.weight, 0.5f) << repair;
        EXPECT_EQ(basket.note, note) << repair;
        // These two stop the test on failure, unlike the rest, because the lines after them index
        // into the list.
        ASSERT_EQ(basket.lines.size(), 3u) << repair;
        EXPECT_EQ(basket.lines[1].count, secondCount) << repair;
        EXPECT_EQ(basket.lines[2].count, 3) << repair;
        ASSERT_FALSE(repairs.empty()) << repair;
        EXPECT_THAT(repairs[0], testing::StartsWith(repair));
    }
}

TEST(Record, ASaveWhoseStructureIsDamagedCannotBeRead) {
    const std::string cases[] = {"",
                                 " \n",
                                 "null",
                                 "[]",
                                 R"({"weight": 1)",
                                 R"({"weight": 1,})",
                                 R"({"lines": [1 2]})",
                                 R"({"note": "cut)",
                                 R"({"note": "a"} {})",
                                 R"({"note": )" + std::string(1'000'000, '[')};
    // The last text opens a million brackets and closes none, so unlike the deep value above it
    // has no end to skip to. The failure message shows 40 bytes to keep such a text out of the
    // log.
    for (const std::string& text : cases) {
        std::vector<std::string> repairs;
        EXPECT_THROW(FromSave<Basket>(text, "Basket.json", repairs), DataError) << text.substr(0, 40);
    }
}

} // namespace
} // namespace purrlark
