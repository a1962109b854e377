/*
 * Builds switches for sound and music in two looks, a round button and a card. Both end in
 * MakeSwitch, which adds a FlagButton holding the settings key, the analytics event and the two
 * pictures, and lets a click call ChangeState.
 */
#include "scenes/panels/Switches.h"

#include "interface/settings/FlagButton.h"
#include "interface/sound/SoundSystem.h"
#include "scenes/kit/Panel.h"

namespace purrlark {
namespace {

std::string WordFor(Switch which) {
    return which == Switch::Sound ? "sound" : "music";
}

// The prefix must have both an "_on" and an "_off" sprite. A round sound switch uses
// "icons/sound_on" and "icons/sound_off", while cards use the "ui/toggle" pair for either setting,
// as their own icon stays "_on".
void MakeSwitch(Button& button, Switch which, const std::string& spritePrefix) {
    auto& flag = button.object().Add<FlagButton>();
    flag.PrefsName = which == Switch::Sound ? SoundSystem::SoundOnKey : SoundSystem::MusicOnKey;
    flag.eventType = which == Switch::Sound ? AnalyticsEventType::SoundSwitch : AnalyticsEventType::MusicSwitch;
    flag.SpriteOn = Sprite(spritePrefix + "_on");
    flag.SpriteOff = Sprite(spritePrefix + "_off");
    button.onClick.Wire(flag, &FlagButton::ChangeState);
}

} // namespace

void AddRoundSwitch(Object& parent, std::string name, Switch which) {
    const std::string icon = "icons/" + WordFor(which);
    MakeSwitch(AddRoundButton(parent, std::move(name), icon + "_on", {}), which, icon);
}

void AddSwitchCard(Object& parent, std::string name, Switch which) {
    Object& card = AddPicture(parent, "ui/card", {}, {740, 150}).object();
    AddIcon(card, "icons/" + WordFor(which) + "_on", {-285, 5}, 90);
    AddLabel(card, "settings." + WordFor(which), {-30, 5}, {360, 80},
             TextStyles::Title.Sized(50).Aligned(Align::Start));
    Button& button = AddBareButton(card, std::move(name), {250, 5}, {180, 120});
    AddSlot(button.object(), "Sprite", {}, {170, 94});
    MakeSwitch(button, which, "ui/toggle");
}

} // namespace purrlark
