#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

/// A component reached through `T::instance`, which is empty while there is none. Its Wake() begins with a claim:
///
///     if (!ClaimPersistent()) {
///         return;
///     }
template <class T>
class Singleton : public Component {
public:
    static inline Ref<T> instance;

protected:
    /// Becomes the instance; or, when there already is one, destroys this component and returns false.
    bool Claim() {
        if (instance && instance != this) {
            DestroyNow();
            return false;
        }
        instance = static_cast<T*>(this);
        return true;
    }

    /// The same for an instance whose object outlives its scene.
    bool ClaimPersistent() {
        if (!Claim()) {
            return false;
        }
        object().Persist();
        return true;
    }
};

} // namespace purrlark
