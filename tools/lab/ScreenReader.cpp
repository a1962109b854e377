/*
 * Reads what the interface shows from the live objects, anew at each call: panels from
 * PanelControler, buttons from a TouchMap, and texts from the object tree. The button functions
 * share one filter over the map's targets and differ in what they accept; as the map lists the
 * bottom first, the topmost match is the last.
 */
#include "lab/ScreenReader.h"

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchMap.h"
#include "engine/ui/UiRect.h"
#include "interface/panels/PanelControler.h"

namespace purrlark {
namespace {

/// Bottom first.
template <class Predicate>
std::vector<Button*> Buttons(const TouchMap& map, Predicate accepts) {
    std::vector<Button*> buttons;
    for (TouchTarget* target : map.Targets()) {
        if (auto* button = dynamic_cast<Button*>(target); button != nullptr && accepts(*button)) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

bool IsPressable(const TouchMap& map, const Button& button) {
    // The map must give this very button at its centre. One covered only at an edge passes, and
    // one covered at its centre does not, however much of it shows.
    return button.IsUsable() && map.At(CentreOf(button)) == &button;
}

Button* Topmost(const std::vector<Button*>& buttons) {
    return buttons.empty() ? nullptr : buttons.back();
}

template <class Predicate>
std::vector<std::string> Texts(Predicate accepts) {
    std::vector<std::string> texts;
    for (Text* text : Object::Root().GetAllInChildren<Text>()) {
        if (text->IsLive() && !text->text.empty() && accepts(*text)) {
            texts.push_back(text->text);
        }
    }
    return texts;
}

} // namespace

std::vector<std::string> OpenPanels() {
    std::vector<std::string> names;
    for (const PanelControler* panel : PanelControler::Shown()) {
        if (panel->IsOpen()) {
            names.push_back(panel->object().name);
        }
    }
    return names;
}

bool IsPanelOpen(std::string_view name) {
    return std::ranges::count(OpenPanels(), name) > 0;
}

Button* PressableButton(std::string_view name) {
    const TouchMap map;
    return Topmost(
        Buttons(map, [&](const Button& button) { return button.object().name == name && IsPressable(map, button); }));
}

Button* ActiveButton(std::string_view name) {
    return Topmost(Buttons(TouchMap(), [name](const Button& button) { return button.object().name == name; }));
}

std::vector<std::string> PressableButtons() {
    const TouchMap map;
    std::vector<std::string> names;
    for (const Button* button : Buttons(map, [&](const Button& each) { return IsPressable(map, each); })) {
        // Several buttons may share a name, which is listed once, where the lowest of them stands:
        // Close, Play, Close gives Close, Play.
        if (std::ranges::count(names, button->object().name) == 0) {
            names.push_back(button->object().name);
        }
    }
    return names;
}

// Goes through the conditions of PressableButton in turn, so it is meant for a name for which that
// gave null; a pressable button would be found to cover itself.
std::string WhyNotPressable(std::string_view name) {
    const Button* button = ActiveButton(name);
    if (button == nullptr) {
        return "is absent";
    }
    if (!button->IsUsable()) {
        return "is not interactable";
    }
    const TouchTarget* cover = TouchMap().At(CentreOf(*button));
    // No target at all at the centre, not even the button, means that it lies out of view.
    return cover != nullptr ? fmt::format("is covered by \"{}\"", cover->object().name) : "is out of view";
}

Vec2 CentreOf(const Button& button) {
    return UiRect::Of(button.object()).WorldArea().Centre();
}

std::vector<std::string> VisibleTexts() {
    return Texts([](const Text&) { return true; });
}

std::vector<std::string> ClippedTexts() {
    return Texts([](Text& text) { return !text.Fits(); });
}

std::string Summary() {
    return fmt::format("scene {}, panels [{}], buttons [{}]", Scenes::CurrentName(), fmt::join(OpenPanels(), ", "),
                       fmt::join(PressableButtons(), ", "));
}

} // namespace purrlark
