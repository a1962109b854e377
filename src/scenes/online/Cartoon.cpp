/*
 * Builds the cartoon as one panel whose actors are all moved by a single clip. AddStage places the
 * sprites by name, and the Direct functions, AddHearts and AddSounds write tracks into the film
 * for those names, so a name has to match in both places. Times are thought of in seconds and
 * turned into shares of the length before they reach the clip. AddCartoon adds the timeline bar as
 * one more actor, and the animator last, once the film is complete.
 */
#include "engine/animation/Animator.h"
#include "interface/online/CartoonPlayer.h"
#include "interface/sound/InterfaceSound.h"
#include "scenes/kit/Panel.h"
#include "scenes/online/OnlineScreens.h"

// A kitten chases a ball of yarn into the fish's bowl, gets soaked, and is given the ball back.
namespace purrlark {
namespace {

constexpr float FloorY = -400;
constexpr Vec2 BowlPlace{300, -110};
constexpr Vec2 InBowl = BowlPlace + Vec2{0, 85};
constexpr Vec2 YarnOnFloor{0, FloorY + 62};

/// The film is written in seconds, and a clip in shares of its length.
Clip::Keys Timed(Clip::Keys keys) {
    for (Clip::Key& key : keys) {
        key.time /= CartoonPlayer::Length;
    }
    return keys;
}

Clip::Keys ShownBetween(float from, float to) {
    return Timed({{0, 0}, {from, 1, Ease::Step}, {to - 0.15f, 1}, {to, 0}});
}

// Each entry names the pose that lasts until its time, and the first one still ahead wins, so the
// times must rise. At exactly 3 seconds the crouch is over and the answer is pounce; from 8 on
// none is left and the kitten is happy.
std::string_view KittenPose(float seconds) {
    constexpr float StridesPerSecond = 8;
    // Two pictures alternate, eight a second: 4 seconds gives 32 and run_0, 4.125 gives 33 and
    // run_1.
    const std::string_view stride = ToInt(seconds * StridesPerSecond) % 2 == 0 ? "run_0" : "run_1";
    const std::pair<float, std::string_view> posesUntil[] = {{1.5f, "sit"},  {3, "crouch"}, {3.6f, "pounce"},
                                                             {4.8f, stride}, {5.8f, "wow"}, {8, "wet"}};
    const auto* pose = std::ranges::find_if(posesUntil, [=](const auto& entry) { return seconds < entry.first; });
    return pose != std::end(posesUntil) ? pose->second : "happy";
}

// These tracks share their turning points with KittenPose and must change along with it: the leap
// from 3 to 3.6 is the pounce, the start at 4.8 goes with wow, the shaking from 6.6 falls in wet,
// and the hop at 8 opens happy.
void DirectKitten(Clip& film) {
    film.On("Kitten")
        .Drive([](Object& kitten, float progress) {
            const std::string_view pose = KittenPose(progress * CartoonPlayer::Length);
            kitten.Get<SpriteRenderer>()->sprite = Sprite(fmt::format("cartoon/kitten_{}", pose));
        })
        .MoveX(Timed({{1.5f, -320}, {3, -345}, {3.6f, -170, Ease::Linear}, {4.8f, 20, Ease::Out}}))
        .MoveY(Timed({{3, 0},
                      {3.3f, 150, Ease::Out},
                      {3.6f, 0, Ease::In},
                      {4.8f, 0},
                      {5.05f, 70, Ease::Out},
                      {5.3f, 0, Ease::In},
                      {8, 0},
                      {8.25f, 60, Ease::Out},
                      {8.5f, 0, Ease::In}}))
        .Turn(Timed({{1.8f, 0},
                     {2, 3},
                     {2.2f, -3},
                     {2.4f, 3},
                     {2.6f, -3},
                     {2.8f, 0},
                     {6.6f, 0},
                     {6.7f, 6},
                     {6.8f, -6},
                     {6.9f, 6},
                     {7, -6},
                     {7.1f, 0},
                     {8.5f, 0},
                     {9, 4},
                     {9.5f, -4},
                     {10, 0}}))
        .Squash(Timed({{0, 1},
                       {0.7f, 1.03f},
                       {1.5f, 1},
                       {2.9f, 0.9f},
                       {3.1f, 1.08f},
                       {3.6f, 0.9f},
                       {3.8f, 1},
                       {5.7f, 1},
                       {5.85f, 0.88f},
                       {6.3f, 1, Ease::OutBack}}));
}

// The yarn rolls in, flies up at 3.5 and drops into the bowl at 4.8. At 7.2 it leaves again for x
// 20, where the kitten has stood since 4.8, and it vanishes at 8, just as the happy pose begins.
void DirectYarn(Clip& film) {
    // Keys are offsets from the actor's own place, so the way is a difference: {300, -25} less {0,
    // -338} gives {300, 313}.
    const Vec2 toBowl = InBowl - YarnOnFloor;
    film.On("Yarn")
        .MoveX(Timed({{0, 640},
                      {1.5f, -10, Ease::OutCubic},
                      {3.5f, -10},
                      {4.8f, toBowl.x, Ease::Linear},
                      {7.2f, toBowl.x},
                      {8, 20, Ease::Linear}}))
        .MoveY(Timed({{3.5f, 0},
                      {4.25f, 680, Ease::Out},
                      {4.8f, toBowl.y, Ease::In},
                      {6, toBowl.y + 14},
                      {7.2f, toBowl.y},
                      {7.55f, 600, Ease::Out},
                      {8, 40, Ease::In}}))
        .Turn(Timed({{0, 0},
                     {1.5f, 570, Ease::OutCubic},
                     {3.5f, 570},
                     {4.8f, 0, Ease::Linear},
                     {7.2f, 0},
                     {8, 360, Ease::Linear}}))
        .Fade(Timed({{0, 1}, {8, 0, Ease::Step}}));
}

// At 4.8 the yarn lands and throws the fish up; at 7.2 the fish falls back as the yarn leaves. The
// bowl is squashed both times, and two whole turns bring the fish back upright.
void DirectFish(Clip& film) {
    film.On("Fish")
        .MoveX(Timed({{0, -25}, {1.2f, 25}, {2.4f, -25}, {3.6f, 25}, {4.8f, 0}, {7.2f, 0}, {8.6f, -25}, {10, 25}}))
        .MoveY(Timed({{4.8f, 0}, {5.8f, 480, Ease::OutCubic}, {7.2f, 0, Ease::InCubic}}))
        .Turn(Timed({{4.8f, 0}, {7.2f, 720}}));
    film.On("Bowl").Squash(Timed({{4.8f, 1},
                                  {4.9f, 0.88f},
                                  {5.6f, 1, Ease::OutElastic},
                                  {7.2f, 1},
                                  {7.3f, 0.92f},
                                  {7.9f, 1, Ease::OutElastic}}));
    film.On("Splash").Scale(Timed({{4.8f, 0.2f}, {5.2f, 1.15f, Ease::OutBack}, {5.9f, 0.9f}}));
    // This still concerns the splash, the actor last named by On.
    film.Fade(ShownBetween(4.8f, 5.9f));
}

void AddSounds(Clip& film) {
    constexpr std::pair<float, Sound> Cues[] = {{1.2f, Sound::Mew},    {3, Sound::Swipe},
                                                {3.5f, Sound::Fall},   {4.8f, Sound::BubbleExplode},
                                                {5.9f, Sound::CatSad}, {7.2f, Sound::BubbleExplode},
                                                {8, Sound::CatJoy}};
    for (const auto& [seconds, sound] : Cues) {
        // The sound is copied into the function, because the loop variable refers to an array that
        // is gone once the film plays.
        film.At(seconds / CartoonPlayer::Length, [cue = sound](Object&) { PlayInterfaceSound(cue); });
    }
}

void AddActor(Object& stage, std::string name, std::string_view sprite, Vec2 position) {
    stage.AddChild(std::move(name), position).Add<SpriteRenderer>(Sprite(sprite));
}

void AddHearts(Object& stage, Clip& film) {
    constexpr float Places[] = {-150, 170, 10};
    for (int i = 0; i < std::ssize(Places); ++i) {
        const std::string name = fmt::format("Heart{}", i);
        // The hearts start at 8.1, 8.4 and 8.7 seconds, and a scale of 0 hides each until then.
        const float start = 8.1f + 0.3f * static_cast<float>(i);
        AddActor(stage, name, "cartoon/heart", {Places[i], -20});
        film.On(name)
            .MoveY(Timed({{start, 0}, {CartoonPlayer::Length, 260, Ease::Out}}))
            .Scale(Timed({{start, 0}, {start + 0.4f, 1, Ease::OutBack}}));
    }
}

void AddStage(Object& body, Clip& film) {
    Object& stage = AddPicture(body, "cartoon/room", {0, 60}).object();
    stage.Add<RectClip>();
    AddActor(stage, "Splash", "cartoon/splash", BowlPlace + Vec2{0, 185});
    AddActor(stage, "Bowl", "cartoon/bowl", BowlPlace);
    AddActor(stage, "Fish", "cartoon/fish", InBowl);
    AddActor(stage, "Kitten", "cartoon/kitten_sit", {0, FloorY});
    AddActor(stage, "Yarn", "cartoon/yarn", YarnOnFloor);
    AddHearts(stage, film);
    DirectKitten(film);
    DirectYarn(film);
    DirectFish(film);
    AddSounds(film);
}

} // namespace

Object& AddCartoon(Object& canvas) {
    const Panel panel = AddBarePanel(canvas, "Cartoon", Palette::Dusk.WithAlpha(1));
    Clip film("Film", CartoonPlayer::Length);
    AddStage(panel.body, film);
    AddRibbon(panel.body, "video.title", {0, 700}, 960, Ribbon::Purple);

    // Renamed because the film finds the bar by the name Elapsed.
    AddProgressBar(panel.body, "Timeline", {-20, -570}, {860, 60}).object().name = "Elapsed";
    film.On("Elapsed").Drive([](Object& bar, float progress) { bar.Get<Image>()->fillAmount = progress; });
    Pulse(AddIcon(panel.body, "icons/gift", {420, -562}, 130).object());
    AddLabel(panel.body, "video.hint", {0, -675}, {1000, 70}, TextStyles::Caption.Sized(40));
    AddButton(panel.body, "SkipVideo", "video.skip", {0, -820}, Tone::Orange, {460, 126}, "icons/skip")
        .onClick.Wire(panel.root.Add<CartoonPlayer>(), &CartoonPlayer::Skip);

    panel.body.Add<Animator>(AnimatorController{film}, Animator::Timing::Real);
    return panel.root;
}

} // namespace purrlark
