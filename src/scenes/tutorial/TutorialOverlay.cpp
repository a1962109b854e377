/*
 * Builds the screen of the interactive tutorial and hands its parts to InteractiveTutorialSystem,
 * which drives them. The board shade gets a canvas of its own; the window, the blockers, the
 * speech bubble and the hand share the overlay canvas. The shade, the window, the blockers, the
 * speech and the OK button start inactive and wait to be switched on. The system's screenSize must
 * be set before the setup runs, because the window and the blockers take their sizes from it.
 */
#include "scenes/tutorial/TutorialScreens.h"

#include "data/localization/LocalizedText.h"
#include "engine/animation/Animator.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Canvas.h"
#include "features/tutorial/InteractiveTutorialSystem.h"
#include "interface/effects/HandEffect.h"
#include "interface/panels/PanelControler.h"
#include "scenes/effects/Guides.h"
#include "scenes/kit/Panel.h"

namespace purrlark {
namespace {

constexpr Color Shade = Palette::Dusk.WithAlpha(0.62f);

// One controller, made on the first call, serves each object that fades in.
void FadeIn(Object& object) {
    static const AnimatorController clips{Clip("Appear", 0.25f).Fade(0, 1)};
    object.Add<Animator>(clips, Animator::Timing::Real);
}

/// Over the score and the boosters, and under flying food.
Object& AddBoardShade(Object& service) {
    // A separate canvas, because its order lies just above the HUD while the rest of the tutorial
    // is drawn at the order of the overlay.
    Object& canvas = Canvas::Create("TutorialBoardShade", CanvasOrder::Hud + 50, &service);
    canvas.SetActive(false);
    auto& shade = canvas.Add<Image>(Sprite("ui/white"));
    shade.preservesAspect = false;
    shade.color = Shade;
    shade.isCutByMasks = true;
    FadeIn(canvas);
    return canvas;
}

/// Four sheets, laid round the window like a pinwheel, darken the screen whatever its size and place.
void AddWindow(Object& overlay, InteractiveTutorialSystem& tutorial) {
    Object& mask = AddBox(overlay, "InvertMask");
    mask.SetActive(false);
    FadeIn(mask);
    Image& window = AddSlot(mask, "Window", {}, {});
    window.preservesAspect = false;
    window.color = Shade;

    constexpr std::array<Vec2, 4> Corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    for (std::size_t i = 0; i < Corners.size(); ++i) {
        // The sheets are children of the window and follow it when it is moved or resized. Twice
        // the screen size lets them reach past the screen's edges wherever on the screen the
        // window stands.
        Image& sheet = AddIcon(window.object(), "ui/white", {}, 2 * tutorial.screenSize);
        sheet.color = Shade;
        UiRect& rect = UiRect::Of(sheet.object());
        // Each sheet is pinned by the next corner round. For i = 0 its lower right corner (1, 0)
        // sits on the window's lower left (0, 0), so it spreads left and up; for i = 1 its upper
        // right corner sits on the window's lower right, so it spreads left and down. No two
        // sheets overlap, which would show as a darker patch.
        rect.SetPivot(Corners[(i + 1) % Corners.size()]);
        rect.Anchor(Corners[i]);
    }

    // A rim that breathes draws the eye, also where there is no hand.
    static const AnimatorController breathing{Clip("Breathe", 1.1f).Scale({{0, 1}, {0.5f, 1.04f}, {1, 1}}).Loop()};
    Image& rim = AddSlot(window.object(), "Rim", {}, {});
    rim.preservesAspect = false;
    UiRect::Of(rim.object()).Stretch();
    rim.object().Add<Animator>(breathing, Animator::Timing::Real);
    // The rim's picture is named after the window's, with "_rim" added, and is empty when the
    // window has none. This clip captures the window, so its controller is made anew here, unlike
    // the static one for breathing.
    const Clip matching = Clip("Match", 1).Drive([&window](Object& object, float) {
        object.Get<Image>()->sprite = window.sprite ? Sprite(window.sprite.Name() + "_rim") : Sprite();
    });
    rim.object().Add<Animator>(AnimatorController{matching}, Animator::Timing::Real);

    tutorial.invertMask = mask;
    tutorial.invertMaskWindow = UiRect::Of(window.object());
    tutorial.invertMaskWindowImage = window;
}

void AddBlockers(Object& overlay, InteractiveTutorialSystem& tutorial) {
    Object& square = AddBox(overlay, "BlockingWindows", {}, {tutorial.screenSize, tutorial.screenSize});
    square.SetActive(false);
    // Pivot and anchor are the same edge, so a blocker given a size grows inwards from that side
    // of the square. They start without one, and the system sets it through the four references.
    const auto add = [&square](Vec2 edge) -> UiRect& {
        Object& blocker = AddBox(square, "TutorialBlocker");
        blocker.Add<TouchTarget>();
        UiRect& rect = UiRect::Of(blocker);
        rect.SetPivot(edge);
        rect.Anchor(edge);
        return rect;
    };
    tutorial.blockingWindows = square;
    tutorial.blockLeft = add(UiRect::Left);
    tutorial.blockRight = add(UiRect::Right);
    tutorial.blockUp = add(UiRect::Top);
    tutorial.blockDown = add(UiRect::Bottom);
}

/// At the top it covers the guests and leaves the score and the board; at the bottom it clears the boosters.
void AddBubble(Object& overlay, InteractiveTutorialSystem& tutorial) {
    // The room bounds the bubble's travel: a panel 380 high in a room 1480 high can shift by 550
    // up or down from the middle and still fit.
    Object& room = AddBox(overlay, "TextRoom", {0, 20}, {1080, 1480});
    Object& panel = AddBox(room, "TutorPanel", {}, {1040, 380});
    // The panel is what the system positions, while the leaving animation fades and scales these
    // contents, so the two do not disturb each other.
    Object& contents = AddBox(panel, "Contents");
    UiRect::Of(contents).Anchor(UiRect::Centre, {0, 30});
    contents.Add<TouchGroup>();
    // "Idle" comes first and does nothing, so the bubble stays as it is until "Leave" is asked
    // for.
    static const AnimatorController leaving{
        Clip("Idle"), Clip("Leave", PanelControler::DisappearSeconds).Fade({{0.2f, 1}, {0.8f, 0}}).Scale(1, 0.85f)};
    contents.Add<Animator>(leaving, Animator::Timing::Real);

    Object& speech = AddBox(contents, "Speech");
    speech.SetActive(false);
    PopIn(speech);
    AddPicture(speech, "ui/panel", {50, 0}, {920, 290}).borderScale = 0.7f;
    Object& cook = AddPicture(speech, "supercats/super_cat_purrlark", {-366, 22}, {299, 322}).object();
    // Six frames in 1.3 seconds, about 0.22 each. The last is the plain picture, so the cat does
    // not end in the middle of a word.
    const Clip talk = Clip("Talk", 1.3f)
                          .Frames({"supercats/super_cat_purrlark_talk", "supercats/super_cat_purrlark",
                                   "supercats/super_cat_purrlark_talk", "supercats/super_cat_purrlark",
                                   "supercats/super_cat_purrlark_talk", "supercats/super_cat_purrlark"});
    cook.Add<Animator>(AnimatorController{talk}, Animator::Timing::Real);
    Bob(cook, 5);
    Text& words = AddText(speech, "TutorialText", "", {130, 16}, {660, 190}, TextStyles::Body.Sized(42));

    // A child of the contents and not of the speech, so it can be shown or hidden apart from the
    // text and still leaves with the bubble.
    Button& ok = AddButton(contents, "TutorialOk", "tutorial.ok", {300, -156}, Tone::Green, SmallButtonSize);
    ok.object().SetActive(false);
    PopIn(ok.object(), 0.15f);
    Pulse(ok.object());

    tutorial.bubble = contents;
    tutorial.tutorPanel = UiRect::Of(panel);
    tutorial.tutorialTextObject = speech;
    tutorial.tutorialText = words.object().Add<LocalizedText>();
    tutorial.okButton = ok;
}

} // namespace

void SetUpInteractiveTutorial(InteractiveTutorialSystem& tutorial) {
    tutorial.settings = LoadSettings<InteractiveTutorialSettings>("InteractiveTutorialSettings");
    tutorial.markMaskObject = AddBoardShade(tutorial.object());

    Object& overlay = Canvas::Create("TutorialOverlay", CanvasOrder::Tutorial, &tutorial.object());
    overlay.Add<TouchGroup>();
    tutorial.overlay = overlay;
    AddWindow(overlay, tutorial);
    AddBlockers(overlay, tutorial);
    AddBubble(overlay, tutorial);
    tutorial.handEffect = AddHand(overlay);
}

} // namespace purrlark
