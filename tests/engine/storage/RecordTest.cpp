#include <gmock/gmock.h>
#include <clocale>
#include <limits>

#include "engine/core/Random.h"
#include "engine/storage/Record.h"

namespace purrlark {
namespace {

enum class Fruit { Apple, Pear };
enum class Topping { Cream = 1, Nuts = 1 << 20 };

} // namespace

template <>
inline constexpr bool IsFlags<Topping> = true;

namespace {

struct Line {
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

    PURRLARK_RECORD(weight, lines, note, prices, toppings, place, colour, curve)
};

std::string FaultOf(const std::string& text, UnknownKeys unknownKeys = UnknownKeys::Ignore) {
    try {
        FromJson<Basket>(text, "Basket.json", unknownKeys);
    } catch (const DataError& error) {
        return error.what();
    }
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
    EXPECT_EQ(text, R"({"weight":0.2,"lines":[{"count":7,"fruit":1}],"prices":{"Pear":3},"toppings":1048577,)"
                    R"("place":{"x":1.0,"y":2.0},"colour":{"r":1.0,"g":0.0,"b":0.0,"a":0.0},)"
                    R"("curve":[{"time":0.0,"value":1.5}]})");
    EXPECT_EQ(ToJson(FromJson<Basket>(text, ""), JsonStyle::Compact), text);
}

TEST(Record, FloatsSurviveTheRoundTrip) {
    std::setlocale(LC_ALL, "ru_RU.UTF-8"); // A decimal comma, on machines that have this locale.
    using Limits = std::numeric_limits<float>;
    std::vector<float> floats{Limits::max(), Limits::lowest(), Limits::denorm_min(), 7.038531e-26f};
    RandomSource random;
    for (int exponent = -120; exponent < 120; ++exponent) {
        floats.push_back(std::ldexp(random.Value(), exponent));
    }
    EXPECT_EQ(FromJson<std::vector<float>>(ToJson(floats), ""), floats);
}

TEST(Record, AFaultNamesTheFileAndTheField) {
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
    EXPECT_EQ(FaultOf(R"({"lines": [{"cuont": 1}]})", UnknownKeys::Refuse),
              "Basket.json: lines[0].cuont: is not a known field");
}

} // namespace
} // namespace purrlark
