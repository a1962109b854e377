#include "lab/abuse/Mutation.h"

#include <fmt/core.h>

#include <climits>

#include "engine/storage/Json.h"

namespace purrlark {
namespace {

using Pointer = Json::json_pointer;

const Json& Pick(const Json& list, RandomSource& random) {
    return list.at(random.Range(0, static_cast<int>(list.size())));
}

/// Goes down a random way, so that a long list is no likelier to be hit than the field beside it.
Pointer AnyPlace(const Json& document, RandomSource& random) {
    Pointer place;
    for (const Json* node = &document; node->is_structured() && !node->empty(); node = &document.at(place)) {
        if (!place.empty() && random.Range(0, 6) == 0) {
            break;
        }
        const int index = random.Range(0, static_cast<int>(node->size()));
        place /= node->is_array() ? std::to_string(index) : std::next(node->begin(), index).key();
    }
    return place;
}

/// The game refuses a whole file for one wrong type, so it is values of the right type that get the furthest.
Json Absurd(const Json& value, RandomSource& random) {
    static const Json numbers{0,    -1,   1,       2,        7,       10,          99,     271,
                              1001, 1031, 100'000, -100'000, INT_MAX, INT_MAX - 1, INT_MIN};
    static const Json fractions{0.0, -1.0, 1e-30, 5000.0, 3e38, -3e38};
    static const Json texts{"",
                            "nonsense",
                            "-1",
                            "99999999999999999999",
                            "{0} %s <b>",
                            "../../outside",
                            "gf2147483647+bp-5+",
                            "01/01/0001 00:00:00",
                            "12/31/9999 23:59:59",
                            "01/01/2031 00:00:00",
                            std::string(5000, 'W')};
    static const Json strangers{nullptr, true, "text", 0.5, 1e300, LLONG_MAX, Json::array(), Json::object(), {{0}}};

    if (value.is_null() || value.is_object() || random.Range(0, 8) == 0) {
        return Pick(strangers, random);
    }
    if (value.is_boolean()) {
        return !value.get<bool>();
    }
    if (value.is_array()) {
        // Empty, one element many times over, or numbers where there were none.
        return value.empty() ? Json{Pick(numbers, random)} : Json(random.Range(0, 3) * 20, Pick(value, random));
    }
    return Pick(value.is_string() ? texts : value.is_number_float() ? fractions : numbers, random);
}

} // namespace

Mutation::Mutation(const std::string& json, RandomSource& random) : text(json), faults(1) {
    const int anyByte = random.Range(0, static_cast<int>(json.size()));
    const int percentile = random.Range(0, 100);
    if (percentile < 8) {
        text.resize(percentile < 2 ? 0 : anyByte);
        description = fmt::format("# cut to {} bytes\n", text.size());
        return;
    }
    if (percentile < 12) {
        text.at(anyByte) = static_cast<char>(random.Range(0, 256));
        description = fmt::format("# byte {} garbled\n", anyByte);
        return;
    }

    Json document = Json::parse(json);
    faults = random.Range(1, document.size() > 10 ? 12 : 4);
    for (int left = faults; left > 0; --left) {
        const Pointer place = AnyPlace(document, random);
        if (!place.empty() && document.at(place.parent_pointer()).is_object() && random.Range(0, 10) == 0) {
            document.at(place.parent_pointer()).erase(place.back());
            description += fmt::format("# {} removed\n", place.to_string());
        } else {
            document.at(place) = Absurd(document.at(place), random);
            description += fmt::format("# {} = {:.60}\n", place.to_string(), document.at(place).dump());
        }
    }
    text = document.dump();
}

} // namespace purrlark
