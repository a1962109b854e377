/*
 * Moves values between C++ objects and JSON, with one transfer function for both directions: a
 * Value() overload either writes its argument to the output or checks the input and stores it.
 * Each nested member or element gets an archive of its own, linked to its parent, which passes the
 * settings down and yields the path shown in errors. A problem throws a DataError with that path,
 * but given a leftOut list, a number outside its bounds is clamped and noted instead. EndObject()
 * can refuse keys that no Member() call asked for.
 */
#include "engine/storage/Archive.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/DateTime.h"
#include "engine/core/ParseNumber.h"
#include "engine/storage/Json.h"

namespace purrlark {
namespace {

std::optional<Color> ParseHexColor(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) {
        return std::nullopt;
    }
    const auto digits = ParseNumber<std::uint32_t>(text.substr(1), 16);
    if (!digits) {
        return std::nullopt;
    }
    // With nine characters the last two digits are the alpha: #ff880080 splits into colour
    // 0xff8800 and alpha 128/255, about 0.5.
    return hasAlpha ? Color::Hex(*digits >> 8, static_cast<float>(*digits & 0xff) / 255) : Color::Hex(*digits);
}

std::optional<int> FindName(std::span<const std::string_view> names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    // Empty entries in names mark gaps, so an empty text must not match one of them.
    return name.empty() || found == names.end() ? std::nullopt : std::optional<int>(found - names.begin());
}

// Puts a dot only between two non-empty parts: "a" and "b" give "a.b", while "" and "b" give "b".
std::string JoinPath(std::string_view outer, std::string_view inner) {
    return fmt::format("{}{}{}", outer, outer.empty() || inner.empty() ? "" : ".", inner);
}

} // namespace

void Archive::Read(const Json& document, std::string_view source, UnknownKeys unknownKeys,
                   const std::function<void(Archive&)>& transfer, std::vector<std::string>* leftOut) {
    Archive archive;
    archive.input = &document;
    archive.source = source;
    archive.unknownKeys = unknownKeys;
    archive.leftOut = leftOut;
    transfer(archive);
}

void Archive::Write(Json& document, const std::function<void(Archive&)>& transfer) {
    Archive archive;
    archive.output = &document;
    transfer(archive);
}

std::vector<std::string> Archive::FindUnbounded(const std::function<void(Archive&)>& transfer) {
    // The document is scratch and is dropped; only the list is kept, which Child() hands on to
    // every archive below this one.
    Json document;
    std::vector<std::string> found;
    Archive archive;
    archive.output = &document;
    archive.unbounded = &found;
    transfer(archive);
    return found;
}

// Both limits are allowed. With bounds 0 to 10, a 12 throws when there is no leftOut list;
// otherwise it is noted there and 10 is returned.
double Archive::WithinBounds(double number) const {
    if (!bounds || (number >= bounds->least && number <= bounds->most)) {
        return number;
    }
    const std::string problem = fmt::format("{} is out of range, from {} to {}", number, bounds->least, bounds->most);
    if (leftOut == nullptr) {
        // Fail() throws, so the code below can rely on leftOut.
        Fail("", problem);
    }
    const double nearest = std::clamp(number, bounds->least, bounds->most);
    leftOut->push_back(
        fmt::format("{}: {}{}{}: {} is kept", source, Path(), Path().empty() ? "" : ": ", problem, nearest));
    return nearest;
}

std::string Archive::JoinedPath(std::string_view field) const {
    return JoinPath(Path(), field);
}

void Archive::Value(bool& value) {
    if (!IsReading()) {
        *output = value;
        return;
    }
    Expect(input->is_boolean(), "true or false");
    value = input->get<bool>();
}

void Archive::Value(int& value) {
    std::int64_t wide = value;
    // Goes through the 64-bit overload, so that 3000000000 is reported as out of range and not cut
    // down to fit. The caller's value is untouched if a check fails.
    Value(wide);
    if (!std::in_range<int>(wide)) {
        Fail("", fmt::format("{} is out of range", wide));
    }
    if (IsReading()) {
        value = static_cast<int>(wide);
    }
}

void Archive::Value(std::int64_t& value) {
    if (!IsReading()) {
        *output = value;
        return;
    }
    Expect(input->is_number(), "a whole number");
    const auto number = input->get<double>();
    // Must come before the conversion to an integer below, which is undefined for a floating-point
    // number that does not fit.
    if (std::abs(number) >= 0x1p63) {
        Fail("", fmt::format("{} is out of range", number));
    }
    // Accepts 2.0 as well as 2, but not 2.5.
    Expect(number == std::trunc(number), "a whole number");
    // Read again as an integer, since a double cannot hold every whole number above 2^53:
    // 9007199254740993 would lose its last digit.
    const auto whole = input->get<std::int64_t>();
    value = bounds ? static_cast<std::int64_t>(WithinBounds(static_cast<double>(whole))) : whole;
}

