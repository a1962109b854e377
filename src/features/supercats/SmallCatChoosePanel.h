#pragma once

#include "engine/scene/Object.h"

namespace purrlark {

// TODO: only the interface so far. Its place is in scenes/panels/PreLevel.cpp.
class SmallCatChoosePanel : public Component {
public:
    void SetActive(bool value) { object().SetActive(value); }
};

} // namespace purrlark
