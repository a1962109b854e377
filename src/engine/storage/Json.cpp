/*
 * Turns text into Json documents and back, with two ways of reading. ParseJson() hands the text to
 * the library and throws on the first fault. ParseSave() runs a SaveReader, a recursive descent in
 * which ReadValue() picks a reader by the next byte, and ReadObject() and ReadArray() call it
 * again for what they hold. These share one reading place and a stack of places that names the
 * value being read. A damaged value comes back empty once it has been told, with the reading place
 * already behind it, so that its container reads on; Fail() ends the whole reading.
 */
#include "engine/storage/Json.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <unordered_map>

namespace purrlark {
namespace {

/// Far beyond any document of ours, and far below what would overflow the stack of code that walks one.
constexpr int MaxDepth = 64;
constexpr int Indent = 4;

/// Drops the library's own "[json.exception...] " in front.
std::string_view Reason(const Json::exception& error) {
    const std::string_view text = error.what();
    // Without a space, find() gives npos, and npos + 1 wraps to 0, so the whole text is kept.
    return text.substr(text.find(' ') + 1);
}

/// Keys are names of fields, levels and preferences.
constexpr std::size_t LongestKey = 1024;
// The most bytes of a key or a number that a message repeats.
constexpr std::size_t LongestQuote = 40;

/// A save's text, read so that damage within a value costs only that value: a number beyond a double, a text that
/// holds a control byte, a bad escape or too many bytes, and a list or object nested too deep are each left out of the
/// member or element that holds them, and told. Bytes that are not UTF-8 are replaced, and told. Only damage to the
/// structure (a text cut short, a missing bracket) throws. It lives only for one call of ParseSave().
class SaveReader {
public:
    SaveReader(std::string_view text, std::string_view source, std::vector<std::string>& repairs)
        : text(text), source(source), repairs(repairs) {}

    Json ReadDocument() {
        constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
        if (text.starts_with(ByteOrderMark)) {
            at = ByteOrderMark.size();
        }
        SkipSpace();
        if (at == text.size()) {
            Fail("holds nothing");
        }
        std::optional<Json> document = ReadValue(0);
        SkipSpace();
        if (at != text.size()) {
            Fail("more follows the end of the document");
        }
        // The outermost value has no container to be left out of. A document that is only 1e999 is
        // well formed, yet leaves nothing to return.
        if (!document) {
            throw DataError(fmt::format("{}: the document itself cannot be read", source));
        }
        return std::move(*document);
    }

private:
    /// Empty when the value is left out. `depth` is the number of lists and objects around it.
    std::optional<Json> ReadValue(int depth) {
        switch (Peek()) {
        case '{':
        case '[':
            // The outermost list has depth 0, so the 64th one around another has depth 63 and is
            // still read. The 65th has depth 64 and is skipped, while a plain number or text at
            // that depth is kept.
            if (depth >= MaxDepth) {
                // Moves behind the closing bracket, so that the container can go on with its next
                // comma.
                SkipNested();
                return LeaveOut(fmt::format("nested more than {} deep", MaxDepth));
            }
            return Peek() == '{' ? ReadObject(depth + 1) : ReadArray(depth + 1);
        case '"': {
            Text read = ReadText(LongestText);
            // A problem goes first: a text that is left out needs no word about its replaced
            // bytes.
            if (!read.problem.empty()) {
                return LeaveOut(read.problem);
            }
            if (read.isReplaced) {
                Tell("bytes that are not UTF-8 were replaced");
            }
            return Json(std::move(read.value));
        }
        case 't': return ReadWord("true", true);
        case 'f': return ReadWord("false", false);
        case 'n': return ReadWord("null", nullptr);
        // Takes any other byte too, such as a stray bracket, and fails there with "expected a
        // value".
        default: return ReadNumber();
        }
    }

