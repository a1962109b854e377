/*
 * Spoils JSON texts and notes every change in a line that starts with "# ". The constructor cuts
 * the text, garbles a byte or, most often, parses it and changes several values, some of them
 * aimed at fields of a declared record. EveryNumberAt works the other way round: it tries one
 * given value in each numeric field and keeps those that the caller's test accepts. WithRaw places
 * text that a Json value could not hold. Places are JSON pointers, which stay meaningful while the
 * document around them is changed.
 */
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
        // Below the top level there is one chance in six of stopping early, so that whole lists
        // and objects are replaced too, not just the values inside them. The place stays empty
        // only if the document is a single value or has no entries.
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

    // Null and objects have no absurd values of their own type here, so they get a stranger, as
    // does one in eight of the rest.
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

void AddLeaves(const Json& node, const Pointer& place, std::vector<Pointer>& leaves) {
    // An empty list or object counts as a leaf, or its field would never be visited.
    if (!node.is_structured() || node.empty()) {
        leaves.push_back(place);
        return;
    }
    for (const auto& [key, inner] : node.items()) {
        AddLeaves(inner, place / key, leaves);
    }
}

/// A value that the field must not hold: a number far out or of no sense, or another type.
Json Harmful(const Json& declared, RandomSource& random) {
    static const Json numbers{-5, 0, 1e9, INT_MIN};
    const Json wrongType = declared.is_string() ? Json(5) : Json("5");
    if (declared.is_array()) {
        // Four draws out of five take a number and the fifth the wrong type. The number is wrapped
        // in a list, since a list that reaches here from AddLeaves is empty and does not tell what
        // it holds.
        const int pick = random.Range(0, 5);
        return Json::array({pick < 4 ? numbers.at(pick) : wrongType});
    }
    // For anything but a number the range has the single value 0, and the test below then gives
    // the wrong type.
    const int pick = random.Range(0, declared.is_number() ? 5 : 1);
    return pick < 4 && declared.is_number() ? numbers.at(pick) : wrongType;
}

/// Finds the declared field's place in the document, adding what the file leaves out as the record writes it, and
/// taking any element of a list where the declaration has one.
Pointer PlaceOf(Json& document, const Json& declared, const Pointer& field, RandomSource& random) {
    std::vector<std::string> steps;
    for (Pointer rest = field; !rest.empty(); rest.pop_back()) {
        steps.insert(steps.begin(), rest.back());
    }
    Pointer place;
    const Json* declaration = &declared;
    // Document and declaration are walked in step, but may take different elements of a list. The
    // field /cats/0/level can end up at /cats/2/level if the file has three cats.
    for (const std::string& step : steps) {
        Json& node = document.at(place);
        if (declaration->is_array()) {
            // Without an element there is nothing to descend into, so the declared list takes the
            // place of a missing or empty one.
            if (!node.is_array() || node.empty()) {
                node = *declaration;
            }
            place /= std::to_string(random.Range(0, static_cast<int>(node.size())));
            declaration = &declaration->at(std::stoul(step));
        } else {
            if (!node.is_object()) {
                node = Json::object();
            }
            declaration = &declaration->at(step);
            if (!node.contains(step)) {
                node[step] = *declaration;
            }
            place /= step;
        }
    }
    return place;
}

} // namespace

Mutation::Mutation(const std::string& json, RandomSource& random, const Json* declared) : Mutation(json) {
    faults = 1;
    const int anyByte = random.Range(0, static_cast<int>(json.size()));
    const int percentile = random.Range(0, 100);
    // Two draws in a hundred empty the text, six cut it at a random byte, four garble a byte, and
    // the remaining 88 change values. A cut always loses something, because `anyByte` is below the
    // size.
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
    // One to eleven changes if the top level has more than ten entries, otherwise one to three.
    faults = random.Range(1, document.size() > 10 ? 12 : 4);
    std::vector<Pointer> fields;
    if (declared != nullptr) {
        AddLeaves(*declared, Pointer(), fields);
    }
    for (int left = faults; left > 0; --left) {
        if (!fields.empty() && document.is_object() && random.Range(0, 2) == 0) {
            const Pointer& field = fields.at(random.Range(0, static_cast<int>(fields.size())));
            const Pointer place = PlaceOf(document, *declared, field, random);
            document.at(place) = Harmful(declared->at(field), random);
            description += fmt::format("# {} = {:.60}\n", place.to_string(), document.at(place).dump());
            continue;
        }
        const Pointer place = AnyPlace(document, random);
        // Only fields of an object are removed, one time in ten; elements of a list are replaced
        // instead. Each change works on the result of those before it, so a later line of the
        // description may overrule an earlier one.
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

Mutation Mutation::EveryNumberAt(const std::string& json, const Json& declared, const Json& value, RandomSource& random,
                                 const std::function<bool(const std::string&)>& isTaken) {
    Mutation mutation(json);
    std::vector<Pointer> fields;
    AddLeaves(declared, Pointer(), fields);
    Json document = Json::parse(json);
    for (const Pointer& field : fields) {
        const Json& declaration = declared.at(field);
        // An empty list passes as well, because its declaration does not say whether it holds
        // numbers.
        if (!declaration.is_number() && !(declaration.is_array() && declaration.empty())) {
            continue;
        }
        // Tried on a copy, so that a refusal also drops whatever PlaceOf added on the way. An
        // accepted copy becomes the base for the next field, and the values pile up.
        Json tried = document;
        const Pointer place = PlaceOf(tried, declared, field, random);
        tried.at(place) = declaration.is_array() ? Json::array({value}) : value;
        if (isTaken(tried.dump())) {
            document = std::move(tried);
            mutation.description += fmt::format("# {} = {}\n", place.to_string(), document.at(place).dump());
            ++mutation.faults;
        }
    }
    mutation.text = document.dump();
    return mutation;
}

std::string WithRaw(Json document, const Json::json_pointer& place, std::string_view raw, int indent) {
    // A text that no file holds, whose control bytes the dump escapes.
    const std::string marker = "\x01spoilt\x01";
    document.at(place) = marker;
    std::string text = document.dump(indent);
    // The marker is looked up as the dump writes it, with quotes and escapes, so the quotes go
    // too. With "1e999" as `raw`, a field that holds the marker ends up as a bare 1e999 and not as
    // a string.
    const std::string dumped = Json(marker).dump();
    return text.replace(text.find(dumped), dumped.size(), raw);
}

} // namespace purrlark
