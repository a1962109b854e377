#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/TouchTarget.h"

namespace purrlark {

class UiRect;

/// Lets the player drag a larger rectangle behind its own, and fling it. The content never leaves a gap; one smaller
/// than the view rests at its top left. Add a RectClip to hide what lies outside.
class ScrollView : public TouchTarget {
public:
    /// Anywhere below this object, at any scale.
    Ref<UiRect> content;
    bool horizontal = false;
    bool vertical = true;
    bool scrollsByWheel = true;
    /// The share of a fling's speed that is left after a second.
    float decelerationRate = 0.06f;
    /// Raised when the player, or a fling, has moved the content.
    Event<> onScrolled;

    /// From 0, with the left or the bottom of the content showing, to 1.
    Vec2 Position() const;
    float VerticalPosition() const { return Position().y; }
    void SetVerticalPosition(float position);
    /// The share of the content's height that the view shows.
    float VisibleShare() const;

    /// Puts that point of the world as near the middle of the view as it can go.
    void CentreOn(Vec2 worldPoint);
    void StopMovement();

private:
    void OnPress(Vec2) override { StopMovement(); }
    bool WantsDrags() const override { return content && (horizontal || vertical); }
    void OnDrag(Vec2 point, Vec2 delta) override;
    void OnDragEnd() override;
    bool OnWheel(float notches) override;

    /// The offsets, in world units, by which the content can be moved from where it is.
    Rect Slack() const;
    /// Moves as far as it can along the axes that scroll, and returns how far that was.
    Vec2 MoveBy(Vec2 offset);
    Routine Glide();

    /// In world units a second.
    Vec2 velocity;
    RoutineHandle glide;
};

/// Shows, in its own rectangle, how far down a view is scrolled. Draws nothing when all of the content shows.
class ScrollBar : public Renderer {
public:
    Ref<ScrollView> view;
    Sprite track;
    Sprite thumb;

    void Draw(DrawList& list) override;
};

} // namespace purrlark