void Archive::Value(float& value) {
    double wide = IsReading() ? 0 : ShortestDouble(value);
    Value(wide);
    if (IsReading()) {
        // The limit is converted as in writing, so the largest float can be read back after it was
        // written.
        if (std::abs(wide) > ShortestDouble(std::numeric_limits<float>::max())) {
            Fail("", fmt::format("{} is out of range", wide));
        }
        value = static_cast<float>(wide);
    }
}

void Archive::Value(double& value) {
    if (!IsReading()) {
        *output = std::isfinite(value) ? value : 0;
        return;
    }
    Expect(input->is_number(), "a number");
    value = WithinBounds(input->get<double>());
}

void Archive::Value(std::string& value) {
    if (!IsReading()) {
        *output = value;
        return;
    }
    Expect(input->is_string(), "a text");
    // Measured through a reference, so an overlong text is refused before it is copied.
    if (input->get_ref<const std::string&>().size() > LongestText) {
        Fail("", fmt::format("is longer than any text, of {} bytes", LongestText));
    }
    value = input->get<std::string>();
}

// Reads both [3, 4] and an object with x and y, but writes only the object. The bounds are passed
// to the fields as an argument because Member() clears them, whereas Element() inherits them
// through Child().
void Archive::Value(Vec2& value) {
    if (IsReading() && input->is_array()) {
        BeginFixedArray(2);
        Element(0).Value(value.x);
        Element(1).Value(value.y);
        return;
    }
    BeginObject();
    FieldWithin("x", value.x, bounds);
    FieldWithin("y", value.y, bounds);
    EndObject();
}

void Archive::Value(Color& value) {
    if (IsReading() && input->is_string()) {
        const auto color = ParseHexColor(input->get<std::string>());
        Expect(color.has_value(), "a colour such as #ff8800");
        value = *color;
        return;
    }
    BeginObject();
    for (const auto& [channel, number] :
         {std::pair{"r", &value.r}, {"g", &value.g}, {"b", &value.b}, {"a", &value.a}}) {
        // The channels take no bounds, whatever this archive carries.
        FieldWithin(channel, *number, std::nullopt);
    }
    EndObject();
}

void Archive::Value(DateTime& value) {
    // Starts as the current value for writing; when reading, Value() replaces it with the text
    // from the input.
    std::string text = value.ToString();
    Value(text);
    if (IsReading()) {
        const auto moment = DateTime::Parse(text);
        Expect(moment.has_value(), "a date");
        value = *moment;
    }
}

// Reads or writes the keys of a curve or gradient. A key may be read as a pair [time, value] or as
// an object, and is written as an object. Reading replaces all earlier keys.
template <class T>
void Archive::RampValue(Ramp<T>& ramp) {
    const std::size_t count = BeginArray(ramp.keys.size());
    if (IsReading()) {
        ramp.keys.assign(count, {});
    }
    for (std::size_t i = 0; i < count; ++i) {
        Archive element = Element(i);
        auto& [time, value] = ramp.keys[i];
        if (IsReading() && element.input->is_array()) {
            element.BeginFixedArray(2);
            element.Element(0).Value(time);
            element.Element(1).Value(value);
        } else {
            element.BeginObject();
            element.FieldWithin("time", time, bounds);
            element.FieldWithin("value", value, bounds);
            element.EndObject();
        }
        // Equal times are allowed: 0, 0.5, 0.5 passes, while 0.5 followed by 0.2 fails at the
        // later key.
        if (IsReading() && i > 0 && time < ramp.keys[i - 1].time) {
            element.Fail("", "the keys are not in order of time");
        }
    }
}

void Archive::Value(Curve& value) {
    RampValue(value);
}

void Archive::Value(Gradient& value) {
    RampValue(value);
}

void Archive::Value(Json& value) {
    if (IsReading()) {
        value = *input;
    } else {
        *output = value;
    }
}

// Reads a name or a number. A name's slot in the list is offset by FirstEnumValue to give the
// value; a number must land on a slot that has a name. Writing always gives the number, without
// that check.
int Archive::EnumValue(int value, std::span<const std::string_view> names) {
    if (IsReading() && input->is_string()) {
        const auto slot = FindName(names, input->get<std::string>());
        Expect(slot.has_value(), "a known name");
        return *slot + detail::FirstEnumValue;
    }
    Value(value);
    // Subtracts in 64 bits, so that a value at the edge of int cannot overflow.
    const std::int64_t slot = std::int64_t{value} - detail::FirstEnumValue;
    if (IsReading() && (slot < 0 || slot >= std::ssize(names) || names[slot].empty())) {
        Fail("", fmt::format("{} is out of range", value));
    }
    return value;
}

// Reads one name, a number or a list of these, and joins a list's entries with OR: the names in
// slots 0 and 2 give 1 | 4 = 5, and an empty list gives 0. A number is taken as it stands.
int Archive::FlagsValue(int value, std::span<const std::string_view> names) {
    if (IsReading() && input->is_string()) {
        const auto bit = FindName(names, input->get<std::string>());
        Expect(bit.has_value(), "a known name");
        return 1 << *bit;
    }
    if (IsReading() && input->is_array()) {
        int flags = 0;
        for (std::size_t i = 0; i < input->size(); ++i) {
            flags |= Element(i).FlagsValue(0, names);
        }
        return flags;
    }
    Value(value);
    return value;
}

