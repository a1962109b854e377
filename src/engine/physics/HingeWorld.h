#pragma once

class b2World;

namespace purrlark {

/// Swings the hinged bodies. They touch nothing and no query finds them, so they never change play.
class HingeWorld {
public:
    /// Switch it off where nobody watches: hinged bodies then stay where they are put, and cost next to nothing.
    static inline bool isEnabled = true;

    static void Step();

private:
    friend class HingedBody;
    friend class HingeJoint;

    static b2World& Solver();
};

} // namespace purrlark