    Json ReadObject(int depth) {
        ++at;
        Json object = Json::object();
        auto& members = object.get_ref<Json::object_t&>();
        // Members are appended, not looked up, which would take time by the square of their number. The last of two
        // with one key wins, as in any other reading.
        std::unordered_map<std::string, std::size_t> slots;
        SkipSpace();
        if (Peek() == '}') {
            ++at;
            return object;
        }
        while (true) {
            if (Peek() != '"') {
                Fail("expected a key");
            }
            Text key = ReadText(LongestKey);
            SkipSpace();
            Expect(':');
            SkipSpace();
            // Pushed before the value is read, so that whatever is told from within it carries
            // this key. The key is copied, as it is moved into the object further down.
            places.push_back(Place{.key = key.value});
            if (key.isReplaced && key.problem.empty()) {
                Tell("bytes of the key that are not UTF-8 were replaced");
            }
            // Read even when the key is spoiled, since the reading place has to get past the
            // value.
            std::optional<Json> value = ReadValue(depth);
            // A value that is already left out has been told, so the key's problem is not told on
            // top of it.
            if (!key.problem.empty() && value) {
                value = LeaveOut(fmt::format("the key {}", key.problem));
            }
            // Only now, since LeaveOut() above still names this member by its place.
            places.pop_back();
            if (value) {
                // {"a":1,"b":2,"a":3} gives a = 3 and b = 2, with a still in front. A later
                // duplicate that was left out never gets here, so the earlier value stays.
                if (const auto [slot, isNew] = slots.try_emplace(key.value, members.size()); isNew) {
                    members.emplace_back(std::move(key.value), std::move(*value));
                } else {
                    std::next(members.begin(), static_cast<std::ptrdiff_t>(slot->second))->second = std::move(*value);
                }
            }
            SkipSpace();
            if (Peek() == '}') {
                ++at;
                return object;
            }
            Expect(',');
            // The loop then insists on a key, so a comma right before the closing brace fails.
            SkipSpace();
        }
    }

    Json ReadArray(int depth) {
        ++at;
        Json list = Json::array();
        auto& elements = list.get_ref<Json::array_t&>();
        SkipSpace();
        if (Peek() == ']') {
            ++at;
            return list;
        }
        // The index counts elements of the text, not those kept. In [1, 1e999, 3] the repair is
        // told for [1], and the list becomes [1, 3]: what follows a left-out element moves up.
        for (std::size_t index = 0;; ++index) {
            places.push_back(Place{.index = index});
            std::optional<Json> value = ReadValue(depth);
            places.pop_back();
            if (value) {
                elements.push_back(std::move(*value));
            }
            SkipSpace();
            if (Peek() == ']') {
                ++at;
                return list;
            }
            Expect(',');
            SkipSpace();
        }
    }

    struct Text {
        // The decoded bytes, cut at the longest length allowed. It is filled even when there is a
        // problem, so that a spoiled key can still be named.
        std::string value;
        /// Why the text cannot be kept, or empty.
        std::string problem;
        bool isReplaced = false;
    };

    // Starts on the opening quote and ends behind the closing one. A problem does not stop it,
    // because the rest of the document can only be read from behind the text.
    Text ReadText(std::size_t longest) {
        ++at;
        Text read;
        std::size_t length = 0;
        const auto add = [&](std::string_view bytes) {
            // Counts on after the value has stopped growing, so a huge text costs no memory but
            // its true size is told. A key of 1500 bytes keeps 1024 and has a length of 1500.
            length += bytes.size();
            if (read.value.size() < longest) {
                read.value += bytes.substr(0, longest - read.value.size());
            }
        };
        const auto spoil = [&](std::string problem) {
            // The first problem is the one told.
            if (read.problem.empty()) {
                read.problem = std::move(problem);
            }
        };
        while (true) {
            const auto byte = static_cast<unsigned char>(Peek());
            if (byte == '"') {
                ++at;
                break;
            }
            if (byte < 0x20) {
                spoil(fmt::format("holds the control byte 0x{:02x}", byte));
                ++at;
            } else if (byte == '\\') {
                ++at;
                ReadEscape(add, spoil);
            } else if (byte < 0x80) {
                // The run of plain bytes up to the next one that needs a look.
                const std::size_t start = at;
                // Takes at least one byte, as the branches above have ruled out the others, so the
                // outer loop moves on.
                while (at < text.size() && IsPlain(static_cast<unsigned char>(text[at]))) {
                    ++at;
                }
                add(text.substr(start, at - start));
            } else if (const std::size_t size = Utf8Size(text.substr(at)); size > 0) {
                add(text.substr(at, size));
                at += size;
            } else {
                // One replacement for each bad byte, and the next byte is judged afresh: C3 28
                // becomes a replacement and then "(", which is not swallowed.
                add(Replacement);
                read.isReplaced = true;
                ++at;
            }
        }
        // Bytes are counted as decoded, so an escape counts by the character it stands for, not by
        // its length in the file.
        if (length > longest) {
            spoil(fmt::format("holds {} bytes, more than any text that the game saves", length));
        }
        return read;
    }

