/*
 * Builds the ship scene from sprite layers set moving by clips. BuildShipIntro adds them from back
 * to front: sky, island, far sea, ship, middle sea, fish, near sea. That order sets the ship and
 * the fish between the waves, so a new layer has to be added at its depth. Animate adds a new
 * Animator at each call, which lets one object run several clips at once.
 */
#include "scenes/story/ShipIntro.h"

#include "engine/animation/Animator.h"
#include "interface/story/ShipScene.h"
#include "interface/story/Train.h"
#include "scenes/kit/Panel.h"
#include "services/sessions/SetScreenName.h"

namespace purrlark {
namespace {

Object& AddLayer(Object& parent, const std::string& picture, Vec2 position = {}) {
    Object& layer = parent.AddChild(picture, position);
    layer.Add<SpriteRenderer>(Sprite("ship/" + picture));
    return layer;
}

void Animate(Object& object, const Clip& clip) {
    object.Add<Animator>(AnimatorController{clip});
}

// The keys end where they begin, so a looped swing has no jump. A negative reach starts from the
// other side.
Clip::Keys Swing(float reach) {
    return {{0, -reach}, {0.5f, reach}, {1, -reach}};
}

Object& AddFlipBook(Object& parent, const std::string& name, Vec2 position, float seconds) {
    Object& figure = AddLayer(parent, name + "_0", position);
    Animate(figure, Clip("Idle", seconds).Frames({"ship/" + name + "_0", "ship/" + name + "_1"}).Loop());
    return figure;
}

void AddSea(Object& stage, const std::string& picture, float y, float sway, float seconds) {
    // The rise is a twelfth of the sway: 10 for a sway of 120. The middle sea is given a negative
    // sway, so it sets out against the other two.
    Animate(AddLayer(stage, picture, {0, y}), Clip("Swell", seconds).MoveX(Swing(sway)).MoveY(Swing(sway / 12)).Loop());
}

void AddSky(Object& stage) {
    AddLayer(stage, "sky");
    const Vec2 clouds[]{{-300, 790}, {330, 560}, {-380, 360}};
    for (int i = 0; const Vec2 place : clouds) {
        Animate(AddLayer(stage, "cloud_" + std::to_string(i++), place),
                Clip("Drift", place.y / 20).MoveX(Swing(-130)).Loop());
    }
    Animate(AddFlipBook(stage, "gull", {-330, 600}, 0.5f), Clip("Soar", 7).MoveX(Swing(90)).MoveY(Swing(40)).Loop());
    Animate(AddFlipBook(stage, "gull", {360, 760}, 0.6f), Clip("Soar", 9).MoveX(Swing(-70)).MoveY(Swing(50)).Loop());
}

void AddShip(Object& stage) {
    Object& ship = AddLayer(stage, "ship", {0, 40});
    // The entrance runs once and moves X; the rocking loops and drives Y and the turn. As separate
    // clips on different properties they do not disturb each other.
    Animate(ship, Clip("SailIn", 3).MoveX(-900, 0, Ease::OutCubic));
    Animate(ship, Clip("Rock", 3.4f).MoveY(Swing(12)).Turn(Swing(2)).Loop());
    AddFlipBook(ship, "kitten", {-300, -200}, 0.8f);
    AddFlipBook(ship, "sailor", {-110, -240}, 1.2f);
    AddFlipBook(ship, "cook", {150, -240}, 1);
    // Added after the crew, so that it is drawn in front of them.
    AddLayer(ship, "hull");
}

void AddLeapingFish(Object& stage) {
    constexpr float LeapSeconds = 1.3f;
    Object& fish = AddLayer(stage, "fish");
    fish.SetActive(false);
    // Halfway, at 0.65 seconds, the fish is 170 to the left, 330 up and level.
    Animate(fish, Clip("Leap", LeapSeconds)
                      .MoveX(0, -340, Ease::Linear)
                      .MoveY({{0, 0}, {0.5f, 330, Ease::Out}, {1, 0, Ease::In}})
                      .Turn(-55, 55, Ease::Linear));
    auto& leaps = stage.AddChild("Leaps", {400, -760}).Add<Train>();
    leaps.train = fish;
    // Must equal the length of the clip above, hence the shared constant.
    leaps.animationLength = LeapSeconds;
    leaps.randomAddTimeMin = 0.8f;
    leaps.randomAddTimeMax = 2.5f;
}

} // namespace

void BuildShipIntro() {
    Object& stage = Canvas::Create("Ship", 0);
    stage.Add<SetScreenName>();
    stage.Add<ShipScene>();
    AddSky(stage);
    AddLayer(stage, "island", {300, -20});
    AddSea(stage, "sea_far", -560, 50, 9);
    AddShip(stage);
    AddSea(stage, "sea_mid", -680, -100, 6.2f);
    AddLeapingFish(stage);
    AddSea(stage, "sea_near", -790, 120, 5);
}

} // namespace purrlark
