/*
 * Builds the cats behind the bar table, their order bubbles and the plates before them. BuildCat
 * makes the shared structure, and the public builders vary its scale or combine several cats into
 * a group. The parts animated by CatClips are found by name, and the clips' drivers reach the
 * Visitor on the cat to change its face. Positions are written in design pixels and divided by
 * Camera::PixelsPerUnit when the objects are created.
 */
#include "scenes/level/VisitorTemplates.h"

#include "data/WaitInstructions.h"
#include "data/sprites/SpritesManager.h"
#include "data/types/SimpleMarkType.h"
#include "engine/animation/Animator.h"
#include "engine/core/Enum.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "gameplay/bar/BirthdayVisitor.h"
#include "gameplay/bar/Plate.h"
#include "scenes/kit/Styles.h"

namespace purrlark {
namespace {

// The orders sandwich the table, which is at 60: cats at 54 are behind it, while paws at 66 and
// plates at 72 lie on it. The order bubbles, at 90, are in front of them all.
constexpr int CatOrder = BarTableOrder - 6;
constexpr int PawsOrder = BarTableOrder + 6;
constexpr int PlateOrder = BarTableOrder + 12;

/// Deep enough to hide the tallest hat behind the table.
constexpr float HiddenDepth = -390;
constexpr float SeatSpacing = 300;

Object& AddSprite(Object& parent, std::string name, Vec2 pixels, Sprite sprite, int order) {
    Object& picture = parent.AddChild(std::move(name), pixels / Camera::PixelsPerUnit);
    picture.Add<SpriteRenderer>(sprite, order);
    return picture;
}

using Face = Sprite VisitorSpritesPackage::*;

/// Picks the cat's face from a clip's progress.
Clip::Driver Faces(Face (*faceAt)(float progress)) {
    // A Face is a pointer to a member, not a picture, so one shared clip shows each cat its own
    // sprites. The animated object must have a Visitor.
    return [faceAt](Object& cat, float progress) {
        Visitor& visitor = *cat.Get<Visitor>();
        visitor.ShowFace(visitor.sprites.*faceAt(progress));
    };
}

Face Blinking(float progress) {
    // Two blinks of unequal length at uneven distances look less mechanical. In the 4.4 seconds of
    // Idle the eyes are shut from about 1.85 to 2.0 and from about 4.09 to 4.22.
    const bool isShut = (progress > 0.42f && progress < 0.455f) || (progress > 0.93f && progress < 0.96f);
    return isShut ? &VisitorSpritesPackage::spriteBlink : &VisitorSpritesPackage::spritePleasant;
}

Face Munching(float progress) {
    // Progress is cut into eighths, which alternate between eating and chewing: 0.3 gives 2, even,
    // so the cat eats, and 0.4 gives 3, so it chews. Exactly 1 gives 8 and shows the eating face.
    return static_cast<int>(progress * 8) % 2 == 0 ? &VisitorSpritesPackage::spriteEat
                                                   : &VisitorSpritesPackage::spriteChew;
}

void Sulk(Object& cat, float /*progress*/) {
    cat.Get<Visitor>()->SetSadSprite();
}

void Beam(Object& cat, float /*progress*/) {
    cat.Get<Visitor>()->SetJoySprite();
}

const AnimatorController& CatClips() {
    // Appear, Feed and Joy take their lengths from WaitInstructions, so a change there also
    // stretches or shortens these clips. Only the body ducks and hops; paws and bubble are its
    // siblings and need their own tracks. Joy hops twice, then drops the body to HiddenDepth and
    // names no clip to follow, so it does not lead back to Idle.
    static const AnimatorController clips{
        Clip("Appear", WaitInstructions::WaitInitAnimation.seconds)
            .Drive(Faces(Blinking))
            .On("Body")
            .MoveY({{0, HiddenDepth}, {0.7f, 0, Ease::OutBack}})
            .On("Paws")
            .Fade({{0.35f, 0}, {0.55f, 1}})
            .On("Bubble")
            .Scale({{0.65f, 0}, {0.9f, 1, Ease::OutBack}})
            .Then("Idle"),
        Clip("Idle", 4.4f)
            .Drive(Faces(Blinking))
            .On("Body")
            .Squash({{0, 1}, {0.25f, 1.015f}, {0.5f, 1}, {0.75f, 1.015f}, {1, 1}})
            .Turn({{0, 0}, {0.3f, 1.2f}, {0.75f, -1.2f}, {1, 0}})
            .Loop(),
        Clip("Feed", WaitInstructions::WaitFeedAnimation.seconds)
            .Drive(Faces(Munching))
            .On("Body")
            .MoveY({{0, 0}, {0.15f, -20}, {0.35f, -6}, {0.5f, -20}, {0.7f, -6}, {0.82f, -14}, {1, 0}})
            .Then("Idle"),
        Clip("Sad", 3.2f)
            .Drive(Sulk)
            .On("Body")
            .MoveY({{0, 0}, {0.12f, -22}, {0.88f, -22}, {1, 0}})
            .Turn({{0, 0}, {0.2f, 3}, {0.5f, -3}, {0.8f, 3}, {1, 0}})
            .Then("Idle"),
        Clip("Joy", WaitInstructions::WaitLeaveAnimation.seconds)
            .Drive(Beam)
            .On("Body")
            .MoveY({{0, 0},
                    {0.1f, 30, Ease::Out},
                    {0.2f, 0, Ease::In},
                    {0.3f, 30, Ease::Out},
                    {0.4f, 0, Ease::In},
                    {0.68f, 0},
                    {0.95f, HiddenDepth, Ease::InBack}})
            .Turn({{0, 0}, {0.1f, 4}, {0.3f, -4}, {0.48f, 3}, {0.62f, 0}})
            .On("Paws")
            .Fade({{0.74f, 1}, {0.82f, 0}})
            .On("Bubble")
            .Scale({{0, 1}, {0.12f, 0, Ease::InBack}})
            .Uninterrupted(),
    };
    return clips;
}

void BuildOrderCount(Object& label) {
    label.Add<UiRect>(Vec2{104, 80});
    label.Add<Text>("", TextStyles::Title);
}

/// Returns the object that moves with the cat's head.
Object& BuildCat(Object& cat, float scale) {
    Object& body = cat.AddChild("Body");
    // The paws hang from the cat rather than the body, so that they stay on the table when the
    // body moves. That is why they need the same scale set separately.
    body.SetScale(scale);
    AddSprite(body, "VisitorSprite", {}, {}, CatOrder);
    AddSprite(cat, "Paws", {}, {}, PawsOrder).SetScale(scale);

    Object& bubble = AddSprite(cat, "Bubble", {0, 340}, Sprite("ui/order_bubble"), OrderBubbleOrder);
    AddSprite(bubble, "MarkSprite", {-50, 15}, {}, OrderBubbleOrder + 1).SetScale(0.78f);

    auto& visitor = cat.Add<Visitor>();
    // This is the function itself, not a finished label. The place for the count is a child of the
    // bubble, so it grows and shrinks with it.
    visitor.OrderCounterText = BuildOrderCount;
    visitor.orderCounterTextPlace = bubble.AddChild("CountPlace", Vec2{46, 14} / Camera::PixelsPerUnit);
    cat.Add<Animator>(CatClips());
    return body;
}

/// A cat that ducks must not show again below the table.
void HideBelowTable(Object& body) {
    // The edge is 30 pixels below BarTableTop, at 338, converted to world units. From there the
    // visible area reaches up to the top of the world.
    const Rect aboveTable{{Camera::WorldBounds.min.x, (BarTableTop - 30) / Camera::PixelsPerUnit},
                          Camera::WorldBounds.max};
    // Only renderers that exist at this moment get the clip, so anything worn by the cat has to be
    // added to its body first.
    for (Renderer* renderer : body.GetAllInChildren<Renderer>()) {
        renderer->clip = aboveTable;
    }
}

/// Three helpings in a heap, inactive.
Object& AddHeap(Object& dish, std::string name, const std::array<Sprite, 3>& helpings) {
    // One helping on top and two lower at the sides. The places and the helpings are paired by
    // index.
    constexpr std::array<Vec2, 3> Places{{{0, 30}, {-30, 14}, {30, 14}}};
    Object& heap = dish.AddChild(std::move(name));
    for (std::size_t i = 0; i < Places.size(); ++i) {
        AddSprite(heap, "Helping", Places[i], helpings[i], PlateOrder + 1).SetScale(0.48f);
    }
    heap.SetActive(false);
    return heap;
}

} // namespace

void BuildVisitor(Object& cat) {
    HideBelowTable(BuildCat(cat, 1));
}

void BuildBoss(Object& cat) {
    HideBelowTable(BuildCat(cat, 1.15f));
}

void BuildBirthdayGroup(Object& group) {
    auto& birthday = group.Add<BirthdayVisitor>();
    Object& host = group.AddChild("Host");
    BuildVisitor(host);
    birthday.visitorMain = host.Get<Visitor>();

    for (const float side : {-1.0f, 1.0f}) {
        Object& guest = group.AddChild("Guest", {side * SeatSpacing / Camera::PixelsPerUnit, 0});
        // BuildVisitor would clip the body at once and not return it. Calling BuildCat directly
        // leaves room to add the hat before HideBelowTable runs.
        Object& body = BuildCat(guest, 0.9f);
        // The side mirrors the hat: the left guest has it at x = -12 turned by 10, the right one
        // at x = 12 turned by -10.
        AddSprite(body, "Hat", {side * 12, 222}, Sprite("cats/party_hat"), CatOrder + 4).SetRotation(-side * 10);
        HideBelowTable(body);
        birthday.otherVisitors.emplace_back(guest.Get<Visitor>());
    }
}

void BuildPlate(Object& object) {
    static const AnimatorController clips{
        Clip("Appear", 0.5f).Scale({{0.4f, 0}, {1, 1, Ease::OutBack}}),
        Clip("Bowl Meal", 0.3f).Squash({{0, 1}, {0.3f, 0.82f}, {1, 1, Ease::OutBack}}),
    };
    auto& plate = object.Add<Plate>();
    plate.plateSpriteAnimator = object.Add<Animator>(clips);
    plate.aimForFlyingFood = object.AddChild("Aim", Vec2{0, 20} / Camera::PixelsPerUnit);

    // Dish and platter use the same picture at different scales. The wide platter starts inactive.
    plate.plateSprites = AddSprite(object, "Dish", {}, Sprite("board/plate"), PlateOrder);
    plate.plateSprites->SetScale(0.8f);
    plate.platterSprites = AddSprite(object, "Platter", {}, Sprite("board/plate"), PlateOrder);
    plate.platterSprites->SetScale({1.15f, 1});
    plate.platterSprites->SetActive(false);

    // A type without an order picture gets no heap, so plateFoodImages holds no entry made here
    // for it. The heaps start inactive, ready to be switched on by type.
    for (const SimpleMarkType food : EnumValues<SimpleMarkType>()) {
        if (const Sprite picture = SpritesManager::OrderSpriteFromType(food)) {
            plate.plateFoodImages[food] = AddHeap(object, std::string(EnumName(food)), {picture, picture, picture});
        }
    }
    plate.plateBossImage =
        AddHeap(object, "Feast", {Sprite("pieces/meat"), Sprite("pieces/cheese"), Sprite("pieces/fish")});
}

} // namespace purrlark