    template <class Add, class Spoil>
    void ReadEscape(const Add& add, const Spoil& spoil) {
        // Starts on the byte after the backslash.
        const char escaped = Peek();
        ++at;
        // The two strings match by position: 'n' is at 5 in the first, and the line feed is at 5
        // in the second.
        constexpr std::string_view Escapes = "\"\\/bfnrt";
        constexpr std::string_view Meanings = "\"\\/\b\f\n\r\t";
        if (const std::size_t found = Escapes.find(escaped); found != Escapes.npos) {
            add(Meanings.substr(found, 1));
            return;
        }
        if (escaped != 'u') {
            spoil("holds an escape that is no character");
            return;
        }
        std::uint32_t code = ReadHex();
        // Characters beyond 0xFFFF are written as two escapes, a high half and a low one.
        if (code >= 0xD800 && code <= 0xDBFF && text.substr(at).starts_with("\\u")) {
            at += 2;
            const std::uint32_t low = ReadHex();
            if (low < 0xDC00 || low > 0xDFFF) {
                spoil("holds an escape that is no character");
                return;
            }
            // For D83D and DE00 this is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            // A low half on its own, or a high one with no escape behind it. Neither has a UTF-8
            // form.
            spoil("holds an escape that is no character");
            return;
        }
        add(EncodeUtf8(code));
    }

    /// Four hexadecimal digits. Any other byte leaves the escape, and so the text, unread.
    std::uint32_t ReadHex() {
        std::uint32_t code = 0;
        for (int digit = 0; digit < 4; ++digit) {
            const char c = Peek();
            const int value = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (value < 0) {
                Fail("expected four hexadecimal digits");
            }
            code = code * 16 + static_cast<std::uint32_t>(value);
            ++at;
        }
        return code;
    }

