/*
 * Cuts a script line into arguments from the front. The constructor strips the comment and the
 * outer blanks, and Skip then keeps `rest` either empty or at the start of a word, which Word,
 * Take and IsEmpty rely on. `rest` only views the line, so the line's text must outlive the
 * object.
 */
#include "lab/Arguments.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "engine/core/ParseNumber.h"
#include "lab/Failures.h"

namespace purrlark {
namespace {

constexpr std::string_view Blanks = " \t\r";

/// A comment starts at a '#' that begins a word outside quotes.
std::string_view WithoutComment(std::string_view line) {
    bool isQuoted = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
        // Passes over the escaped character, so that \" does not toggle the quotes.
        if (line[at] == '\\') {
            ++at;
        } else if (line[at] == '"') {
            isQuoted = !isQuoted;
        } else if (line[at] == '#' && !isQuoted && (at == 0 || Blanks.find(line[at - 1]) != Blanks.npos)) {
            return line.substr(0, at);
        }
    }
    return line;
}

template <class Value>
Value Parse(const std::string& word, std::string_view kind) {
    const auto value = ParseNumber<Value>(word);
    if (!value || !std::isfinite(*value)) {
        throw CommandFailure(fmt::format("\"{}\" is not {}", word, kind));
    }
    return *value;
}

} // namespace

Arguments::Arguments(std::string_view line) : rest(WithoutComment(line)) {
    // In a blank line npos + 1 wraps to 0, which leaves nothing.
    rest = rest.substr(0, rest.find_last_not_of(Blanks) + 1);
    Skip(0);
}

void Arguments::Skip(std::size_t count) {
    rest.remove_prefix(std::min(rest.find_first_not_of(Blanks, count), rest.size()));
}

bool Arguments::Take(std::string_view words) {
    // Works on a copy, so that a partial match takes nothing: "until text" fails on "until scene
    // Map" and leaves it whole.
    Arguments ahead = *this;
    for (Arguments wanted(words); !wanted.IsEmpty();) {
        if (ahead.IsEmpty() || ahead.Word() != wanted.Word()) {
            return false;
        }
    }
    *this = ahead;
    return true;
}

std::string Arguments::Word() {
    if (IsEmpty()) {
        throw CommandFailure("an argument is missing");
    }
    std::string word(rest.substr(0, rest.find_first_of(Blanks)));
    Skip(word.size());
    return word;
}

int Arguments::Integer() {
    return Parse<int>(Word(), "a whole number");
}

double Arguments::Number() {
    return Parse<double>(Word(), "a number");
}

Vec2 Arguments::Point() {
    // Braces evaluate from left to right, so the numbers are read in the order written.
    return {static_cast<float>(Number()), static_cast<float>(Number())};
}

std::string Arguments::Rest() {
    if (IsEmpty()) {
        throw CommandFailure("an argument is missing");
    }
    return std::string(std::exchange(rest, {}));
}

} // namespace purrlark
