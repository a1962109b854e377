/*
 * Builds buttons in layers: a bare clickable box with its click sound, then a picture on it, then
 * a coloured slab or disc with icon and words. Each step calls the one below, so a change to the
 * bare button reaches all the looks. Sizes of icons and text derive from the button's own size.
 * The remaining helpers take a finished button and add a lock or a panel to its click.
 */
#include "scenes/kit/Buttons.h"

#include <array>

#include "engine/core/Enum.h"
#include "interface/buttons/HideableButton.h"
#include "interface/panels/PanelControler.h"
#include "interface/sound/InterfaceSound.h"
#include "interface/sound/SoundSystemController.h"
#include "scenes/kit/Widgets.h"

namespace purrlark {
namespace {

/// The face of a button lies this far above its middle, over its thick lower edge.
constexpr float FaceLift = 7;
// Kept free at the left and right of the words.
constexpr float SideMargin = 42;

std::string ToneName(Tone tone) {
    constexpr std::array Names{"green", "orange", "blue", "red", "grey", "cream"};
    // The names follow the order of Tone, so a new tone needs its name at the same place. An index
    // beyond the array throws.
    return Names.at(ToIndex(tone));
}

Button& AddSlab(Object& parent, std::string name, Vec2 position, Vec2 size, Tone tone) {
    Button& button = AddPictureButton(parent, std::move(name), "ui/button_" + ToneName(tone), position, size);
    auto& image = *button.object().Get<Image>();
    // A slab lower than its picture has its borders shrunk to match, while a taller one keeps them
    // at their drawn size.
    image.borderScale = std::min(1.0f, size.y / image.sprite.Size().y);
    return button;
}

TextStyle LabelFor(Vec2 buttonSize) {
    // A height of 150 gives 58.5, and from about 170 upwards the limit of 66 applies.
    return TextStyles::Label.Sized(std::min(buttonSize.y * 0.39f, 66.0f));
}

} // namespace

Button& AddBareButton(Object& parent, std::string name, Vec2 position, Vec2 size) {
    auto& button = AddBox(parent, std::move(name), position, size).Add<Button>();
    // The sound component sits on the button's own object, so the two share one lifetime.
    button.onClick.Wire(button.object().Add<SoundSystemController>(), &SoundSystemController::ButtonClickSound);
    return button;
}

Button& AddPictureButton(Object& parent, std::string name, std::string_view sprite, Vec2 position, Vec2 size) {
    Button& button = AddBareButton(parent, std::move(name), position, size);
    button.object().Add<Image>(Sprite(sprite));
    return button;
}

Button& AddButton(Object& parent, std::string name, std::string key, Vec2 position, Tone tone, Vec2 size,
                  std::string_view icon) {
    Button& button = AddSlab(parent, std::move(name), position, size, tone);
    const float iconSide = icon.empty() ? 0 : size.y * 0.58f;
    if (!icon.empty()) {
        // At 500 x 150 the icon is 87 wide and begins 33.6 from the left edge.
        AddIcon(button.object(), icon, {(iconSide - size.x) / 2 + SideMargin * 0.8f, FaceLift}, iconSide);
    }
    // The words move right by half the icon and get what width remains: at 500 x 150 that is 329
    // with an icon, and 416, centred, without.
    AddLabel(button.object(), std::move(key), {iconSide / 2, FaceLift},
             {size.x - SideMargin * 2 - iconSide, size.y * 0.6f}, LabelFor(size));
    return button;
}

Button& AddRoundButton(Object& parent, std::string name, std::string_view icon, Vec2 position, Tone tone,
                       float diameter) {
    Button& button =
        AddPictureButton(parent, std::move(name), "ui/round_" + ToneName(tone), position, {diameter, diameter});
    AddIcon(button.object(), icon, {0, diameter * 0.03f}, diameter * 0.62f).object().name = "Sprite";
    return button;
}

Button& AddCloseButton(Object& parent, std::string name, Vec2 position) {
    return AddPictureButton(parent, std::move(name), "ui/close", position, {120, 120});
}

Button& AddPriceButton(Object& parent, std::string name, Vec2 position, Vec2 size, std::string key, Tone tone) {
    Button& button = AddSlab(parent, std::move(name), position, size, tone);
    const TextStyle style = LabelFor(size);
    const float iconSide = size.y * 0.62f;
    const Vec2 costSize{style.size * 2.1f, size.y * 0.6f};

    Object& row = AddRow(button.object(), "Price", {0, FaceLift}, 6);
    if (!key.empty()) {
        // The 12 leaves room for the two gaps of 6 between three items. At 500 x 150 the words get
        // about 188, so a button with a key needs to be wide.
        AddLabel(row, std::move(key), {}, {size.x - SideMargin * 2 - iconSide - costSize.x - 12, costSize.y}, style);
    }
    AddIcon(row, "icons/goldfish", {}, iconSide);
    AddText(row, "TextCost", "0", {}, costSize, style);
    return button;
}

void AddLock(HideableButton& button, Vec2 position) {
    Object& owner = button.object();
    // The size is read once, here, so give the button its final size before locking it.
    Object& cover = AddBox(owner, owner.name + "Locked", {}, UiRect::Of(owner).Size());
    cover.SetActive(false);
    AddIcon(cover, "icons/lock", position, 88).object().tag = "IgnoringHide";
    // The cover is a plain Button rather than a bare one from above, so it plays the refusal
    // without the usual click sound.
    button.blockedButton = cover.Add<Button>();
    button.blockedButton->onClick.Wire([] { PlayInterfaceSound(Sound::NotAllow); });
}

void Opens(Button& button, Object& panel) {
    // The lambda keeps a Ref by value, since it runs at some later click when the caller's
    // reference is gone.
    button.onClick.Wire([target = Ref<Object>(panel)] { OpenPanel(*target); });
}

void Closes(Button& button, Object& panel) {
    button.onClick.Wire([target = Ref<Object>(panel)] { ClosePanel(*target); });
}

} // namespace purrlark
