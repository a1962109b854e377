/*
 * Builds the tutor cat's dialogue and ties it to its panel component. SetUpTutorCats loads the
 * settings, creates a canvas under the service and fills in the references that TutorCatPanel
 * works with, BuildAddition among them. When the panel raises onPageShown, the callback registered
 * here picks the frame's height by whether the addition place has children and restarts the
 * speaker, so that place has to be filled before the event is raised.
 */
#include "scenes/tutorial/TutorialScreens.h"

#include "data/localization/LocalizedText.h"
#include "engine/animation/Animator.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "features/tutor/TutorCatPanel.h"
#include "features/tutor/TutorCatSystem.h"
#include "scenes/kit/Panel.h"

namespace purrlark {
namespace {

constexpr float FrameWidth = 980;
constexpr float PlainHeight = 610;
constexpr float AdditionHeight = 250;
constexpr float FrameBottom = -720;

/// The speaker talks as each page comes up, and then only blinks.
AnimatorController SpeakerClips(const TutorCatPanel& dialogue) {
    // The portrait is asked for again on each call, so a running clip picks up a change of
    // speaker. The clips hold a reference to the panel, which has to outlive them. The condition
    // is a plain function pointer, so a lambda passed for it cannot capture anything.
    const auto face = [&dialogue](std::string suffix, bool (*showsAt)(float)) {
        return [&dialogue, suffix = std::move(suffix), showsAt](Object& cat, float t) {
            const Sprite portrait = dialogue.Portrait();
            cat.Get<Image>()->sprite = showsAt(t) ? Sprite(portrait.Name() + suffix) : portrait;
        };
    };
    // At t = 0.1 the fraction of t * 4 is 0.4, below 0.55, and the talking picture shows; at 0.2
    // it is 0.8 and the plain portrait returns. "Listen" loops and never leads back to "Talk",
    // hence the Restart for each page.
    return {Clip("Talk", 1.5f)
                .Squash({{0, 1}, {0.1f, 1.05f}, {0.25f, 1}})
                .Drive(face("_talk", [](float t) { return std::fmod(t * 4, 1.0f) < 0.55f; }))
                .Then("Listen"),
            Clip("Listen", 3).Drive(face("_blink", [](float t) { return t > 0.95f; })).Loop()};
}

void BuildAddition(Object& addition, const TutorCatElement& message) {
    constexpr float Side = 170;
    constexpr float Spacing = 200;
    // The well springs up with its first picture, so that it is never seen empty.
    constexpr float FirstDelay = 0.25f;
    if (message.HasGift()) {
        AddRays(addition, {}, 460);
        AddSparkles(addition, {}, {560, 220});
    } else {
        // Three pictures give a well 660 wide: 200 for each and 60 to spare.
        const float width = Spacing * static_cast<float>(message.additionPrefab.size()) + 60;
        PopIn(AddPicture(addition, "ui/well", {}, {width, 220}).object(), FirstDelay);
    }

    const DailyReward& gift = message.reward;
    const bool isCard = gift.rewardType == RewardType::SuperCatCard;
    // Centres the row on the place: three pictures stand at -200, 0 and 200, with delays of 0.25,
    // 0.37 and 0.49.
    float x = -Spacing * static_cast<float>(message.additionPrefab.size() - 1) / 2;
    for (float delay = FirstDelay; const Sprite& sprite : message.additionPrefab) {
        Object& picture = AddIcon(addition, sprite.Name(), {x, 0}, isCard ? AdditionHeight : Side).object();
        // The count is a child of the picture, so it pops and bobs along with it.
        if (gift.count > 1) {
            AddText(picture, "Count", fmt::format("×{}", gift.count), {60, -64}, {150, 70}, TextStyles::Number);
        }
        PopIn(picture, delay);
        Bob(picture, 6);
        x += Spacing;
        delay += 0.12f;
    }
}

Object& Hang(Object& object, Vec2 anchor, Vec2 offset) {
    UiRect::Of(object).Anchor(anchor, offset);
    return object;
}

} // namespace

void SetUpTutorCats(TutorCatSystem& tutors) {
    tutors.settings = LoadSettings<TutorCatSettings>("TutorCatSettings");
    Object& canvas = Canvas::Create("TutorCats", CanvasOrder::AbovePanels, &tutors.object());
    const Panel panel = AddBarePanel(canvas, "TutorCatPanel", Palette::Dusk.WithAlpha(0.55f));
    auto& dialogue = panel.root.Add<TutorCatPanel>();
    tutors.panel = dialogue;

    // The frame grows upwards for a message with pictures, and lifts the speaker with it.
    Object& stage = AddBox(panel.body, "Stage", {0, FrameBottom}, {FrameWidth, PlainHeight});
    UiRect::Of(stage).SetPivot(UiRect::Bottom);
    Hang(AddIcon(stage, "ui/glow", {}, 900).object(), UiRect::Top, {-150, 250}).Get<Image>()->color =
        Palette::Gold.WithAlpha(0.55f);
    dialogue.catImage = AddSlot(stage, "Speaker", {}, {598, 644});
    auto& speaker = Hang(dialogue.catImage->object(), UiRect::Top, {-150, 260})
                        .Add<Animator>(SpeakerClips(dialogue), Animator::Timing::Real);
    UiRect::Of(AddPicture(stage, "ui/panel").object()).Stretch();

    Text& title = AddRibbon(stage, "", {}, 760, Ribbon::Purple);
    // The ribbon is the title's parent; hanging the title itself would leave the ribbon behind.
    Hang(*title.object().Parent(), UiRect::Top, {0, -24});
    dialogue.titleTextes = {title.object().Get<LocalizedText>()};
    Object& words = AddText(stage, "TutorText", "", {}, {840, 330}, TextStyles::Body.Sized(46)).object();
    dialogue.tutorText = Hang(words, UiRect::Top, {0, -280}).Add<LocalizedText>();
    dialogue.placeToAdditionPrefab = Hang(AddBox(stage, "AdditionPlace"), UiRect::Bottom, {0, 270});
    dialogue.buildAddition = BuildAddition;

    // Both buttons take the same spot, so no more than one of them should be active at a time.
    dialogue.nextButton = AddButton(stage, "TutorNext", "common.next", {0, 50}, Tone::Blue);
    dialogue.okButton = AddButton(stage, "TutorOk", "tutorial.ok", {0, 50});
    Pulse(dialogue.okButton->object());
    Closes(*dialogue.okButton, panel.root);

    dialogue.onPageShown.Add(&dialogue, [&dialogue, &stage, &speaker] {
        const bool hasAddition = !dialogue.placeToAdditionPrefab->Children().empty();
        // 610 without pictures, 860 with them. Words hang from the top, pictures and buttons from
        // the bottom, so the extra 250 opens up between them.
        UiRect::Of(stage).SetSize({FrameWidth, PlainHeight + (hasAddition ? AdditionHeight : 0)});
        speaker.Restart();
    });
}

} // namespace purrlark
