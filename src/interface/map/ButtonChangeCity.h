#pragma once

#include "data/types/City.h"
#include "engine/scene/Component.h"

namespace purrlark {

class MiniHintCaller;

/// An arrow to the neighbouring city. It never leads to the bonus city.
class ButtonChangeCity : public Component {
public:
    enum class CityChangeDirection { Next, Previous };

    CityChangeDirection mode = CityChangeDirection::Next;
    /// Speaks when there is no open city that way.
    Ref<MiniHintCaller> miniHintCaller;

    void OnButtonClick();
    static void LoadCity(City city);
};

} // namespace purrlark