// Writing creates the member; reading returns nothing when the key is absent, which leaves the
// caller to decide what that means.
std::optional<Archive> Archive::Member(std::string_view memberKey) {
    Archive member = Child();
    // Bounds belong to the value they were set for, not to the fields inside it.
    member.bounds.reset();
    member.key = memberKey;
    if (!IsReading()) {
        member.output = &(*output)[std::string(memberKey)];
        return member;
    }
    if (unknownKeys == UnknownKeys::Refuse) {
        // Noted before the lookup, for EndObject() to compare with the keys present.
        knownKeys.emplace_back(memberKey);
    }
    const auto found = input->find(std::string(memberKey));
    if (found == input->end()) {
        return std::nullopt;
    }
    member.input = &*found;
    return member;
}

Archive Archive::Element(std::size_t elementIndex) {
    Archive element = Child();
    element.index = elementIndex;
    if (IsReading()) {
        element.input = &(*input)[elementIndex];
    } else {
        element.output = &(*output)[elementIndex];
    }
    return element;
}

// Copies the settings but not the position or the known keys. The child points back to this
// archive, which must stay in place as long as the child is used.
Archive Archive::Child() const {
    Archive child;
    child.source = source;
    child.unknownKeys = unknownKeys;
    child.leftOut = leftOut;
    child.unbounded = unbounded;
    child.bounds = bounds;
    child.parent = this;
    return child;
}

void Archive::BeginObject() {
    if (IsReading()) {
        Expect(input->is_object(), "an object");
    } else {
        *output = Json::object();
    }
}

// Call it after the last field: a key not yet asked for through Member() counts as unknown here.
void Archive::EndObject() const {
    if (unknownKeys == UnknownKeys::Ignore) {
        return;
    }
    for (const std::string_view present : Keys()) {
        if (std::ranges::find(knownKeys, present) == knownKeys.end()) {
            Fail(present, "is not a known field");
        }
    }
}

std::size_t Archive::BeginArray(std::size_t countToWrite) {
    if (!IsReading()) {
        *output = Json::array();
        return countToWrite;
    }
    Expect(input->is_array(), "a list");
    return input->size();
}

// When writing, the count comes straight back from BeginArray(), so only a list that is read can
// fail.
void Archive::BeginFixedArray(std::size_t count) {
    if (const std::size_t found = BeginArray(count); found != count) {
        Fail("", fmt::format("expected a list of {}, found {}", count, found));
    }
}

bool Archive::IsNull() const {
    return input->is_null();
}

// The views point into the document's own keys, so they last only while it keeps those members.
// The input must be an object.
std::vector<std::string_view> Archive::Keys() const {
    std::vector<std::string_view> keys;
    for (const auto& member : input->get_ref<const Json::object_t&>()) {
        keys.emplace_back(member.first);
    }
    return keys;
}

// Needs a leftOut list. A DataError is noted there and ends only this read; other exceptions pass
// through, and whatever was stored before the failure stays.
bool Archive::TryToRead(const std::function<void()>& read) const {
    try {
        read();
        return true;
    } catch (const DataError& error) {
        leftOut->emplace_back(error.what());
        return false;
    }
}

int Archive::ParseNumberKey(std::string_view text) const {
    const auto number = ParseNumber<int>(text);
    if (!number) {
        Fail(text, "is not a whole number");
    }
    return *number;
}

// Cuts the first key off the front, with commas and spaces both as separators. From " a, b" it
// returns "a" and leaves ", b"; the next call returns "b", and one after that an empty view.
std::string_view Archive::TakeKey(std::string_view& keys) {
    // The minimum covers a rest made up only of separators, where the search finds nothing and
    // returns npos.
    keys.remove_prefix(std::min(keys.find_first_not_of(", "), keys.size()));
    const std::string_view first = keys.substr(0, keys.find_first_of(", "));
    keys.remove_prefix(first.size());
    return first;
}

void Archive::Expect(bool isRightType, std::string_view expected) const {
    if (isRightType) {
        return;
    }
    constexpr std::size_t LongestQuote = 40;
    const std::string quote = input->is_structured() ? "" : DumpJson(*input);
    // Short plain values are quoted in the message; lists, objects and long texts are named by
    // their type alone.
    const bool isQuoted = !quote.empty() && quote.size() <= LongestQuote;
    Fail("", fmt::format("expected {}, found {}", expected, isQuoted ? quote : input->type_name()));
}

void Archive::Fail(std::string_view field, std::string_view problem) const {
    const std::string path = JoinPath(Path(), field);
    throw DataError(fmt::format("{}: {}{}{}", source, path, path.empty() ? "" : ": ", problem));
}

std::string Archive::Path() const {
    if (parent == nullptr) {
        return {};
    }
    // Built from the root down, so element 2 of items inside player reads player.items[2], and a
    // field in it adds .name after the bracket.
    return index ? fmt::format("{}[{}]", parent->Path(), *index) : JoinPath(parent->Path(), key);
}

} // namespace purrlark
