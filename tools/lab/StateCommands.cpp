/*
 * Lets a script print the game's state or check claims about it. A claim is a JSON pointer and a
 * value, compared with a GameState taken anew at each look; expect, contains and lacks judge at
 * once, while "until state" waits for the claim to hold.
 */
#include <fmt/core.h>

#include <iostream>

#include "lab/Script.h"
#include "lab/State.h"

namespace purrlark {
namespace {

/// Unlike the game's documents, these are equal whatever the order of their keys.
using Value = nlohmann::json;

/// "POINTER JSON".
struct Claim {
    explicit Claim(Arguments& line) : pointer(line.Word()), value(ParseJson(line.Rest(), "the value")) {}

    std::optional<Value> Find() const {
        const Value state = GameState();
        return state.contains(pointer) ? std::optional(state.at(pointer)) : std::nullopt;
    }

    Value Actual() const {
        const auto found = Find();
        if (!found) {
            throw CommandFailure(fmt::format("the state has no {}", pointer.to_string()));
        }
        return *found;
    }

    [[noreturn]] void Fail(std::string_view relation) const {
        // Gives a message such as "/stock/lives is 3, not 5".
        throw CommandFailure(fmt::format("{} is {}, {} {}", pointer.to_string(), DumpJson(Actual(), JsonStyle::Compact),
                                         relation, value.dump()));
    }

    bool IsListed() const {
        const Value list = Actual();
        if (!list.is_array()) {
            Fail("which is no list to look in for");
        }
        // Elements are compared whole, so "Play" does not match "PlayAgain". A missing place has
        // already thrown, for lacks as well as contains.
        return std::find(list.begin(), list.end(), value) != list.end();
    }

    // Declared before the value because members are initialised in this order, and the pointer
    // must come off the line first: "/stock/lives 5" gives /stock/lives, then 5.
    Value::json_pointer pointer;
    Value value;
};

void Expect(Driver&, Arguments& line) {
    if (const Claim claim(line); claim.Actual() != claim.value) {
        claim.Fail("not");
    }
}

void Contains(Driver&, Arguments& line) {
    if (const Claim claim(line); !claim.IsListed()) {
        claim.Fail("without");
    }
}

void Lacks(Driver&, Arguments& line) {
    if (const Claim claim(line); claim.IsListed()) {
        claim.Fail("which holds");
    }
}

void UntilState(Driver& driver, Arguments& line) {
    const Claim claim(line);
    const auto holds = [&] {
        // A place that does not exist yet counts as not holding, where Expect would fail at once.
        const auto found = claim.Find();
        return found && *found == claim.value;
    };
    driver.Until(holds, fmt::format("{} to be {}", claim.pointer.to_string(), claim.value.dump()));
}

void PrintState(Driver&, Arguments&) {
    std::cout << DumpJson(GameState(), JsonStyle::Compact) << std::endl;
}

} // namespace

Commands StateCommands() {
    return {
        {"expect", Expect},          {"contains", Contains}, {"lacks", Lacks},
        {"until state", UntilState}, {"state", PrintState},
    };
}

} // namespace purrlark