    std::optional<Json> ReadNumber() {
        const std::size_t start = at;
        const auto digits = [&] {
            const std::size_t first = at;
            // Looks at the bounds itself instead of calling Peek(), because a number may be the
            // last thing in the text.
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                ++at;
            }
            return at > first;
        };
        if (Peek() == '-') {
            ++at;
        }
        // Nothing but a fraction or an exponent may follow a leading zero. Of 012 only the 0 is
        // read, and the caller then fails at the 1.
        if (Peek() == '0') {
            ++at;
        } else if (!digits()) {
            Fail("expected a value");
        }
        bool isWhole = true;
        if (at < text.size() && text[at] == '.') {
            ++at;
            isWhole = false;
            if (!digits()) {
                Fail("expected a digit");
            }
        }
        if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
            ++at;
            isWhole = false;
            if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
                ++at;
            }
            if (!digits()) {
                Fail("expected a digit");
            }
        }
        const std::string_view number = text.substr(start, at - start);
        if (isWhole) {
            // Whole numbers stay exact where 64 bits hold them. 18446744073709551615 is too large
            // for the signed type but fits the unsigned one; 20000000000000000000 fits neither and
            // is read as a double.
            if (const auto whole = ParseWhole<std::int64_t>(number)) {
                return Json(*whole);
            }
            if (const auto whole = ParseWhole<std::uint64_t>(number)) {
                return Json(*whole);
            }
        }
        // The copy gives strtod() the terminating zero that a view into the text lacks.
        const double value = std::strtod(std::string(number).c_str(), nullptr);
        // 1e999 comes back as infinity and is left out. A number too small for a double comes back
        // finite and is kept.
        if (!std::isfinite(value)) {
            return LeaveOut(fmt::format("{} is beyond any number", Quote(number)));
        }
        return Json(value);
    }

    template <class T>
    static std::optional<T> ParseWhole(std::string_view number) {
        T value{};
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // The end is checked too, so that a number read only in part does not count. The unsigned
        // type takes no minus, so a negative number below the signed range gets no value here.
        return error == std::errc() && end == number.data() + number.size() ? std::optional<T>(value) : std::nullopt;
    }

    Json ReadWord(std::string_view word, Json value) {
        // The caller has seen only the first letter. Letters after the word, as in "truex", fail
        // in the caller.
        if (!text.substr(at).starts_with(word)) {
            Fail("expected a value");
        }
        at += word.size();
        return value;
    }

    /// Passes over a list or object that is too deep to keep, minding only its brackets and texts.
    void SkipNested() {
        // The closing brackets still awaited, the innermost last. Kept here rather than by
        // recursion, so no depth of nesting can overflow the stack.
        std::string closers;
        do {
            const char c = Peek();
            if (c == '"') {
                // Brackets within a text must not count. Nothing of the text is kept, and its
                // problems go untold, since the whole value is left out.
                ReadText(0);
                continue;
            }
            if (c == '{' || c == '[') {
                closers.push_back(c == '{' ? '}' : ']');
            } else if (c == '}' || c == ']') {
                // There is always a last one: the first byte is an opening bracket, and the loop
                // ends as soon as none is awaited.
                if (c != closers.back()) {
                    Fail(fmt::format("expected '{}'", closers.back()));
                }
                closers.pop_back();
            }
            ++at;
        } while (!closers.empty());
    }

    /// The number of bytes of the UTF-8 character at the start, or 0 when they are none.
    static std::size_t Utf8Size(std::string_view bytes) {
        const auto byte = [&](std::size_t i) {
            // Past the end this gives 0, which never passes as a following byte, so a character
            // cut short counts as none.
            return i < bytes.size() ? unsigned{static_cast<unsigned char>(bytes[i])} : 0U;
        };
        const auto follows = [&](std::size_t i, unsigned least = 0x80, unsigned most = 0xBF) {
            return byte(i) >= least && byte(i) <= most;
        };
        const unsigned lead = byte(0);
        // C0 and C1 are missing because they could only spell characters below 0x80, which take
        // one byte.
        if (lead >= 0xC2 && lead <= 0xDF) {
            return follows(1) ? 2 : 0;
        }
        if (lead >= 0xE0 && lead <= 0xEF) {
            // After E0 a smaller second byte would spell a character that fits in two bytes. After
            // ED a larger one would spell a surrogate half.
            const bool second = lead == 0xE0 ? follows(1, 0xA0) : lead == 0xED ? follows(1, 0x80, 0x9F) : follows(1);
            return second && follows(2) ? 3 : 0;
        }
        if (lead >= 0xF0 && lead <= 0xF4) {
            // After F0 a smaller second byte would spell a character that fits in three bytes.
            // After F4 a larger one would go beyond 0x10FFFF, the last code there is.
            const bool second = lead == 0xF0 ? follows(1, 0x90) : lead == 0xF4 ? follows(1, 0x80, 0x8F) : follows(1);
            return second && follows(2) && follows(3) ? 4 : 0;
        }
        return 0;
    }

    // 0xE9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29. The caller has already turned away surrogate
    // halves.
    static std::string EncodeUtf8(std::uint32_t code) {
        std::string bytes;
        const auto add = [&](std::uint32_t byte) { bytes.push_back(static_cast<char>(byte)); };
        if (code < 0x80) {
            add(code);
        } else if (code < 0x800) {
            add(0xC0 | (code >> 6));
            add(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            add(0xE0 | (code >> 12));
            add(0x80 | ((code >> 6) & 0x3F));
            add(0x80 | (code & 0x3F));
        } else {
            // Four bytes are enough, as the largest pair, DBFF and DFFF, gives 0x10FFFF.
            add(0xF0 | (code >> 18));
            add(0x80 | ((code >> 12) & 0x3F));
            add(0x80 | ((code >> 6) & 0x3F));
            add(0x80 | (code & 0x3F));
        }
        return bytes;
    }

    static std::string Quote(std::string_view number) {
        return number.size() <= LongestQuote ? std::string(number) : fmt::format("a number of {} bytes", number.size());
    }

    /// The byte at the reading place. There is always one: the text cut short throws.
    char Peek() const {
        if (at >= text.size()) {
            Fail("the text is cut short");
        }
        return text[at];
    }

    void Expect(char expected) {
        if (Peek() != expected) {
            Fail(fmt::format("expected '{}'", expected));
        }
        ++at;
    }

    // With nothing but space left the search gives npos, which is brought back to the text's size,
    // the end that Peek() and Fail() test for.
    void SkipSpace() { at = std::min(text.find_first_not_of(" \t\r\n", at), text.size()); }

    [[noreturn]] void Fail(std::string_view problem) const {
        // At the end of the text a byte position would say nothing, so it is dropped.
        if (at >= text.size()) {
            throw DataError(fmt::format("{}: {}", source, problem));
        }
        throw DataError(fmt::format("{}: byte {}: {}", source, at, problem));
    }

    // Takes the place from the stack as it stands, so it must be called before the value's place
    // is popped. For the document itself the place is empty and left out of the message.
    void Tell(std::string_view problem) {
        const std::string place = PlaceName();
        repairs.push_back(fmt::format("{}: {}{}{}", source, place, place.empty() ? "" : ": ", problem));
    }

    std::nullopt_t LeaveOut(std::string_view problem) {
        Tell(fmt::format("{}; it is left out", problem));
        // Returned so that a caller can tell of a value and give it up in one statement.
        return std::nullopt;
    }

    /// Such as "levels[2].score". A key is quoted only up to a length.
    std::string PlaceName() const {
        std::string name;
        for (const Place& place : places) {
            if (place.index) {
                name += fmt::format("[{}]", *place.index);
            } else {
                std::string_view key = place.key;
                if (key.size() > LongestQuote) {
                    // Not within a character.
                    std::size_t end = LongestQuote;
                    // A byte of the form 10xxxxxx continues a character. If one takes up bytes 39
                    // and 40, the cut moves from 40 back to 39 and drops it whole.
                    while (end > 0 && (static_cast<unsigned char>(key[end]) & 0xC0) == 0x80) {
                        --end;
                    }
                    key = key.substr(0, end);
                }
                name += fmt::format("{}{}{}", name.empty() ? "" : ".", key, key.size() < place.key.size() ? "…" : "");
            }
        }
        return name;
    }

    static constexpr std::string_view Replacement = "\uFFFD";
    static bool IsPlain(unsigned char byte) { return byte >= 0x20 && byte < 0x80 && byte != '"' && byte != '\\'; }

    // A step on the way to a value: an element when the index is set, otherwise a member named by
    // its key, which may be empty.
    struct Place {
        std::string key;
        std::optional<std::size_t> index;
    };

    std::string_view text;
    // Never goes beyond the text's size, which the substr() calls rely on.
    std::size_t at = 0;
    std::string_view source;
    std::vector<std::string>& repairs;
    // From the document inwards, one for each list or object around the value being read.
    std::vector<Place> places;
};

} // namespace

