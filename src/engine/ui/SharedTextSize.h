#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace purrlark {

class Text;

/// Sets its texts in one size: the one at which the text that has to shrink the most fits its rectangle. A row of
/// labels so reads as one in any language. It measures them when it starts, once their words are in; words that come
/// later keep that size.
class SharedTextSize : public Component {
public:
    std::vector<Ref<Text>> texts;

private:
    void Start() override;
};

} // namespace purrlark
