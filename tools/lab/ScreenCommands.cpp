/*
 * Builds the table of script commands that work the screen, each a name paired with a function
 * that reads its arguments from the line and passes them to the Driver. The script runner launches
 * the game first, because none of these is marked as a preparation, and fails the line if words
 * are left once the function returns. A function must therefore read its whole argument, in the
 * order in which it stands on the line.
 */
#include <fmt/core.h>

#include "interface/panels/PanelControler.h"
#include "lab/ScreenReader.h"
#include "lab/Script.h"

namespace purrlark {
namespace {

void Wait(Driver& driver, Arguments& line) {
    const double seconds = line.Number();
    if (seconds < 0) {
        throw CommandFailure("time does not run backwards");
    }
    driver.Wait(seconds);
}

void UntilText(Driver& driver, Arguments& line) {
    const std::string words = line.Rest();
    // Finds the words anywhere inside one text, with case counting, so a phrase split over two
    // text objects is not found.
    const auto holdsWords = [&](const std::string& text) { return text.find(words) != std::string::npos; };
    driver.Until([&] { return std::ranges::any_of(VisibleTexts(), holdsWords); },
                 fmt::format("the text \"{}\"", words));
}

void UntilNoPanels(Driver& driver, Arguments&) {
    // Stricter than OpenPanels() being empty: a panel that is shown but no longer open still holds
    // this up.
    driver.Until([] { return PanelControler::Shown().empty(); }, "all panels to close");
}

void Hold(Driver& driver, Arguments& line) {
    const std::string name = line.Word();
    driver.Press(name, line.Number());
}

void Click(Driver& driver, Arguments& line) {
    const std::string name = line.Rest();
    driver.UntilButton(name);
    driver.Press(name);
}

void Drag(Driver& driver, Arguments& line) {
    // Read in a statement of its own, since C++ leaves the order of arguments within one call open
    // and the two ends could swap.
    const Vec2 from = line.Point();
    driver.Drag(from, line.Point());
}

void Wheel(Driver& driver, Arguments& line) {
    const Vec2 point = line.Point();
    driver.Wheel(point, static_cast<float>(line.Number()));
}

} // namespace

Commands ScreenCommands() {
    return {
        {"wait", Wait},
        {"until scene", [](Driver& driver, Arguments& line) { driver.UntilScene(line.Rest()); }},
        {"until button", [](Driver& driver, Arguments& line) { driver.UntilButton(line.Rest()); }},
        {"until panel", [](Driver& driver, Arguments& line) { driver.UntilPanel(line.Rest()); }},
        {"until no panels", UntilNoPanels},
        {"until text", UntilText},
        {"press", [](Driver& driver, Arguments& line) { driver.Press(line.Rest()); }},
        {"click", Click},
        {"hold", Hold},
        {"reveal", [](Driver& driver, Arguments& line) { driver.Reveal(line.Rest()); }},
        {"touch", [](Driver& driver, Arguments& line) { driver.Touch(line.Point()); }},
        {"drag", Drag},
        {"wheel", Wheel},
        {"type", [](Driver& driver, Arguments& line) { driver.Type(line.Rest()); }},
        {"back", [](Driver& driver, Arguments&) { driver.Back(); }},
        {"minimise", [](Driver& driver, Arguments&) { driver.Minimise(); }},
        {"restore", [](Driver& driver, Arguments&) { driver.Restore(); }},
        {"clock", [](Driver& driver, Arguments& line) { driver.MoveClock(line.Number()); }},
        {"shot", [](Driver& driver, Arguments& line) { driver.Game().Screenshot(line.Rest()); }},
    };
}

} // namespace purrlark