Json ParseJson(std::string_view text, std::string_view source) {
    std::string outerField;
    const auto limitDepth = [&](int depth, Json::parse_event_t event, const Json& parsed) {
        // Keys of the outermost object come at depth 1. The last one seen is the field being read,
        // which tells where in a large document the nesting is. It stays empty when the document
        // is a list.
        if (depth == 1 && event == Json::parse_event_t::key) {
            outerField = parsed.get<std::string>() + ": ";
        }
        if (depth > MaxDepth) {
            // Thrown from within the parse, which stops there. Returning false would only drop the
            // value without a word.
            throw DataError(fmt::format("{}: {}nested more than {} deep", source, outerField, MaxDepth));
        }
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::exception& error) {
        throw DataError(fmt::format("{}: {}", source, Reason(error)));
    }
}

// Repairs are added while reading, so the list may hold some even when this throws.
Json ParseSave(std::string_view text, std::string_view source, std::vector<std::string>& repairs) {
    return SaveReader(text, source, repairs).ReadDocument();
}

std::string DumpJson(const Json& document, JsonStyle style) {
    // An indent of -1 puts all on one line. Characters beyond ASCII are written as they are, and
    // bytes that are not UTF-8 are replaced, where the library would otherwise throw.
    return document.dump(style == JsonStyle::Pretty ? Indent : -1, ' ', false, Json::error_handler_t::replace);
}

// Gives the double that prints as briefly as the float does. Widened directly, 0.1f would be saved
// as 0.10000000149011612; by way of its shortest digits, "0.1", it becomes the double 0.1.
double ShortestDouble(float value) {
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(value)) {
        return 0;
    }
    std::array<char, 32> digits{};
    // The digits have no terminating zero, so their end is handed on. The array has ample room for
    // the shortest form of any float.
    const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    double shortest = 0;
    std::from_chars(digits.data(), end, shortest);
    // Only a double that turns back into the very same float is used; otherwise the float is
    // widened as it is.
    return static_cast<float>(shortest) == value ? shortest : value;
}

} // namespace purrlark
