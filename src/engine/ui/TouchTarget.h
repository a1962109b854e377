#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace purrlark {

/// Takes the touches that land in its object's UiRect while it is enabled, and so keeps them from whatever is drawn
/// beneath. On its own it only blocks. An object has at most one; points are in world units.
class TouchTarget : public Component {
public:
    /// A target that is not interactable still blocks, but hears nothing.
    bool interactable = true;

    Event<> onTouchDown;
    /// Ends every touch that went down here: lifted, cancelled, or taken over by a scroll view.
    Event<> onTouchUp;
    /// The finger has slid off while still down.
    Event<> onTouchExit;

    /// Interactable, live, and in no TouchGroup that says otherwise.
    bool IsUsable() const;

protected:
    friend class TouchRouter;

    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnRelease() {}
    /// The touch went down and came up here, and was no drag.
    virtual void OnTap() {}

    /// A drag goes to the nearest target that wants it: the one touched, or one around it.
    virtual bool WantsDrags() const { return false; }
    /// Called in every tick of the drag, also when the finger rests.
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}

    /// False passes the wheel on to the targets around this one.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

/// Switches all the targets on and below its object.
class TouchGroup : public Component {
public:
    bool interactable = true;
    /// Off lets touches pass as if nothing were there.
    bool blocksTouches = true;
};

} // namespace purrlark
